// PrintJobBasics, the fixed parts of a print job that every printout reads.
#pragma once
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "printing/PrintTexts.h"
#include <QString>
#include <array>

// The parts of a print job that stay as they were when it began: the printer's
// resolution and page, the heading face, the title, the sample lines and the style words.
struct PrintJobBasics {
    int dpiX = 0;
    int dpiY = 0;
    // The printable area in inches; Letter upright is the design's page.
    double pageWidth = 8.0;
    double pageHeight = 10.5;
    QString headingFace;
    QString title;
    std::array<QString, 3> sampleLines;
    // " - Bold Italic" and the like after a report heading's font name; empty for normal.
    QString styleSuffix;
};

// The basics of a job printing these texts on the printer's canvas and paper.
inline PrintJobBasics jobBasics(Printer& printer, const PrintTexts& texts, const QString& styleSuffix = QString())
{
    const Canvas& canvas = printer.canvas();
    const QSizeF page = printer.pageInches();
    return {canvas.deviceDpiX(), canvas.deviceDpiY(), page.width(),      page.height(),
            texts.headingFace,   texts.title,         texts.sampleLines, styleSuffix};
}

// Where the rule and the right-aligned texts end: half an inch inside the printable
// area's right edge, as on the design's page.
inline double rightEdgeInches(const PrintJobBasics& job)
{
    return job.pageWidth - 0.5;
}
