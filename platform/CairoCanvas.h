// A printer canvas on a cairo context: FreeType faces read into memory it owns, HarfBuzz
// shaping, the fast path of the printed PDFs.
#pragma once
#include "platform/Canvas.h"
#include "platform/PrintFace.h"
#include <QHash>
#include <QPoint>
#include <QStringList>
#include <memory>

using cairo_t = struct _cairo;
using cairo_font_face_t = struct _cairo_font_face;

// Measures like the painter canvas on a printer (the same font sizes, line heights and
// cell tops) so that pages lay out alike on both. Without a context it keeps its font
// and pen and still measures, but draws nothing.
class CairoCanvas : public Canvas {
public:
    CairoCanvas() = default;
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    // Beginning a document: the font's resolution becomes the device's. The context
    // draws in device pixels from the printable area's corner.
    void attach(cairo_t* context, int dpiX, int dpiY);
    void detach();
    // Lets go of every face loaded so far; text drawn after loads its face again. The
    // document keeps what it drew with until it is finished.
    void releaseFaces();
    // Lets go of what measuring and shaping took for the page's faces; the faces' bytes and
    // cairo's faces stay for the document's later pages.
    void pageEnded();

    void setFont(const QString& name, int size, FontStyle style) override;
    QString fontName() const override { return name; }
    int fontSize() const override { return size; }
    FontStyle fontStyle() const override { return style; }
    int fontPixelsPerInch() const override { return pixelsPerInch; }
    void setPenWidth(int width) override;
    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    int drawText(const QRect& rect, const QString& text) override;
    int deviceDpiX() const override { return dpiX; }
    int deviceDpiY() const override { return dpiY; }
    QStringList takeFaceProblems() override;

private:
    struct Face;
    Face& face();
    std::shared_ptr<Face> loadFace(const QString& path, int index, unsigned synthesize);
    int pixelSize() const;
    // Draws one line with its baseline at y; underlines the characters at the indices.
    void showLine(double x, double baseline, const QString& text, const QList<int>& underlined = {});
    // In place of the first text of a face that cannot be drawn: a line saying so.
    bool showProblemOnce(double x, double top);

    PrintFaces printFaces;
    QHash<QString, std::shared_ptr<Face>> faces;     // the page's
    QHash<QString, cairo_font_face_t*> drawingFaces; // the document's, by file, index and synthesis
    std::shared_ptr<Face> current;
    bool problemShown = false;
    QStringList problems;
    cairo_t* context = nullptr;
    int dpiX = 0;
    int dpiY = 0;
    QString name = "Arial";
    int size = 10;
    FontStyle style;
    int pixelsPerInch = 96;
    int penWidth = 1;
    QPoint penPosition;
};
