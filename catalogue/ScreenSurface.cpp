// Draws samples straight from the face's file when it can (kerned glyph runs), else through a QFont.
#include "catalogue/ScreenSurface.h"
#include "app/FaceFont.h"
#include "platform/FontServices.h"
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <cmath>

namespace {
int pixelSizeOf(int pointSize, int pixelsPerInch)
{
    return qMax(1, int(std::lround(pointSize * pixelsPerInch / 72.0)));
}

// The text's glyphs side by side from the origin, each moved on by its kerned advance.
QGlyphRun glyphRun(const QRawFont& font, const QString& text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF pen;
    for (const QPointF& advance : advances) {
        positions << pen;
        pen += advance;
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}
}

ScreenSurface::ScreenSurface(QPainter& painter_, int pixelsPerInch_, FontServices& fonts_)
    : painter(painter_), pixelsPerInch(pixelsPerInch_), fonts(fonts_)
{}

QFont screenFont(const QString& face, int pointSize, const FontStyle& style, int pixelsPerInch)
{
    QFont font = faceFont(face, pointSize, style.bold, style.italic);
    font.setPixelSize(pixelSizeOf(pointSize, pixelsPerInch));
    return font;
}

void loadScreenFace(FontServices& fonts, const QString& face, int pointSize, const FontStyle& style, int pixelsPerInch,
                    const QString& text)
{
    if (fonts.fileFace(face, style.bold, style.italic, pixelSizeOf(pointSize, pixelsPerInch)).isValid())
        return;
    // The ascent loads the face, measuring the text shapes it, as drawing will.
    const QFontMetrics metrics(screenFont(face, pointSize, style, pixelsPerInch));
    metrics.ascent();
    metrics.horizontalAdvance(text);
}

void ScreenSurface::setFont(const QString& face, int pointSize, FontStyle style)
{
    fileFace = fonts.fileFace(face, style.bold, style.italic, pixelSizeOf(pointSize, pixelsPerInch));
    if (!fileFace.isValid())
        painter.setFont(screenFont(face, pointSize, style, pixelsPerInch));
}

void ScreenSurface::textOut(int x, int y, const QString& text)
{
    if (fileFace.isValid())
        painter.drawGlyphRun(QPointF(x, y + std::round(fileFace.ascent())), glyphRun(fileFace, text));
    else
        painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}
