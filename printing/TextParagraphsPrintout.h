// A font's text paragraphs page and the size label over each paragraph.
#pragma once
#include "platform/Canvas.h"
#include "printing/PrintJobBasics.h"
#include <QList>
#include <QString>

class PrintJobHost;
struct ReportsJob;

// "7.5 point": one decimal, with the given decimal separator.
QString paragraphSizeLabel(float size, const QString& decimalSeparator);

// A font's page below the report heading: for each size, its label in the heading face
// and the paragraph in the font at that size, each wrapped to the printable width.
struct TextParagraphsPage {
    QString face;
    FontStyle style; // plain, at a chosen instance
    QList<float> sizes;
    QString paragraph; // lines end at CR LF
    QString decimalSeparator;
};
void drawTextParagraphs(Canvas& canvas, const PrintJobBasics& job, const TextParagraphsPage& page);

// A page per selected font: the report heading and the paragraph at each ticked size.
void printTextParagraphs(const ReportsJob& job, Canvas& canvas, PrintJobHost& host);
