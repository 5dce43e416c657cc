// Print faces: the file read whole, FreeType and HarfBuzz over the bytes, strikes drawn as images.
#include "platform/PrintFace.h"
#include "platform/FaceFileBytes.h"
#include "platform/StandaloneFace.h"
#include <QCoreApplication>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

namespace {

// Loads font faces from bytes in memory, then measures, shapes and renders them for printing.
// PrintFaces reads each file once and shares its bytes among the faces made from it. Constructing
// a PrintFace runs open, which takes one of three routes: sfnt outlines, other outlines, or bitmap
// strikes. Each route sets the units that shape and metrics later scale by, and a failure leaves a
// problem text instead. Only strike faces yield images, made from the line that shape returned.
QString tr(const char* text)
{
    return QCoreApplication::translate("PrintFace", text);
}

FT_Error openFace(const QByteArray& bytes, int index, FT_Face* face)
{
    // FreeType reads from these bytes without copying them, so they must outlive the face;
    // PrintFace holds them in its bytes member.
    return FT_New_Memory_Face(printFaceLibrary(), reinterpret_cast<const FT_Byte*>(bytes.constData()),
                              FT_Long(bytes.size()), index, face);
}

// A FreeType bitmap as premultiplied ARGB, black where the bitmap has no colour of its own.
QImage imageOf(const FT_Bitmap& bitmap)
{
    QImage image(int(bitmap.width), int(bitmap.rows), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Rows are stepped by pitch, since a row may carry padding beyond its width.
        const unsigned char* from = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(int(row)));
        for (unsigned column = 0; column < bitmap.width; ++column) {
            switch (bitmap.pixel_mode) {
            case FT_PIXEL_MODE_BGRA: // premultiplied already
                to[column] = qRgba(from[4 * column + 2], from[4 * column + 1], from[4 * column], from[4 * column + 3]);
                break;
            case FT_PIXEL_MODE_GRAY:
                // Coverage becomes alpha; premultiplied black is zero in its colours at any alpha.
                to[column] = qRgba(0, 0, 0, from[column]);
                break;
            case FT_PIXEL_MODE_MONO:
                // Eight pixels share a byte, leftmost in the high bit: column 10 is byte 1, mask
                // 0x20.
                to[column] = (from[column / 8] & (0x80 >> (column % 8))) ? qRgba(0, 0, 0, 255) : 0;
                break;
            default:
                to[column] = 0;
            }
        }
    }
    return image;
}

}

FT_Library printFaceLibrary()
{
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

// The drawing member starts from the bytes member, not from the parameter, which has been moved
// from by then; this relies on bytes being declared first.
PrintFace::PrintFace(const QString& path, std::shared_ptr<const QByteArray> data, int index)
    : bytes(std::move(data)), faceIndex(index), drawing(bytes), drawingFaceIndex(index)
{
    const QString cause = open(index);
    if (!cause.isEmpty())
        problemText = tr("%1: %2").arg(path, cause);
}

PrintFace::PrintFace(QString cannotBeDrawn) : problemText(std::move(cannotBeDrawn)) {}

PrintFace::~PrintFace()
{
    // The member bytes are destroyed after this body, so both handles are gone before the memory
    // they read.
    if (hb)
        hb_font_destroy(hb);
    if (ft)
        FT_Done_Face(ft);
}

QString PrintFace::open(int index)
{
    if (const FT_Error error = openFace(*bytes, index, &ft)) {
        // Null tells the destructor and the name getters that there is no face.
        ft = nullptr;
        return tr("FreeType cannot read face %1 of the file (error %2)").arg(index).arg(error);
    }
    // The instance's name as FreeType makes it, before its coordinates are set right.
    const char* postScript = FT_Get_Postscript_Name(ft);
    postScriptName = postScript ? QString::fromLatin1(postScript) : QString();
    applyNamedInstance(ft, index);
    // Strikes branch off before the em check, because a bitmap face need not give an em size.
    if (!FT_IS_SCALABLE(ft))
        return openStrikes();
    // metrics and underline divide by this value.
    if (ft->units_per_EM == 0)
        return tr("the face gives no size for its em");
    unitsPerEm = ft->units_per_EM;
    if (FT_IS_SFNT(ft)) {
        // HarfBuzz reads the tables itself: positions in font units, at the named instance.
        hb_face_t* hbFace = hb_ft_face_create_referenced(ft);
        hb = hb_font_create(hbFace);
        hb_face_destroy(hbFace);
        hb_font_set_scale(hb, unitsPerEm, unitsPerEm);
        // The high bits hold the instance plus one, while HarfBuzz counts from zero: index 0x20000
        // selects instance 1.
        if ((index >> 16) != 0)
            hb_font_set_var_named_instance(hb, unsigned(index >> 16) - 1);
        // Any variable face is drawn from a static one made at its instance: cairo keeps
        // a variable face from leaking, and embeds it under its PostScript name.
        if (FT_HAS_MULTIPLE_MASTERS(ft)) {
            // If no static face can be made, drawing and its index stay those of the file as read.
            if (std::optional<QByteArray> instance = standaloneFace(*bytes, index, ft, familyName(), postScriptName)) {
                drawing = std::make_shared<const QByteArray>(std::move(*instance));
                drawingFaceIndex = 0;
            }
        }
        positionUnitsPerEm = unitsPerEm;
    } else {
        // Type 1 and other faces without tables go through FreeType's own character map
        // and advances, sized one pixel per font unit, unhinted: positions in 64ths of a
        // font unit.
        FT_Set_Char_Size(ft, 0, FT_F26Dot6(unitsPerEm) * 64, 72, 72);
        // The size must be set before this call, which takes the font's scale from it. With 1000
        // units per em, an em is 64000 in positions.
        hb = hb_ft_font_create_referenced(ft);
        hb_ft_font_set_load_flags(hb, FT_LOAD_NO_HINTING);
        positionUnitsPerEm = unitsPerEm * 64;
    }
    return QString();
}

// Positions in 64ths of the largest strike's pixels.
QString PrintFace::openStrikes()
{
    if (ft->num_fixed_sizes <= 0)
        return tr("the face has neither outlines nor bitmaps");
    int largest = 0;
    for (int i = 1; i < ft->num_fixed_sizes; ++i)
        if (ft->available_sizes[i].y_ppem > ft->available_sizes[largest].y_ppem)
            largest = i;
    if (FT_Select_Size(ft, largest) != 0 || ft->size->metrics.y_ppem == 0)
        return tr("FreeType cannot size the face's bitmaps");
    // A value above zero is what makes bitmapsOnly true, so it is set only once the strike is
    // selected.
    strikePixels = ft->size->metrics.y_ppem;
    unitsPerEm = strikePixels;
    hb = hb_ft_font_create_referenced(ft);
    hb_ft_font_set_load_flags(hb, FT_LOAD_COLOR);
    positionUnitsPerEm = strikePixels * 64;
    return QString();
}

PrintFace::Metrics PrintFace::metrics(int pixels) const
{
    if (!drawable())
        return {};
    if (bitmapsOnly()) {
        // Size metrics are in 64ths of a pixel: an ascender of 6080 on a 128-pixel strike, printed
        // at 64 pixels, is 47.5 and rounds to 48.
        const double scale = double(pixels) / strikePixels / 64;
        return {int(std::lround(ft->size->metrics.ascender * scale)),
                int(std::lround(-ft->size->metrics.descender * scale))};
    }
    const double scale = double(pixels) / unitsPerEm;
    return {int(std::lround(ft->ascender * scale)), int(std::lround(-ft->descender * scale))};
}

ShapedLine PrintFace::shape(const QString& text, int pixels, double x, double baseline) const
{
    return shapeLine(hb, positionUnitsPerEm, pixels, text, x, baseline);
}

std::pair<double, double> PrintFace::underline(int pixels) const
{
    // Bitmap faces give none of their own: a twentieth of the em, a tenth below.
    if (!ft || bitmapsOnly() || ft->underline_thickness <= 0)
        return {pixels / 10.0, std::max(1.0, pixels / 20.0)};
    const double scale = double(pixels) / unitsPerEm;
    const double thickness = std::max(1.0, ft->underline_thickness * scale);
    // FreeType gives the line's centre, negative below the baseline. With 1000 units per em,
    // position -100 and thickness 50 at 40 pixels, the thickness is 2 and the top 4 - 1 = 3.
    return {-ft->underline_position * scale - thickness / 2, thickness};
}

void PrintFace::forEachGlyphImage(const ShapedLine& line, int pixels,
                                  const std::function<void(const GlyphImage&)>& take) const
{
    if (!bitmapsOnly())
        return;
    const double scale = double(pixels) / strikePixels;
    for (const ShapedRun& run : line.runs)
        for (const cairo_glyph_t& glyph : run.glyphs) {
            // Each load overwrites the face's one glyph slot, so the bitmap is copied out before
            // the next. A glyph that fails to load is left out.
            if (FT_Load_Glyph(ft, FT_UInt(glyph.index), FT_LOAD_COLOR | FT_LOAD_RENDER) != 0)
                continue;
            const FT_GlyphSlot slot = ft->glyph;
            // Blank glyphs such as spaces have no pixels to hand over.
            if (slot->bitmap.width == 0 || slot->bitmap.rows == 0)
                continue;
            const QSize size(qMax(1, int(std::lround(slot->bitmap.width * scale))),
                             qMax(1, int(std::lround(slot->bitmap.rows * scale))));
            const QImage strike = imageOf(slot->bitmap);
            if (strike.isNull())
                continue;
            // bitmap_top counts upwards but page y grows downwards: baseline 200, top 100 and
            // scale 0.5 put the corner at 150.
            take({strike.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                  QPoint(int(std::lround(glyph.x + slot->bitmap_left * scale)),
                         int(std::lround(glyph.y - slot->bitmap_top * scale)))});
        }
}

std::optional<QByteArray> PrintFace::renamedFile(const QString& family) const
{
    if (!ft || !FT_IS_SFNT(ft))
        return std::nullopt;
    // This compares pointers, not contents: they differ only when open made a static instance,
    // which then just needs renaming.
    if (drawing != bytes)
        return renamedFace(*drawing, family, postScriptName);
    return standaloneFace(*bytes, faceIndex, ft, family, postScriptName);
}

QString PrintFace::familyName() const
{
    return ft && ft->family_name ? QString::fromUtf8(ft->family_name) : QString();
}

QString PrintFace::styleName() const
{
    return ft && ft->style_name ? QString::fromUtf8(ft->style_name) : QString();
}

std::shared_ptr<PrintFace> PrintFaces::face(const QString& path, int index)
{
    const QString key = path + '\n' + QString::number(index);
    // The lookup inserts an empty slot, which every path below fills.
    std::shared_ptr<PrintFace>& slot = faces[key];
    if (slot)
        return slot;
    std::shared_ptr<const QByteArray>& file = files[path];
    if (!file) {
        FaceFileBytes read = readFaceFileBytes(path);
        if (!read.data) {
            // The failed face stays cached, but no empty file entry does, so the file is read
            // again once the faces are dropped.
            files.remove(path);
            slot = std::make_shared<PrintFace>(tr("%1: %2").arg(path, read.problem));
            return slot;
        }
        file = std::move(read.data);
    }
    slot = std::make_shared<PrintFace>(path, file, index);
    return slot;
}

void PrintFaces::dropFaces()
{
    // A face still held elsewhere lives on through its shared pointer.
    faces.clear();
    for (const std::shared_ptr<const QByteArray>& file : std::as_const(files))
        releaseResidentPages(file);
}

void PrintFaces::clear()
{
    faces.clear();
    files.clear();
}
