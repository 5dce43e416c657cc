// The ascent and descent Qt gives a FreeType face on screen, for text drawn from a face's file beside Qt's.
#pragma once

struct FT_FaceRec_;

struct LineMetrics {
    double ascent = 0; // pixels, to a 64th
    double descent = 0;
};

// The metrics at the face's present pixel size: the 'hhea' ones, overridden by the OS/2
// typographic ones where the face asks for them, else by the OS/2 Windows ones, as Qt
// takes them for a face without embedded bitmaps.
LineMetrics faceLineMetrics(FT_FaceRec_* face, int pixelSize);
