// The character chart's page contents and the label printed over each code.
#pragma once
#include "platform/Canvas.h"
#include <functional>

class PrintJobHost;
struct ReportsJob;

// The chart below the report heading: codes 33 to 255 in rows of 14 cells, or of as many
// more as the page's width takes, each cell a label in the heading face over the character
// in the charted face. A page too short for the rows gets the chart drawn smaller.
struct CharacterChartPage {
    int dpiX = 0;
    int dpiY = 0;
    QString labelFace;
    QString face;
    bool symbolFace = false;
    // Asked once per row, so a change of the print options shows from the next row.
    std::function<FontStyle()> characterStyle;
    double pageWidth = 8.0; // inches of the printable area
    double pageHeight = 10.5;
};

// How many cells a row of the chart takes on a page of this width in inches.
int characterChartColumns(double pageWidth);

QString characterChartLabel(int code);
void drawCharacterChart(Canvas& canvas, const CharacterChartPage& page);

// A page per selected font: the report heading and the chart in the job's style.
void printCharacterChart(const ReportsJob& job, Canvas& canvas, PrintJobHost& host);
