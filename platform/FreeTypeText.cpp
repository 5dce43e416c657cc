// Draws lines of text glyph by glyph with FreeType, placed and hinted as Qt places and hints them.
#include "platform/FreeTypeText.h"
#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace {
constexpr qsizetype kOpenFaces = 32;
constexpr int kLineCacheBytes = 8 << 20;
// Qt draws glyphs up to this size from its glyph cache; larger ones as filled outlines.
constexpr int kLargestCachedGlyph = 64;
// A line larger than this either way is left to Qt.
constexpr int kLargestLine = 1 << 14;

bool hasTable(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0 && length > 0;
}

bool drawnHere(FT_Face face)
{
    return FT_IS_SFNT(face) && FT_IS_SCALABLE(face) && !FT_IS_TRICKY(face) && !FT_HAS_COLOR(face) &&
           !FT_HAS_MULTIPLE_MASTERS(face) && face->units_per_EM > 0 && face->charmap &&
           face->charmap->encoding == FT_ENCODING_UNICODE && hasTable(face, TTAG_glyf) && !hasTable(face, TTAG_EBLC) &&
           !hasTable(face, TTAG_CBLC) && !hasTable(face, TTAG_bdat) && !hasTable(face, TTAG_sbix);
}

// Qt's fixed-point division (26.6), rounding to the nearest.
qint64 fixedDivide(qint64 a, qint64 b)
{
    const bool negative = (a < 0) != (b < 0);
    a = std::abs(a);
    b = std::abs(b);
    const qint64 result = ((a << 6) + (b >> 1)) / b;
    return negative ? -result : result;
}

// The ascent Qt gives a face without embedded bitmaps: the 'hhea' ascender, overridden by
// the OS/2 typographic one where the face asks for it, else by the OS/2 Windows one.
double ascentOf(FT_Face face, int pixelSize)
{
    const auto scaled = [&](double units) { return std::round(units * pixelSize / face->units_per_EM * 64) / 64; };
    double ascent = face->size->metrics.ascender / 64.0;
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea && (hhea->Ascender != 0 || hhea->Descender != 0))
        ascent = scaled(hhea->Ascender);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    FT_ULong os2Length = 0;
    FT_Load_Sfnt_Table(face, TTAG_OS2, 0, nullptr, &os2Length);
    constexpr FT_UShort kUseTypoMetrics = 0x80;
    if (os2 && os2Length >= 78) {
        if (os2->fsSelection & kUseTypoMetrics) {
            if (os2->sTypoAscender != 0 || os2->sTypoDescender != 0)
                ascent = scaled(os2->sTypoAscender);
        } else if (os2->usWinAscent != 0 || os2->usWinDescent != 0) {
            ascent = scaled(os2->usWinAscent);
        }
    }
    return ascent;
}

struct PlacedGlyph {
    QImage coverage;
    QPoint at;
};

PlacedGlyph copied(const FT_Bitmap& bitmap, QPoint at)
{
    QImage image(int(bitmap.width), int(bitmap.rows), QImage::Format_Alpha8);
    for (unsigned row = 0; row < bitmap.rows; ++row)
        std::copy_n(bitmap.buffer + qptrdiff(row) * bitmap.pitch, bitmap.width, image.scanLine(int(row)));
    return {image, at};
}

// Glyph by glyph from the cell's left edge, the pen in 1/64 pixels: each character's
// glyph (a tab or no-break space the face lacks shows as a blank), moved on by its
// design advance and the 'kern' pair with the glyph before.
std::optional<TextRaster> draw(FT_Face face, int pixelSize, const QString& text)
{
    const bool outlines = pixelSize > kLargestCachedGlyph;
    const FT_Int32 flags = outlines ? FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP : FT_LOAD_TARGET_LIGHT;
    const int baseline = int(std::round(ascentOf(face, pixelSize)));
    const qint64 kernScale = fixedDivide(qint64(face->units_per_EM) * 64, qint64(face->size->metrics.x_ppem) * 64);
    QList<PlacedGlyph> glyphs;
    QRect box;
    qint64 pen = 0;
    FT_UInt previous = 0;
    for (const char32_t c : text.toUcs4()) {
        FT_UInt glyph = FT_Get_Char_Index(face, c);
        if (glyph == 0 && (c == '\t' || c == 0xA0))
            glyph = FT_Get_Char_Index(face, ' ');
        FT_Vector kern{};
        if (previous != 0 && glyph != 0 && FT_HAS_KERNING(face) && kernScale != 0 &&
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0 && kern.x != 0)
            pen += fixedDivide(qint64(kern.x) * 64, kernScale);
        previous = glyph;
        if (FT_Load_Glyph(face, glyph, flags) != 0)
            continue;
        FT_GlyphSlot slot = face->glyph;
        qint64 left = pen >> 6;
        // Qt keeps four renderings of a glyph a quarter of a pixel apart, the nearest one
        // at or left of the pen (a 1/64 pixel to its right counts as on it); outlines go
        // exactly where the pen is.
        qint64 shift = pen & 63;
        if (!outlines) {
            shift = (shift + 1) / 16 * 16;
            if (shift == 64) {
                ++left;
                shift = 0;
            }
        }
        const qint64 advance = slot->linearHoriAdvance >> 10;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Outline_Translate(&slot->outline, FT_Pos(shift), 0);
            if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
                return std::nullopt;
        }
        if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
            return std::nullopt;
        if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
            const QPoint at(int(left) + slot->bitmap_left, baseline - slot->bitmap_top);
            glyphs << copied(slot->bitmap, at);
            box |= QRect(at, glyphs.last().coverage.size());
            if (box.width() > kLargestLine || box.height() > kLargestLine)
                return std::nullopt;
        }
        pen += advance;
    }
    TextRaster raster;
    if (box.isEmpty())
        return raster;
    raster.offset = box.topLeft();
    raster.coverage = QImage(box.size(), QImage::Format_Alpha8);
    raster.coverage.fill(0);
    // Glyphs that overlap cover as ink laid over ink does.
    for (const PlacedGlyph& g : std::as_const(glyphs)) {
        const QPoint origin = g.at - box.topLeft();
        for (int y = 0; y < g.coverage.height(); ++y) {
            const uchar* from = g.coverage.constScanLine(y);
            uchar* to = raster.coverage.scanLine(origin.y() + y) + origin.x();
            for (int x = 0; x < g.coverage.width(); ++x)
                to[x] = uchar(to[x] + from[x] * (255 - to[x]) / 255);
        }
    }
    return raster;
}

QGlyphRun qtGlyphRun(const QRawFont& font, const QString& text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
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

FreeTypeText::FreeTypeText() : lines(kLineCacheBytes)
{
    if (FT_Init_FreeType(&library) != 0)
        library = nullptr;
}

FreeTypeText::~FreeTypeText()
{
    clear();
    if (library)
        FT_Done_FreeType(library);
}

void FreeTypeText::clear()
{
    for (const OpenFace& f : std::as_const(faces))
        if (f.face)
            FT_Done_Face(f.face);
    faces.clear();
    lines.clear();
}

FreeTypeText::OpenFace& FreeTypeText::open(const QByteArray& path, int index)
{
    for (qsizetype i = 0; i < faces.size(); ++i)
        if (faces[i].index == index && faces[i].path == path) {
            faces.move(i, 0);
            return faces.first();
        }
    OpenFace f{path, index, nullptr};
    if (library && FT_New_Face(library, path.constData(), index, &f.face) != 0)
        f.face = nullptr;
    if (f.face && !drawnHere(f.face)) {
        FT_Done_Face(f.face);
        f.face = nullptr;
    }
    faces.prepend(f);
    if (faces.size() > kOpenFaces) {
        if (faces.last().face)
            FT_Done_Face(faces.last().face);
        faces.removeLast();
    }
    return faces.first();
}

// Qt's settings for screen text (hinting, antialiasing, subpixel order, the screen's
// scale) come from fontconfig and the desktop; rather than guess them, a sample drawn
// both ways must come out the same. Only a face Qt can load by its file name compares.
bool FreeTypeText::agreesWithQt(const OpenFace& f)
{
    constexpr int kPixels = 16;
    constexpr int kMargin = 4;
    const QString sample = "The quick brown fox jumps over the lazy dog";
    const QRawFont font(QFile::decodeName(f.path), kPixels);
    if (FT_Set_Pixel_Sizes(f.face, 0, kPixels) != 0)
        return false;
    const std::optional<TextRaster> ours = draw(f.face, kPixels, sample);
    if (!font.isValid() || !ours || ours->coverage.isNull())
        return false;
    const QSize size(ours->offset.x() + ours->coverage.width() + 2 * kMargin,
                     ours->offset.y() + ours->coverage.height() + 2 * kMargin);
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QImage actual = expected;
    {
        QPainter painter(&expected);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(kMargin, kMargin + std::round(font.ascent())), qtGlyphRun(font, sample));
        QPainter ourPainter(&actual);
        // An alpha mask draws as black of that coverage.
        ourPainter.drawImage(QPoint(kMargin, kMargin) + ours->offset, ours->coverage);
    }
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (std::abs(qRed(expected.pixel(x, y)) - qRed(actual.pixel(x, y))) > 2 ||
                std::abs(qBlue(expected.pixel(x, y)) - qBlue(actual.pixel(x, y))) > 2)
                return false;
    return true;
}

std::optional<TextRaster> FreeTypeText::line(const QByteArray& path, int index, int pixelSize, const QString& text)
{
    const QByteArray key =
        path + '\0' + QByteArray::number(index) + ' ' + QByteArray::number(pixelSize) + '\0' + text.toUtf8();
    if (const TextRaster* cached = lines.object(key))
        return *cached;
    if (sameAsQt == false || pixelSize < 1)
        return std::nullopt;
    OpenFace& f = open(path, index);
    if (!f.face)
        return std::nullopt;
    if (!sameAsQt) {
        // Qt reads the first face of a file by name, and names it can decode.
        if (index != 0 || QFile::encodeName(QFile::decodeName(path)) != path)
            return std::nullopt;
        sameAsQt = agreesWithQt(f);
        if (!*sameAsQt)
            return std::nullopt;
    }
    if (FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(pixelSize)) != 0)
        return std::nullopt;
    std::optional<TextRaster> raster = draw(f.face, pixelSize, text);
    if (raster)
        lines.insert(key, new TextRaster(*raster), int(raster->coverage.sizeInBytes()) + key.size());
    return raster;
}
