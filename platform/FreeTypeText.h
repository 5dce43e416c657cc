// Lines of text drawn with FreeType straight from a face's file, as Qt draws them on screen.
#pragma once
#include "platform/TextRaster.h"
#include <QByteArray>
#include <QCache>
#include <QList>
#include <QString>
#include <optional>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

// Qt finds the rendering settings of every face it loads with a fontconfig match, which
// costs milliseconds per face with thousands installed. This draws the same pixels from
// the face's file, in greyscale: the line split into runs by direction and script,
// shaped by HarfBuzz with the face's design advances, then light hinting, quarter-pixel
// positions, and outlines above 64 pixels, as Qt's raster engine does. Only plain
// TrueType outline faces are drawn (no embedded bitmaps, colour or variations), only
// lines of glyphs alone (no tabs or control characters), and only once a face has been
// seen to draw exactly as Qt draws it with this run's settings; anything else is left to Qt.
class FreeTypeText {
public:
    FreeTypeText();
    ~FreeTypeText();
    FreeTypeText(const FreeTypeText&) = delete;
    FreeTypeText& operator=(const FreeTypeText&) = delete;

    // The text in face `index` of the file at a size in pixels; nothing when that face
    // is not drawn here.
    std::optional<TextRaster> line(const QByteArray& path, int index, int pixelSize, const QString& text);
    // Forgets every face and line: files may have changed.
    void clear();

private:
    struct OpenFace {
        QByteArray path;
        int index = 0;
        FT_FaceRec_* face = nullptr; // null: the face is not drawn here
        hb_font_t* shaper = nullptr;
    };
    OpenFace& open(const QByteArray& path, int index);
    static void close(OpenFace& face);
    std::optional<bool> agreesWithQt(const OpenFace& face);

    FT_LibraryRec_* library = nullptr;
    QList<OpenFace> faces;                // most recently used first, a bounded number
    QCache<QByteArray, TextRaster> lines; // by face, size and text; its cost in bytes
    std::optional<bool> sameAsQt;         // unknown until a face has been compared
    // Faces whose names Qt draws with another face cannot be compared; after this many
    // the file faces are left to Qt.
    int comparisonsLeft = 8;
};
