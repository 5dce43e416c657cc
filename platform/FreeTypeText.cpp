// Draws lines of text glyph by glyph with FreeType, placed and hinted as Qt places and hints them.
#include "platform/FreeTypeText.h"
#include "platform/FaceLineMetrics.h"
#include "platform/LineShaping.h"
#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include <hb-ft.h>
#include <limits>
#include <memory>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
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

// Text the screen lays out beyond the glyphs (tab stops, line breaks, control
// characters) is Qt's to draw.
bool onlyGlyphs(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

// Qt advances glyphs by their unhinted widths at the size, cut to 1/64 pixel.
hb_position_t linearAdvance(hb_font_t*, void* face, hb_codepoint_t glyph, void*)
{
    FT_Fixed advance = 0;
    if (FT_Get_Advance(static_cast<FT_Face>(face), glyph, FT_LOAD_NO_HINTING, &advance) != 0)
        return 0;
    return hb_position_t(advance >> 10);
}

hb_font_funcs_t* screenAdvances()
{
    static hb_font_funcs_t* const funcs = [] {
        hb_font_funcs_t* made = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(made, linearAdvance, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return made;
    }();
    return funcs;
}

// The face's tables for HarfBuzz: read in place from the file FreeType keeps mapped (the
// face outlives them), else copied out through FreeType table by table.
hb_face_t* tablesOf(FT_Face face)
{
    if (!face->stream || !face->stream->base || face->stream->size > std::numeric_limits<unsigned>::max())
        return hb_ft_face_create_referenced(face);
    hb_blob_t* file = hb_blob_create(reinterpret_cast<const char*>(face->stream->base), unsigned(face->stream->size),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* tables = hb_face_create(file, unsigned(face->face_index & 0xFFFF));
    hb_blob_destroy(file);
    return tables;
}

// HarfBuzz over the face's own tables, its advances taken as Qt takes them.
hb_font_t* shaperFor(FT_Face face)
{
    hb_face_t* tables = tablesOf(face);
    hb_font_t* parent = hb_font_create(tables);
    hb_face_destroy(tables);
    hb_font_t* font = hb_font_create_sub_font(parent);
    hb_font_destroy(parent);
    hb_font_set_funcs(font, screenAdvances(), face, nullptr);
    return font;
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

// The glyphs of a line and the box around their ink.
struct Glyphs {
    QList<PlacedGlyph> placed;
    QRect box;
};

// One glyph with its origin at (x, y) in 1/64 pixels from the cell's top-left corner;
// false when it cannot be drawn as Qt draws it.
bool place(FT_Face face, FT_UInt glyph, qint64 x, qint64 y, bool outlines, Glyphs& glyphs)
{
    const FT_Int32 flags = outlines ? FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face, glyph, flags) != 0)
        return true;
    FT_GlyphSlot slot = face->glyph;
    qint64 left = x >> 6;
    qint64 shift = x & 63;
    // Qt keeps four renderings of a glyph a quarter of a pixel apart, the nearest one at
    // or left of the pen (a 1/64 pixel to its right counts as on it), on whole pixels
    // down; outlines go exactly where the pen is.
    qint64 top = y >> 6;
    qint64 drop = y & 63;
    if (!outlines) {
        shift = (shift + 1) / 16 * 16;
        if (shift == 64) {
            ++left;
            shift = 0;
        }
        top = (y + 32) >> 6;
        drop = 0;
    }
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Translate(&slot->outline, FT_Pos(shift), FT_Pos(-drop));
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
            return false;
    }
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return false;
    if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
        const QPoint at(int(left) + slot->bitmap_left, int(top) - slot->bitmap_top);
        glyphs.placed << copied(slot->bitmap, at);
        glyphs.box |= QRect(at, glyphs.placed.last().coverage.size());
        if (glyphs.box.width() > kLargestLine || glyphs.box.height() > kLargestLine)
            return false;
    }
    return true;
}

// Glyphs that overlap cover as ink laid over ink does.
QImage composed(const Glyphs& glyphs)
{
    QImage coverage(glyphs.box.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    for (const PlacedGlyph& g : glyphs.placed) {
        const QPoint origin = g.at - glyphs.box.topLeft();
        for (int y = 0; y < g.coverage.height(); ++y) {
            const uchar* from = g.coverage.constScanLine(y);
            uchar* to = coverage.scanLine(origin.y() + y) + origin.x();
            for (int x = 0; x < g.coverage.width(); ++x)
                to[x] = uchar(to[x] + from[x] * (255 - to[x]) / 255);
        }
    }
    return coverage;
}

// The line shaped as the screen shapes it: runs of one direction and script from the
// left, each shaped by HarfBuzz at the size in 1/64 pixels (y down), then drawn glyph by
// glyph from the cell's left edge.
std::optional<TextRaster> draw(FT_Face face, hb_font_t* font, int pixelSize, const QString& text)
{
    if (!onlyGlyphs(text))
        return std::nullopt;
    const bool outlines = pixelSize > kLargestCachedGlyph;
    const LineMetrics metrics = faceLineMetrics(face, pixelSize);
    const qint64 baseline = qint64(std::round(metrics.ascent)) * 64;
    hb_font_set_scale(font, pixelSize * 64, -pixelSize * 64);
    hb_font_set_ppem(font, unsigned(pixelSize), unsigned(pixelSize));
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
    Glyphs glyphs;
    qint64 pen = 0;
    for (const TextRun& run : visualRuns(text, LineDirection::LeftToRight)) {
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.utf16()) + run.start, int(run.length),
                            0, int(run.length));
        hb_buffer_set_direction(buffer.get(), run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), run.script);
        hb_shape(font, buffer.get(), nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer.get(), &count);
        for (unsigned i = 0; i < count; ++i) {
            if (!place(face, info[i].codepoint, pen + position[i].x_offset, baseline + position[i].y_offset, outlines,
                       glyphs))
                return std::nullopt;
            pen += position[i].x_advance;
        }
    }
    TextRaster raster;
    raster.lineHeight = int(std::round(metrics.ascent) + std::round(metrics.descent));
    if (glyphs.box.isEmpty())
        return raster;
    raster.offset = glyphs.box.topLeft();
    raster.coverage = composed(glyphs);
    return raster;
}

// The font the Show All page draws a face in through Qt: the face's own glyphs, greyscale.
QFont screenFontOf(FT_Face face, int pixelSize)
{
    const QString family = QString::fromUtf8(face->family_name ? face->family_name : "");
    QFont font(family);
    font.setFamilies({family});
    if (face->style_name)
        font.setStyleName(QString::fromUtf8(face->style_name));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    return font;
}

QByteArray tableOf(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0)
        return {};
    QByteArray table(qsizetype(length), '\0');
    if (FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(table.data()), &length) != 0)
        return {};
    return table;
}

// A line painted by Qt on a widget, the surface the pages paint on: only there does Qt
// choose the glyph format the screen asks for (subpixel where the desktop wants it).
class QtLine : public QWidget {
public:
    QtLine(const QFont& font_, const QString& text_, QPoint at_) : font(font_), text(text_), at(at_) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(at.x(), at.y() + painter.fontMetrics().ascent(), text);
    }

private:
    QFont font;
    QString text;
    QPoint at;
};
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
    for (OpenFace& f : faces)
        close(f);
    faces.clear();
    lines.clear();
}

void FreeTypeText::close(OpenFace& f)
{
    if (f.shaper)
        hb_font_destroy(f.shaper);
    if (f.face)
        FT_Done_Face(f.face);
    f.shaper = nullptr;
    f.face = nullptr;
}

FreeTypeText::OpenFace& FreeTypeText::open(const QByteArray& path, int index)
{
    for (qsizetype i = 0; i < faces.size(); ++i)
        if (faces[i].index == index && faces[i].path == path) {
            faces.move(i, 0);
            return faces.first();
        }
    OpenFace f{path, index, nullptr, nullptr};
    if (library && FT_New_Face(library, path.constData(), index, &f.face) != 0)
        f.face = nullptr;
    if (f.face && !drawnHere(f.face))
        close(f);
    if (f.face)
        f.shaper = shaperFor(f.face);
    faces.prepend(f);
    if (faces.size() > kOpenFaces) {
        close(faces.last());
        faces.removeLast();
    }
    return faces.first();
}

// Qt's settings for screen text (hinting, antialiasing, the screen's scale) come from
// fontconfig and the desktop; rather than guess them, a sample drawn both ways must come
// out the same, Qt's painted on a widget as the page paints it. Nothing when Qt draws
// another face for the face's names, so that it cannot tell.
std::optional<bool> FreeTypeText::agreesWithQt(const OpenFace& f)
{
    constexpr int kPixels = 16;
    constexpr int kMargin = 4;
    // Kerned pairs and ligatures where the face has them.
    const QString sample = "The quick brown fox jumps over the lazy dog. AVATAR Wa To office fluff 1/2";
    const QFont font = screenFontOf(f.face, kPixels);
    if (QRawFont::fromFont(font).fontTable("head") != tableOf(f.face, TTAG_head))
        return std::nullopt;
    if (FT_Set_Pixel_Sizes(f.face, 0, kPixels) != 0)
        return false;
    const std::optional<TextRaster> ours = draw(f.face, f.shaper, kPixels, sample);
    if (!ours || ours->coverage.isNull())
        return false;
    const QPoint at(kMargin, kMargin);
    const QSize size(ours->offset.x() + ours->coverage.width() + 2 * kMargin,
                     std::max(ours->offset.y() + ours->coverage.height(), ours->lineHeight) + 2 * kMargin);
    QtLine qtLine(font, sample, at);
    qtLine.resize(size);
    QImage expected(size, QImage::Format_RGB32);
    qtLine.render(&expected);
    QImage actual(size, QImage::Format_RGB32);
    actual.fill(Qt::white);
    {
        QPainter painter(&actual);
        // An alpha mask draws as black of that coverage.
        painter.drawImage(at + ours->offset, ours->coverage);
    }
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = actual.pixel(x, y);
            if (std::abs(qRed(want) - qRed(got)) > 2 || std::abs(qGreen(want) - qGreen(got)) > 2 ||
                std::abs(qBlue(want) - qBlue(got)) > 2)
                return false;
        }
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
        sameAsQt = agreesWithQt(f);
        if (!sameAsQt && --comparisonsLeft == 0)
            sameAsQt = false;
        if (sameAsQt != true)
            return std::nullopt;
    }
    if (FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(pixelSize)) != 0)
        return std::nullopt;
    std::optional<TextRaster> raster = draw(f.face, f.shaper, pixelSize, text);
    if (raster)
        lines.insert(key, new TextRaster(*raster), int(raster->coverage.sizeInBytes()) + key.size());
    return raster;
}
