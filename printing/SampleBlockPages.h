// The pages of the Sample Text and preview printouts, filled one font block after another.
#pragma once
#include "platform/Canvas.h"
#include "printing/PrintJobBasics.h"
#include <QString>

class Printer;

// The pages of a sample report: under the sample page heading, one block per font of
// its name line and the three sample lines; a full page is ended and the next begun.
// A page that received no block is never printed.
class SampleBlockPages {
public:
    // Draws the heading on the open document. styleWords is the heading's style text.
    SampleBlockPages(Printer& printer, Canvas& canvas, PrintJobBasics job, float size, QString styleWords);
    void printBlock(const QString& name, const QString& face, const FontStyle& style);
    // Ends the page in progress, or discards it when it carries only the heading.
    void finish();

private:
    // The title at the left, the style words and size at the right, a rule under them;
    // the first block goes below.
    void startPage();

    Printer& printer;
    Canvas& canvas;
    const PrintJobBasics job;
    const float size;
    const QString styleWords;
    const int sampleFontSize;
    const int nameFontSize;
    const int lineStep;
    const int limit;
    int x = 0;
    int y = 0;
    int blocksOnPage = 0;
};
