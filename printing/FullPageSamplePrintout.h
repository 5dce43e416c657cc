// A font's full page sample: its size lines, sample lines and extended-character lines.
#pragma once
#include "platform/Canvas.h"
#include <array>

class PrintJobHost;
struct ReportsJob;

// A font's page below the report heading: twelve sizes, the sample lines in four
// styles and the codes 127 to 255. A page too short for them (landscape) gets them drawn
// smaller, closer to the heading: they are one fixed design.
struct FullPageSamplePage {
    int dpiX = 0;
    int dpiY = 0;
    QString labelFace;
    QString face;
    FontStyle plain; // the size and extended-character lines' style: a chosen instance
    bool symbolFace = false;
    std::array<QString, 12> sizeLines; // 8, 9, 10, 11, 12, 14, 16, 18, 24, 36, 48, 60 points
    std::array<QString, 3> sampleLines;
    double pageHeight = 10.5; // inches of the printable area
};

// Codes first to last, each followed by a blank, as the face's own characters.
QString extendedCharacterLine(int first, int last, bool symbolFace);
void drawFullPageSample(Canvas& canvas, const FullPageSamplePage& page);

// A page per selected font: the report heading and the font's full page sample.
void printFullPageSample(const ReportsJob& job, Canvas& canvas, PrintJobHost& host);
