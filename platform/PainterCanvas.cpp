// Canvas calls on a QPainter: the face's own glyphs only, and rectangle text stepped by the font's height.
#include "platform/PainterCanvas.h"
#include "platform/RectText.h"
#include <QPainter>
#include <cmath>

void PainterCanvas::attach(QPainter* p, int x, int y)
{
    painter = p;
    dpiX = x;
    dpiY = y;
    pixelsPerInch = y;
    applyFont();
    painter->setPen(pen);
}

void PainterCanvas::detach()
{
    painter = nullptr;
    fontMetrics.reset();
}

void PainterCanvas::setFont(const QString& n, int s, FontStyle st)
{
    name = n;
    size = s;
    style = st;
    applyFont();
}

void PainterCanvas::applyFont()
{
    // Only the face's own glyphs go on paper: a specimen must never borrow a glyph.
    font = QFont(name);
    font.setFamilies({name});
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(qMax(1, int(std::lround(double(size) * pixelsPerInch / 72.0))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    if (!style.styleName.isEmpty())
        font.setStyleName(style.styleName);
    fontMetrics.reset();
    if (painter)
        painter->setFont(font);
}

const QFontMetrics& PainterCanvas::metrics()
{
    if (!fontMetrics)
        fontMetrics.emplace(font, painter ? painter->device() : nullptr);
    return *fontMetrics;
}

void PainterCanvas::setPenWidth(int width)
{
    // Width 0 is the device's thinnest line.
    pen.setWidth(qMax(0, width));
    if (painter)
        painter->setPen(pen);
}

void PainterCanvas::textOut(int x, int y, const QString& text)
{
    if (!painter)
        return;
    painter->drawText(QPoint(x, y + metrics().ascent()), text);
}

int PainterCanvas::textWidth(const QString& text)
{
    return metrics().horizontalAdvance(text);
}

void PainterCanvas::moveTo(int x, int y)
{
    penPosition = QPoint(x, y);
}

void PainterCanvas::lineTo(int x, int y)
{
    if (painter)
        painter->drawLine(penPosition, QPoint(x, y));
    penPosition = QPoint(x, y);
}

int PainterCanvas::drawText(const QRect& rect, const QString& text)
{
    if (!painter)
        return 0;
    // Qt's own rectangle text puts the font's leading between lines; ours steps by the
    // font's height, so paragraphs take the room the page layout counts on.
    const RectTextLayout layout = layoutRectText(font, painter->device(), rect.width(), text);
    drawRectText(*painter, rect, layout);
    return layout.height();
}
