// Draws samples from the face's file when the font services can, else through a QFont.
#include "catalogue/ScreenSurface.h"
#include "platform/FontServices.h"
#include "platform/VariedText.h"
#include "widgets/FaceFont.h"
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace {
// A point is 1/72 inch: 11 points at 96 pixels per inch is 14.67, rounded to 15. The lower bound
// of 1 is there because QFont takes only pixel sizes above zero.
int pixelSizeOf(int pointSize, int pixelsPerInch)
{
    return qMax(1, int(std::lround(pointSize * pixelsPerInch / 72.0)));
}

// Text drawn from a face's file matches the screen's own only pixel for pixel: at whole
// pixel offsets, unscaled.
bool drawsInWholePixels(const QPainter& painter)
{
    // The device transform is checked, not just the painter's own, so that an offset coming from
    // the widget's place in its window counts too. A translation of 10.5 fails the test, one of 10
    // passes.
    const QTransform t = painter.deviceTransform();
    return painter.device() && painter.device()->devicePixelRatio() == 1 && t.type() <= QTransform::TxTranslate &&
           t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
}

// The coverage in a colour, as premultiplied pixels.
QImage inColour(const QImage& coverage, const QColor& colour)
{
    // Coverage is read as one byte per pixel and scales the pen's alpha. An opaque white pen at
    // coverage 128 gives alpha 128 and, once premultiplied, 128 in each colour channel.
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = colour.rgba();
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* from = coverage.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x)
            to[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), from[x] * qAlpha(rgb) / 255));
    }
    return image;
}
}

// Whether files may be drawn from is settled once, here: the painter's transform should be in
// place before the surface is made and not be scaled or moved by part of a pixel afterwards.
ScreenSurface::ScreenSurface(QPainter& painter_, int pixelsPerInch_, FontServices& fonts_)
    : painter(painter_), pixelsPerInch(pixelsPerInch_), fonts(fonts_), drawsFromFiles(drawsInWholePixels(painter_))
{}

QFont screenFont(const QString& face, int pointSize, const FontStyle& style, int pixelsPerInch)
{
    QFont font = faceFont(face, pointSize, style.bold, style.italic);
    font.setPixelSize(pixelSizeOf(pointSize, pixelsPerInch));
    // Faces drawn from their files are greyscale: where the desktop asks for subpixel
    // text, the faces Qt draws must not be the only ones in colour.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
    return font;
}

int loadScreenFace(FontServices& fonts, const QString& face, int pointSize, const FontStyle& style, int pixelsPerInch,
                   const QString& text)
{
    // Asks for the raster with the same arguments as ScreenSurface::textOut, size rounding
    // included, so that what is loaded here is what the paint will need.
    if (const std::optional<TextRaster> raster =
            fonts.fileFaceText(face, style.bold, style.italic, pixelSizeOf(pointSize, pixelsPerInch), text))
        return raster->lineHeight;
    // The ascent loads the face, measuring the text shapes it, as drawing will.
    const QFontMetrics metrics(screenFont(face, pointSize, style, pixelsPerInch));
    metrics.horizontalAdvance(text);
    return metrics.ascent() + metrics.descent();
}

// Only records the choice. The QFont is built by the first textOut that needs one, so text drawn
// from files never pays for it.
void ScreenSurface::setFont(const QString& face_, int pointSize_, FontStyle style_)
{
    face = face_;
    pointSize = pointSize_;
    style = style_;
    painterFontSet = false;
}

void ScreenSurface::textOut(int x, int y, const QString& text)
{
    if (drawsFromFiles) {
        const std::optional<TextRaster> raster =
            fonts.fileFaceText(face, style.bold, style.italic, pixelSizeOf(pointSize, pixelsPerInch), text);
        if (raster) {
            lastLineHeight = raster->lineHeight;
            // A null coverage means there is nothing to paint, yet the line height still counts
            // and the QFont path is not tried.
            if (!raster->coverage.isNull())
                painter.drawImage(QPoint(x, y) + raster->offset, inColour(raster->coverage, painter.pen().color()));
            return;
        }
    }
    if (!painterFontSet) {
        painter.setFont(screenFont(face, pointSize, style, pixelsPerInch));
        painterFontSet = true;
    }
    const QFontMetrics metrics = painter.fontMetrics();
    // drawText wants the baseline, while callers give the top-left corner, hence the ascent.
    painter.drawText(x, y + metrics.ascent(), text);
    lastLineHeight = metrics.ascent() + metrics.descent();
}

void ScreenSurface::borrowingTextOut(int x, int y, const QString& text)
{
    QFont font = screenFont(face, pointSize, style, pixelsPerInch);
    // Replaces the whole strategy instead of adding to it, dropping whatever faceFont set, so that
    // Qt's default merging of glyphs from other fonts applies.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    // The painter now holds the borrowing font; the next textOut must set its own again or it
    // would draw with this one.
    painterFontSet = false;
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(x, y + metrics.ascent(), text);
    lastLineHeight = metrics.ascent() + metrics.descent();
}

void ScreenSurface::variedTextOut(int x, int y, VariedText& varied, const QString& text)
{
    // The size goes in before the line is drawn and measured, since the raster, ascent and line
    // height are all read from the face after it.
    varied.setPixelSize(pixelSizeOf(pointSize, pixelsPerInch));
    const BaselineRaster raster = varied.line(text);
    lastLineHeight = varied.lineHeight();
    if (!raster.coverage.isNull())
        painter.drawImage(QPoint(x, y + varied.ascent()) + raster.offset,
                          inColour(raster.coverage, painter.pen().color()));
}

int ScreenSurface::textWidth(const QString& text)
{
    // Measures with a QFont of its own, leaving the painter's font and painterFontSet as they
    // were.
    return QFontMetrics(screenFont(face, pointSize, style, pixelsPerInch)).horizontalAdvance(text);
}
