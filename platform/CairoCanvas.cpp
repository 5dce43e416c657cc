// Text on cairo: HarfBuzz shaping (FreeType's own map for Type 1), cells measured as the painter's are.
#include "platform/CairoCanvas.h"
#include "platform/FaceFileMatch.h"
#include "platform/LineShaping.h"
#include "platform/RectText.h"
#include <algorithm>
#include <cairo-ft.h>
#include <cairo.h>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <vector>

struct CairoCanvas::Library {
    FT_Library ft = nullptr;
    Library() { FT_Init_FreeType(&ft); }
    ~Library() { FT_Done_FreeType(ft); }
};

// One face: its own FreeType face for measuring and shaping, and cairo's for drawing
// (cairo sets the size of the face it draws with, so the two are never shared).
struct CairoCanvas::Face {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    cairo_font_face_t* cairo = nullptr;
    int unitsPerEm = 1000;
    int positionUnitsPerEm = 1000; // what HarfBuzz gives an em in its positions
    struct Metrics {
        int ascent = 0;
        int descent = 0;
    };

    Face(FT_Library library, const FaceFile& file)
    {
        if (file.path.isEmpty() || FT_New_Face(library, file.path.constData(), file.index, &ft) != 0) {
            ft = nullptr;
            return;
        }
        if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0) {
            FT_Done_Face(ft);
            ft = nullptr;
            return;
        }
        unitsPerEm = ft->units_per_EM;
        if (FT_IS_SFNT(ft)) {
            // HarfBuzz reads the tables itself: positions in font units.
            hb_face_t* hbFace = hb_ft_face_create_referenced(ft);
            hb = hb_font_create(hbFace);
            hb_face_destroy(hbFace);
            hb_font_set_scale(hb, unitsPerEm, unitsPerEm);
            positionUnitsPerEm = unitsPerEm;
        } else {
            // Type 1 and other faces without tables go through FreeType's own character
            // map and advances, sized one pixel per font unit, unhinted: positions in
            // 64ths of a font unit.
            FT_Set_Char_Size(ft, 0, FT_F26Dot6(unitsPerEm) * 64, 72, 72);
            hb = hb_ft_font_create_referenced(ft);
            hb_ft_font_set_load_flags(hb, FT_LOAD_NO_HINTING);
            positionUnitsPerEm = unitsPerEm * 64;
        }
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.path.constData()));
        FcPatternAddInteger(pattern, FC_INDEX, file.index);
        cairo = cairo_ft_font_face_create_for_pattern(pattern);
        FcPatternDestroy(pattern);
        unsigned synthesize = 0;
        if (file.synthesizeBold)
            synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
        if (file.synthesizeOblique)
            synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
        cairo_ft_font_face_set_synthesize(cairo, synthesize);
    }
    ~Face()
    {
        if (cairo)
            cairo_font_face_destroy(cairo);
        if (hb)
            hb_font_destroy(hb);
        if (ft)
            FT_Done_Face(ft);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The text cell at a pixel size as the painter canvas's engine has it: the face's
    // ascender and descender scaled, each rounded to whole pixels.
    Metrics metrics(int pixels) const
    {
        if (!ft)
            return {};
        const double scale = double(pixels) / unitsPerEm;
        return {int(std::lround(ft->ascender * scale)), int(std::lround(-ft->descender * scale))};
    }
};

CairoCanvas::CairoCanvas() : library(std::make_unique<Library>()) {}

CairoCanvas::~CairoCanvas()
{
    detach();
    current.reset();
    faces.clear();
}

void CairoCanvas::attach(cairo_t* c, int x, int y)
{
    context = c;
    dpiX = x;
    dpiY = y;
    pixelsPerInch = y;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_BUTT);
    cairo_set_source_rgb(context, 0, 0, 0);
}

void CairoCanvas::detach()
{
    context = nullptr;
}

void CairoCanvas::releaseFaces()
{
    current.reset();
    faces.clear();
}

void CairoCanvas::setFont(const QString& n, int s, FontStyle st)
{
    name = n;
    size = s;
    style = st;
    current.reset();
}

int CairoCanvas::pixelSize() const
{
    return qMax(1, int(std::lround(double(size) * pixelsPerInch / 72.0)));
}

CairoCanvas::Face& CairoCanvas::face()
{
    if (current)
        return *current;
    const QString key = name.toCaseFolded() + '\n' + QString::number(style.bold) + QString::number(style.italic) +
                        '\n' + style.styleName;
    std::shared_ptr<Face>& slot = faces[key];
    if (!slot)
        slot = std::make_shared<Face>(library->ft, matchFaceFile(name, style));
    current = slot;
    return *current;
}

void CairoCanvas::setPenWidth(int width)
{
    penWidth = qMax(0, width);
}

void CairoCanvas::showLine(double x, double baseline, const QString& text, const QList<int>& underlined)
{
    Face& f = face();
    if (!context || !f.cairo)
        return;
    const int pixels = pixelSize();
    const ShapedLine shaped = shapeLine(f.hb, f.positionUnitsPerEm, pixels, text, x, baseline);
    cairo_set_font_face(context, f.cairo);
    cairo_set_font_size(context, pixels);
    for (const ShapedRun& run : shaped.runs)
        if (clustersCover(run))
            cairo_show_text_glyphs(context, run.utf8.constData(), int(run.utf8.size()), run.glyphs.data(),
                                   int(run.glyphs.size()), run.clusters.data(), int(run.clusters.size()),
                                   run.backward ? CAIRO_TEXT_CLUSTER_FLAG_BACKWARD : cairo_text_cluster_flags_t(0));
        else
            cairo_show_glyphs(context, run.glyphs.data(), int(run.glyphs.size()));
    if (underlined.isEmpty())
        return;
    const double scale = double(pixels) / f.unitsPerEm;
    const double thickness = std::max(1.0, f.ft->underline_thickness * scale);
    const double top = baseline - f.ft->underline_position * scale - thickness / 2;
    for (int u : underlined) {
        const double left = shapeLine(f.hb, f.positionUnitsPerEm, pixels, text.left(u), 0, 0).advance;
        const double right = shapeLine(f.hb, f.positionUnitsPerEm, pixels, text.left(u + 1), 0, 0).advance;
        cairo_rectangle(context, x + left, top, right - left, thickness);
    }
    cairo_fill(context);
}

void CairoCanvas::textOut(int x, int y, const QString& text)
{
    if (!context)
        return;
    showLine(x, y + face().metrics(pixelSize()).ascent, text);
}

int CairoCanvas::textWidth(const QString& text)
{
    Face& f = face();
    return int(std::lround(shapeLine(f.hb, f.positionUnitsPerEm, pixelSize(), text, 0, 0).advance));
}

void CairoCanvas::moveTo(int x, int y)
{
    penPosition = QPoint(x, y);
}

void CairoCanvas::lineTo(int x, int y)
{
    if (context) {
        // Width 0 is the device's thinnest line: one device pixel.
        cairo_set_line_width(context, qMax(1, penWidth));
        cairo_move_to(context, penPosition.x(), penPosition.y());
        cairo_line_to(context, x, y);
        cairo_stroke(context);
    }
    penPosition = QPoint(x, y);
}

int CairoCanvas::drawText(const QRect& rect, const QString& text)
{
    if (!context)
        return 0;
    const int pixels = pixelSize();
    Face& f = face();
    const Face::Metrics m = f.metrics(pixels);
    const RectTextLayout layout = layoutRectText(
        [&](const QString& part) {
            return int(std::lround(shapeLine(f.hb, f.positionUnitsPerEm, pixels, part, 0, 0).advance));
        },
        m.ascent + m.descent, rect.width(), text);
    cairo_save(context);
    cairo_rectangle(context, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(context);
    for (int i = 0; i < layout.lines.size(); ++i) {
        const int top = rect.top() + i * layout.lineHeight;
        if (top > rect.bottom())
            break;
        showLine(rect.left(), top + m.ascent, layout.lines[i].text, layout.lines[i].underlined);
    }
    cairo_restore(context);
    return layout.height();
}
