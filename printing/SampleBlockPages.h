#pragma once
#include "platform/Canvas.h"
#include <QString>

class TfrmMain;

// The pages of a sample report: under the sample page heading, one block per font of
// its name line and the three sample lines; a full page is ended and the next begun.
// A page that received no block is never printed.
class SampleBlockPages {
public:
    // Draws the heading on the open document. styleWords is the heading's style text.
    SampleBlockPages(TfrmMain& form, Canvas& canvas, float size, QString styleWords);
    void printBlock(const QString& name, const QString& face, FontStyle style);
    // Ends the page in progress, or discards it when it carries only the heading.
    void finish();

private:
    void startPage();

    TfrmMain& form;
    Canvas& canvas;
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
