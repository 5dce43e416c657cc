// A face loaded for printing from a file's bytes read whole first, measured and shaped the
// same on every print canvas.
#pragma once
#include "platform/LineShaping.h"
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

using FT_Face = struct FT_FaceRec_*;
using FT_Library = struct FT_LibraryRec_*;

// One face of a font file, by FreeType's index (the named instance + 1 in the high 16
// bits), over bytes that the file can no longer change. A face that cannot be drawn
// says why, naming its file. A face of bitmaps only (colour glyphs among them) is
// measured at its largest strike and drawn as images.
class PrintFace {
public:
    PrintFace(const QString& path, std::shared_ptr<const QByteArray> bytes, int index);
    explicit PrintFace(QString cannotBeDrawn);
    ~PrintFace();
    PrintFace(const PrintFace&) = delete;
    PrintFace& operator=(const PrintFace&) = delete;

    bool drawable() const { return problemText.isEmpty(); }
    const QString& problem() const { return problemText; }
    bool bitmapsOnly() const { return strikePixels > 0; }

    // The text cell at a pixel size: ascender and descender scaled, each rounded to
    // whole pixels.
    struct Metrics {
        int ascent = 0;
        int descent = 0;
    };
    Metrics metrics(int pixels) const;
    ShapedLine shape(const QString& text, int pixels, double x = 0, double baseline = 0) const;
    // The underline of a line at the pixel size: its top below the baseline, and its thickness.
    std::pair<double, double> underline(int pixels) const;

    // Each glyph of the shaped line from the strike, scaled to its size on the page in an
    // image of the page's own pixels, with its top-left corner. The images are handed over
    // one at a time: at a large size each takes megabytes.
    struct GlyphImage {
        QImage image;
        QPoint topLeft;
    };
    void forEachGlyphImage(const ShapedLine& line, int pixels,
                           const std::function<void(const GlyphImage&)>& take) const;

    // The bytes and index a canvas opens the face at to draw it: a variable face made a
    // static face of its instance (see standaloneFace), anything else the file as read (a
    // named instance that stays variable wants applyNamedInstance on the face opened).
    std::shared_ptr<const QByteArray> drawingBytes() const { return drawing; }
    int drawingIndex() const { return drawingFaceIndex; }
    // The face as a file of its own with its family renamed, for a canvas that finds faces
    // by family; none when the face is no sfnt.
    std::optional<QByteArray> renamedFile(const QString& family) const;
    // FreeType's family and style names of the face.
    QString familyName() const;
    QString styleName() const;

private:
    QString open(int index);
    QString openStrikes();

    std::shared_ptr<const QByteArray> bytes;
    int faceIndex = 0;
    std::shared_ptr<const QByteArray> drawing;
    int drawingFaceIndex = 0;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    int unitsPerEm = 1000;
    int positionUnitsPerEm = 1000; // what HarfBuzz gives an em in its positions
    int strikePixels = 0;
    QString postScriptName;
    QString problemText;
};

// The faces one printed document draws with, each file read once: a file that changes
// after its first use changes nothing the document draws.
class PrintFaces {
public:
    std::shared_ptr<PrintFace> face(const QString& path, int index);
    // Lets go of the faces, keeping the files' bytes: a face asked for again is made anew
    // from the same bytes.
    void dropFaces();
    void clear();

private:
    QHash<QString, std::shared_ptr<const QByteArray>> files;
    QHash<QString, std::shared_ptr<PrintFace>> faces;
};

// The one FreeType library of the print faces, never let go of: a canvas's drawing
// library may hold a face (cairo in its caches of scaled fonts) after the canvas is gone.
FT_Library printFaceLibrary();
