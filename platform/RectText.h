// Word-wrapped text in a rectangle with "&" mnemonics and CR LF line ends, without the font's leading.
#pragma once
#include <QList>
#include <QString>
#include <functional>

class QFont;
class QPaintDevice;
class QPainter;
class QRect;

// Text set in a rectangle the way the printouts need it: broken between words where the
// next word would pass the right edge, a line end (CR LF, CR or LF) ending a line, "&"
// underlining the character after it and "&&" giving one "&", and cut off at the
// rectangle. Lines follow each other at the font's height, with no leading between them.
struct RectTextLine {
    QString text;
    QList<int> underlined; // indices into text
};

struct RectTextLayout {
    QList<RectTextLine> lines;
    int lineHeight = 0;
    int height() const { return int(lines.size()) * lineHeight; }
};

// A word wider than the rectangle is broken after the last character that fits, so
// that no text is lost past the right edge.
RectTextLayout layoutRectText(const QFont& font, QPaintDevice* device, int width, const QString& text);

// The same with any canvas's measure: the advance of a piece of one line, and the step
// from one line to the next.
using TextAdvance = std::function<int(const QString&)>;
RectTextLayout layoutRectText(const TextAdvance& advance, int lineHeight, int width, const QString& text);

// Draws the lines from the rectangle's top-left corner in the painter's font, clipped
// to the rectangle.
void drawRectText(QPainter& painter, const QRect& rect, const RectTextLayout& layout);
