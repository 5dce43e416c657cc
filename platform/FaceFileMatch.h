// Finds the font file that fontconfig gives for a face name and style, as the printer canvas asks.
#pragma once
#include "platform/Canvas.h"
#include <QByteArray>

struct FaceFile {
    QByteArray path; // as the file system names it
    int index = 0;
    // Bold or italic asked of a face that has no such face: drawn thickened or slanted.
    bool synthesizeBold = false;
    bool synthesizeOblique = false;
    // False for a face of bitmaps only (colour emoji among them).
    bool outlines = true;
};

// The best match among the installed and the added fonts; a name that no font carries
// gets fontconfig's default face, as the screen does. Empty path when nothing matches.
// Answered by the face table (platform/FaceTable), which remembers it until the fonts change.
FaceFile matchFaceFile(const QString& name, const FontStyle& style);
