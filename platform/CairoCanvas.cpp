// Text on cairo: faces read into memory first, HarfBuzz shaping (FreeType's own map for Type 1 and
// bitmap faces), bitmap and colour glyphs as images at the printer's resolution.
#include "platform/CairoCanvas.h"
#include "platform/FaceFileBytes.h"
#include "platform/FaceFileMatch.h"
#include "platform/LineShaping.h"
#include "platform/RectText.h"
#include "platform/StandaloneFace.h"
#include <QCoreApplication>
#include <cairo-ft.h>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <vector>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CairoCanvas", text);
}

// What cairo draws with: bytes it keeps until it lets go, and a FreeType face of its own
// over them where they are not a copy it can open by name.
struct DrawingFace {
    FT_Face face = nullptr;
    std::shared_ptr<const QByteArray> bytes;
};
const cairo_user_data_key_t kDrawingFaceKey{};

void releaseDrawingFace(void* data)
{
    auto* drawing = static_cast<DrawingFace*>(data);
    if (drawing->face)
        FT_Done_Face(drawing->face);
    delete drawing;
}

cairo_font_face_t* keepingBytes(cairo_font_face_t* cairo, DrawingFace* drawing, unsigned synthesize)
{
    if (cairo_font_face_set_user_data(cairo, &kDrawingFaceKey, drawing, releaseDrawingFace) != CAIRO_STATUS_SUCCESS) {
        releaseDrawingFace(drawing);
        cairo_font_face_destroy(cairo);
        return nullptr;
    }
    cairo_ft_font_face_set_synthesize(cairo, synthesize);
    return cairo;
}

// Cairo's face of a private copy, opened by its name: cairo keeps only a few such faces
// open at a time, so a document of thousands of fonts never maps them all at once as it
// writes their glyphs in at its end.
cairo_font_face_t* cairoFaceOfCopy(const QByteArray& copy, int index, DrawingFace* drawing, unsigned synthesize)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(copy.constData()));
    FcPatternAddInteger(pattern, FC_INDEX, index);
    cairo_font_face_t* cairo = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    return keepingBytes(cairo, drawing, synthesize);
}

// Cairo's face over the print face's drawing bytes; null when it cannot be made.
cairo_font_face_t* cairoFaceOf(const PrintFace& face, unsigned synthesize)
{
    std::shared_ptr<const QByteArray> bytes = face.drawingBytes();
    // Bytes made in memory (a variable face's instance) would stay there until the
    // document ends; in a copy of their own, cairo opens them by name like the others.
    if (privateCopyPath(bytes).isEmpty())
        if (std::shared_ptr<const QByteArray> copy = privateCopyOf(*bytes))
            bytes = std::move(copy);
    auto* drawing = new DrawingFace{nullptr, std::move(bytes)};
    if (const QByteArray copy = privateCopyPath(drawing->bytes); !copy.isEmpty())
        return cairoFaceOfCopy(copy, face.drawingIndex(), drawing, synthesize);
    if (FT_New_Memory_Face(printFaceLibrary(), reinterpret_cast<const FT_Byte*>(drawing->bytes->constData()),
                           FT_Long(drawing->bytes->size()), face.drawingIndex(), &drawing->face) != 0) {
        delete drawing;
        return nullptr;
    }
    applyNamedInstance(drawing->face, face.drawingIndex());
    return keepingBytes(cairo_ft_font_face_create_for_ft_face(drawing->face, 0), drawing, synthesize);
}

// One glyph of a bitmap face as an image of the page's pixels.
void showGlyphImage(cairo_t* context, const PrintFace::GlyphImage& glyph)
{
    const QImage image = glyph.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Cairo's own pixels: the document reads the image when it writes the page.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int row = 0; row < image.height(); ++row)
            memcpy(cairo_image_surface_get_data(surface) + std::ptrdiff_t(row) * stride, image.constScanLine(row),
                   size_t(image.width()) * 4);
        cairo_surface_mark_dirty(surface);
        cairo_set_source_surface(context, surface, glyph.topLeft.x(), glyph.topLeft.y());
        cairo_paint(context);
    }
    cairo_surface_destroy(surface);
}

// Each glyph of a bitmap face, its image handed to cairo as soon as it is made.
void showGlyphImages(cairo_t* context, const PrintFace& face, const ShapedLine& line, int pixels)
{
    face.forEachGlyphImage(line, pixels,
                           [context](const PrintFace::GlyphImage& image) { showGlyphImage(context, image); });
    cairo_set_source_rgb(context, 0, 0, 0);
}

}

// A print face and cairo's face for drawing it (cairo sets the size of the face it draws
// with, so the print face, which measures and shapes, is never handed to cairo).
struct CairoCanvas::Face {
    std::shared_ptr<PrintFace> print;
    cairo_font_face_t* cairo = nullptr;

    Face(std::shared_ptr<PrintFace> face, cairo_font_face_t* drawing)
        : print(std::move(face)), cairo(drawing ? cairo_font_face_reference(drawing) : nullptr)
    {}
    ~Face()
    {
        if (cairo)
            cairo_font_face_destroy(cairo);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool drawable() const { return print->drawable() && (cairo || print->bitmapsOnly()); }
    QString problem() const { return print->drawable() ? tr("cairo cannot draw the face") : print->problem(); }
};

CairoCanvas::~CairoCanvas()
{
    detach();
    releaseFaces();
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
    pageEnded();
    for (cairo_font_face_t* drawing : std::as_const(drawingFaces))
        if (drawing)
            cairo_font_face_destroy(drawing);
    drawingFaces.clear();
    printFaces.clear();
}

void CairoCanvas::pageEnded()
{
    current.reset();
    faces.clear();
    printFaces.dropFaces();
}

void CairoCanvas::setFont(const QString& n, int s, FontStyle st)
{
    name = n;
    size = s;
    style = st;
    current.reset();
    problemShown = false;
}

int CairoCanvas::pixelSize() const
{
    return qMax(1, int(std::lround(double(size) * pixelsPerInch / 72.0)));
}

std::shared_ptr<CairoCanvas::Face> CairoCanvas::loadFace(const QString& path, int index, unsigned synthesize)
{
    std::shared_ptr<PrintFace> print = printFaces.face(path, index);
    // One cairo face a face for the whole document: cairo embeds each of its faces once.
    cairo_font_face_t*& drawing =
        drawingFaces[path + '\n' + QString::number(index) + '\n' + QString::number(synthesize)];
    if (!drawing && print->drawable() && !print->bitmapsOnly())
        drawing = cairoFaceOf(*print, synthesize);
    return std::make_shared<Face>(std::move(print), drawing);
}

CairoCanvas::Face& CairoCanvas::face()
{
    if (current)
        return *current;
    // A face given by its file is that face; one given by name is the file fontconfig
    // matches for the name and style.
    const QString key = !style.file.isEmpty() ? "file\n" + style.file + '\n' + QString::number(style.faceIndex)
                                              : name.toCaseFolded() + '\n' + QString::number(style.bold) +
                                                    QString::number(style.italic) + '\n' + style.styleName;
    std::shared_ptr<Face>& slot = faces[key];
    if (!slot) {
        if (!style.file.isEmpty()) {
            slot = loadFace(style.file, style.faceIndex, 0);
        } else {
            const FaceFile file = matchFaceFile(name, style);
            unsigned synthesize = 0;
            if (file.synthesizeBold)
                synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
            if (file.synthesizeOblique)
                synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
            slot =
                file.path.isEmpty()
                    ? std::make_shared<Face>(std::make_shared<PrintFace>(tr("no font file for %1").arg(name)), nullptr)
                    : loadFace(QString::fromLocal8Bit(file.path), file.index, synthesize);
        }
    }
    current = slot;
    return *current;
}

QStringList CairoCanvas::takeFaceProblems()
{
    return std::exchange(problems, {});
}

bool CairoCanvas::showProblemOnce(double x, double top)
{
    Face& f = face();
    if (f.drawable())
        return false;
    if (problemShown || !context)
        return true;
    problemShown = true;
    const QString problem = f.problem();
    if (!problems.contains(problem))
        problems << problem;
    // The line goes in the face that a name no font carries gets, at the size asked for.
    const std::shared_ptr<Face> saved = current;
    std::shared_ptr<Face>& slot = faces["fallback\n"];
    if (!slot) {
        const FaceFile fallback = matchFaceFile(QString(), FontStyle{});
        slot = fallback.path.isEmpty() ? std::make_shared<Face>(std::make_shared<PrintFace>(problem), nullptr)
                                       : loadFace(QString::fromLocal8Bit(fallback.path), fallback.index, 0);
    }
    current = slot;
    if (slot->drawable())
        showLine(x, top + slot->print->metrics(pixelSize()).ascent, tr("This face cannot be printed: %1").arg(problem));
    current = saved;
    return true;
}

void CairoCanvas::setPenWidth(int width)
{
    penWidth = qMax(0, width);
}

void CairoCanvas::showLine(double x, double baseline, const QString& text, const QList<int>& underlined)
{
    Face& f = face();
    if (!context || !f.drawable())
        return;
    const int pixels = pixelSize();
    const PrintFace& print = *f.print;
    const ShapedLine shaped = print.shape(text, pixels, x, baseline);
    if (print.bitmapsOnly()) {
        showGlyphImages(context, print, shaped, pixels);
    } else {
        cairo_set_font_face(context, f.cairo);
        cairo_set_font_size(context, pixels);
        for (const ShapedRun& run : shaped.runs)
            if (clustersCover(run))
                cairo_show_text_glyphs(context, run.utf8.constData(), int(run.utf8.size()), run.glyphs.data(),
                                       int(run.glyphs.size()), run.clusters.data(), int(run.clusters.size()),
                                       run.backward ? CAIRO_TEXT_CLUSTER_FLAG_BACKWARD : cairo_text_cluster_flags_t(0));
            else
                cairo_show_glyphs(context, run.glyphs.data(), int(run.glyphs.size()));
    }
    if (underlined.isEmpty())
        return;
    const auto [below, thickness] = print.underline(pixels);
    for (int u : underlined) {
        const double left = print.shape(text.left(u), pixels).advance;
        const double right = print.shape(text.left(u + 1), pixels).advance;
        cairo_rectangle(context, x + left, baseline + below, right - left, thickness);
    }
    cairo_fill(context);
}

void CairoCanvas::textOut(int x, int y, const QString& text)
{
    if (!context || showProblemOnce(x, y))
        return;
    showLine(x, y + face().print->metrics(pixelSize()).ascent, text);
}

int CairoCanvas::textWidth(const QString& text)
{
    return int(std::lround(face().print->shape(text, pixelSize()).advance));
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
    const PrintFace& print = *face().print;
    const PrintFace::Metrics m = print.metrics(pixels);
    const RectTextLayout layout =
        layoutRectText([&](const QString& part) { return int(std::lround(print.shape(part, pixels).advance)); },
                       m.ascent + m.descent, rect.width(), text);
    cairo_save(context);
    cairo_rectangle(context, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(context);
    if (!showProblemOnce(rect.left(), rect.top()))
        for (int i = 0; i < layout.lines.size(); ++i) {
            const int top = rect.top() + i * layout.lineHeight;
            if (top > rect.bottom())
                break;
            showLine(rect.left(), top + m.ascent, layout.lines[i].text, layout.lines[i].underlined);
        }
    cairo_restore(context);
    return layout.height();
}
