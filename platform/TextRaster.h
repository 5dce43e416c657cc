// A line of text already drawn: how much of each pixel the text covers, and where.
#pragma once
#include <QImage>
#include <QPoint>

struct TextRaster {
    QImage coverage;    // Format_Alpha8; null when the text leaves no ink (blanks, empty text)
    QPoint offset;      // the image's top-left corner from the top-left corner of the text cell
    int lineHeight = 0; // the face's ascent and descent in whole pixels, as the screen's metrics give them
};
