// PrintJobBasics, the fixed parts of a print job that every printout reads.
#pragma once
#include "platform/Canvas.h"
#include "printing/PrintTexts.h"
#include <QString>
#include <array>

// The parts of a print job that stay as they were when it began: the printer's
// resolution, the heading face, the title, the sample lines and the style words.
struct PrintJobBasics {
    int dpiX = 0;
    int dpiY = 0;
    QString headingFace;
    QString title;
    std::array<QString, 3> sampleLines;
    // " - Bold Italic" and the like after a report heading's font name; empty for normal.
    QString styleSuffix;
};

// The basics of a job printing these texts on this canvas, at the canvas's resolution.
inline PrintJobBasics jobBasics(const Canvas& canvas, const PrintTexts& texts, const QString& styleSuffix = QString())
{
    return {canvas.deviceDpiX(), canvas.deviceDpiY(), texts.headingFace, texts.title, texts.sampleLines, styleSuffix};
}
