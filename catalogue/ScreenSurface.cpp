#include "catalogue/ScreenSurface.h"
#include "app/FaceFont.h"
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

ScreenSurface::ScreenSurface(QPainter& painter_, int pixelsPerInch_) : painter(painter_), pixelsPerInch(pixelsPerInch_)
{}

QFont screenFont(const QString& face, int pointSize, FontStyle style, int pixelsPerInch)
{
    QFont font = faceFont(face, pointSize, style.bold, style.italic);
    font.setPixelSize(qMax(1, int(std::lround(pointSize * pixelsPerInch / 72.0))));
    return font;
}

void ScreenSurface::setFont(const QString& face, int pointSize, FontStyle style)
{
    painter.setFont(screenFont(face, pointSize, style, pixelsPerInch));
}

void ScreenSurface::textOut(int x, int y, const QString& text)
{
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}
