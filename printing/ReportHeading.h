// The heading over each page of the chart, full page and paragraphs printouts.
#pragma once
#include "platform/Canvas.h"
#include "printing/PrintJobBasics.h"

// The heading of a page per font: the text centred in the heading face at 12 points,
// over a rule across the printable width.
void printReportHeading(Canvas& canvas, const PrintJobBasics& job, const QString& text);
