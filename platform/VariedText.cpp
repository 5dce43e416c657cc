// Shapes with HarfBuzz at the chosen coordinates and features and rasterises the outlines with FreeType.
#include "platform/VariedText.h"
#include "platform/FaceLineMetrics.h"
#include "platform/FontVariations.h"
#include "platform/LineShaping.h"
#include "platform/NativeName.h"
#include <QFileInfo>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <vector>

namespace {
// A line larger than this either way is not drawn: it could not be shown anyway.
constexpr int kLargestLine = 1 << 14;

// The id is a glyph index in the font, not a character code, and y grows upwards as in the font.
struct ShapedGlyph {
    quint32 id = 0;
    double x = 0; // font units from the line's origin
    double y = 0;
};

struct Shaped {
    std::vector<ShapedGlyph> glyphs;
    // Doubles as the pen position while shape() adds glyphs, so each run starts where the one
    // before it ended.
    double advance = 0; // font units
};
}

// Owns the FreeType and HarfBuzz handles of one face. They start null so that a face that open()
// gives up on halfway releases just what it had obtained.
struct VariedText::Face {
    FT_Library library = nullptr;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    QList<VariationAxis> axes;
    std::vector<hb_feature_t> features;
    hb_language_t language = HB_LANGUAGE_INVALID;
    int pixels = 16;

    ~Face()
    {
        if (hb)
            hb_font_destroy(hb);
        // The face goes before its library: FT_Done_FreeType destroys the faces still open in it,
        // and releasing one after that would use freed memory.
        if (ft)
            FT_Done_Face(ft);
        if (library)
            FT_Done_FreeType(library);
    }

    Shaped shape(const QString& text) const
    {
        Shaped shaped;
        for (const TextRun& run : visualRuns(text)) {
            const QByteArray utf8 = text.mid(run.start, run.length).toUtf8();
            hb_buffer_t* buffer = hb_buffer_create();
            hb_buffer_add_utf8(buffer, utf8.constData(), int(utf8.size()), 0, int(utf8.size()));
            hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer, run.script);
            if (language != HB_LANGUAGE_INVALID)
                hb_buffer_set_language(buffer, language);
            // Fills in only what is still unset, so the run's direction and script stand and a
            // language is guessed only when none was chosen.
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(hb, buffer, features.data(), unsigned(features.size()));
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
            double penY = 0;
            for (unsigned i = 0; i < count; ++i) {
                // The offset shifts this glyph without moving the pen: at pen 500 with offset -20
                // and advance 600, the glyph sits at 480 and the next starts from 1100.
                shaped.glyphs.push_back({info[i].codepoint, shaped.advance + pos[i].x_offset, penY + pos[i].y_offset});
                shaped.advance += pos[i].x_advance;
                penY += pos[i].y_advance;
            }
            hb_buffer_destroy(buffer);
        }
        return shaped;
    }
};

VariedText::VariedText() = default;
VariedText::~VariedText() = default;

// The old face is dropped first, so a failed open leaves none. The new one is built aside and
// becomes the current face only once both libraries have loaded it.
bool VariedText::open(const QString& path, int faceIndex)
{
    face.reset();
    if (!QFileInfo(path).isFile())
        return false;
    auto opened = std::make_unique<Face>();
    const QByteArray name = NativeName::encode(path);
    if (FT_Init_FreeType(&opened->library) != 0) {
        opened->library = nullptr;
        return false;
    }
    // FreeType and HarfBuzz get the same face number, because the glyph ids HarfBuzz returns are
    // loaded through FreeType in line().
    if (FT_New_Face(opened->library, name.constData(), faceInFile(faceIndex), &opened->ft) != 0) {
        opened->ft = nullptr;
        return false;
    }
    // Bitmap-only faces have no outlines to draw, and line() divides by the units per em.
    if (!FT_IS_SCALABLE(opened->ft) || opened->ft->units_per_EM == 0)
        return false;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(name.constData());
    if (!blob)
        return false;
    hb_face_t* hbFace = hb_face_create(blob, unsigned(faceInFile(faceIndex)));
    // The HarfBuzz face keeps its own reference to the blob, as the font does to the face, so the
    // local references can go at once.
    hb_blob_destroy(blob);
    opened->hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    // With the em as scale, HarfBuzz answers in font units, so shaping does not depend on the
    // pixel size.
    hb_font_set_scale(opened->hb, opened->ft->units_per_EM, opened->ft->units_per_EM);
    opened->axes = readFaceVariations(path, faceIndex).axes;
    face = std::move(opened);
    // The setters work on the current face and return early without one, so they come after the
    // move.
    setPixelSize(face->pixels);
    QList<double> defaults;
    for (const VariationAxis& axis : std::as_const(face->axes))
        defaults.append(axis.defaultValue);
    setCoordinates(defaults);
    return true;
}

bool VariedText::isOpen() const
{
    return face != nullptr;
}

// Both libraries get the same clamped position; otherwise the advances from HarfBuzz would not fit
// the outlines from FreeType.
void VariedText::setCoordinates(const QList<double>& design)
{
    if (!face || face->axes.isEmpty())
        return;
    const QList<double> clamped = clampedCoordinates(face->axes, design);
    std::vector<FT_Fixed> fixed;
    std::vector<float> floats;
    for (const double value : clamped) {
        // FreeType takes 16.16 fixed point: 62.5 becomes 4096000.
        fixed.push_back(FT_Fixed(std::lround(value * 65536.0)));
        floats.push_back(float(value));
    }
    FT_Set_Var_Design_Coordinates(face->ft, FT_UInt(fixed.size()), fixed.data());
    hb_font_set_var_coords_design(face->hb, floats.data(), unsigned(floats.size()));
}

void VariedText::setFeatures(const QList<FeatureSetting>& features)
{
    if (!face)
        return;
    face->features.clear();
    for (const FeatureSetting& setting : features) {
        // A setting equal to the feature's default is left out, so HarfBuzz's own handling of it
        // stands.
        if (setting.tag.size() != 4 || setting.on == featureOnByDefault(setting.tag))
            continue;
        face->features.push_back({hb_tag_from_string(setting.tag.constData(), 4), setting.on ? 1u : 0u,
                                  HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
    }
}

void VariedText::setLanguage(const QByteArray& script, const QByteArray& language)
{
    if (!face)
        return;
    // Reset first, so a default or malformed tag also clears an earlier choice and leaves the
    // language to the guess in shape().
    face->language = HB_LANGUAGE_INVALID;
    if (language.size() != 4 || language == "dflt" || script.size() != 4)
        return;
    // The script result is not asked for, since shape() sets the script of each run.
    hb_ot_tags_to_script_and_language(hb_tag_from_string(script.constData(), 4),
                                      hb_tag_from_string(language.constData(), 4), nullptr, &face->language);
}

void VariedText::setPixelSize(int pixels)
{
    if (!face)
        return;
    face->pixels = std::clamp(pixels, 1, 2048);
    FT_Set_Pixel_Sizes(face->ft, 0, FT_UInt(face->pixels));
}

int VariedText::ascent() const
{
    return face ? int(std::round(faceLineMetrics(face->ft, face->pixels).ascent)) : 0;
}

int VariedText::lineHeight() const
{
    if (!face)
        return 0;
    const LineMetrics metrics = faceLineMetrics(face->ft, face->pixels);
    // Rounded separately so that the height agrees with ascent(): 14.6 and 3.6 give 15 + 4 = 19,
    // where rounding their sum would give 18.
    return int(std::round(metrics.ascent) + std::round(metrics.descent));
}

int VariedText::unitsPerEm() const
{
    return face ? face->ft->units_per_EM : 0;
}

QList<quint32> VariedText::glyphs(const QString& text) const
{
    QList<quint32> ids;
    if (!face)
        return ids;
    for (const ShapedGlyph& glyph : face->shape(text).glyphs)
        ids.append(glyph.id);
    return ids;
}

double VariedText::advanceInUnits(const QString& text) const
{
    return face ? face->shape(text).advance : 0;
}

// Renders each glyph on its own, collecting the box around them all, then merges them into one
// image of that size. A glyph that cannot be rendered is skipped but keeps its advance.
BaselineRaster VariedText::line(const QString& text) const
{
    BaselineRaster raster;
    if (!face)
        return raster;
    const Shaped shaped = face->shape(text);
    const double scale = double(face->pixels) / face->ft->units_per_EM;
    // Set before any drawing, so blanks and lines too large to draw still report their width.
    raster.advance = shaped.advance * scale;
    struct Placed {
        QImage coverage;
        QPoint at;
    };
    std::vector<Placed> placed;
    QRect box;
    for (const ShapedGlyph& glyph : shaped.glyphs) {
        if (FT_Load_Glyph(face->ft, glyph.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            continue;
        FT_GlyphSlot slot = face->ft->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            continue;
        const double x = glyph.x * scale;
        const double y = glyph.y * scale;
        // The whole pixels place the bitmap and the fraction moves the outline, which keeps
        // subpixel spacing. Image rows grow downwards, so y is negated: y = 2.25 gives top -3, and
        // the outline moves down 0.75 pixel, or -48 in FreeType's 64ths.
        const double left = std::floor(x);
        const double top = std::floor(-y);
        FT_Outline_Translate(&slot->outline, FT_Pos(std::lround((x - left) * 64)),
                             FT_Pos(std::lround((-y - top) * -64)));
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
            continue;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.width == 0 || bitmap.rows == 0)
            continue;
        QImage image(int(bitmap.width), int(bitmap.rows), QImage::Format_Alpha8);
        // Copied row by row because the two images may pad their rows differently.
        for (unsigned row = 0; row < bitmap.rows; ++row)
            std::copy_n(bitmap.buffer + qptrdiff(row) * bitmap.pitch, bitmap.width, image.scanLine(int(row)));
        // bitmap_top counts upwards from the baseline to the top row, hence the subtraction.
        const QPoint at(int(left) + slot->bitmap_left, int(top) - slot->bitmap_top);
        box |= QRect(at, image.size());
        // Checked as the box grows, before the image of the whole line is allocated.
        if (box.width() > kLargestLine || box.height() > kLargestLine)
            return raster;
        placed.push_back({image, at});
    }
    if (box.isEmpty())
        return raster;
    // Measured from the line's origin on the baseline, so ink above the baseline gives a negative
    // y.
    raster.offset = box.topLeft();
    raster.coverage = QImage(box.size(), QImage::Format_Alpha8);
    raster.coverage.fill(0);
    // Glyphs that overlap cover as ink laid over ink does.
    for (const Placed& p : placed) {
        const QPoint origin = p.at - box.topLeft();
        for (int row = 0; row < p.coverage.height(); ++row) {
            const uchar* from = p.coverage.constScanLine(row);
            uchar* to = raster.coverage.scanLine(origin.y() + row) + origin.x();
            // Each glyph covers a share of what is still bare: 128 over 128 gives 128 + 63 = 191,
            // and the sum cannot pass 255.
            for (int col = 0; col < p.coverage.width(); ++col)
                to[col] = uchar(to[col] + from[col] * (255 - to[col]) / 255);
        }
    }
    return raster;
}
