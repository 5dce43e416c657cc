// The font service: installed families and faces, their metrics and coverage, and fonts added for this run.
#pragma once
#include "platform/TextRaster.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The room for a face or style name in the font enumeration, its end included: a name
// of kFaceNameSize characters or more does not fit.
inline constexpr qsizetype kFaceNameSize = 32;

// What the font-family enumeration reports for one face.
struct FaceMetrics {
    QByteArray styleName;      // the face's style name, at most kFaceNameSize bytes
    quint8 pitchAndFamily = 0; // TMPF_* bits
    quint8 charSet = 0;        // ANSI_CHARSET, SYMBOL_CHARSET, OEM_CHARSET

    // The face's kind in the words of fonts: TrueType outlines, other scalable outlines
    // (Type 1, CFF), a raster face, and glyphs kept at a symbol character set.
    bool hasTrueTypeOutlines() const;
    bool hasOtherOutlines() const;
    bool isRaster() const;
    bool hasSymbolCharset() const;
};

constexpr quint8 TMPF_VECTOR = 0x02;
constexpr quint8 TMPF_TRUETYPE = 0x04;
constexpr quint8 ANSI_CHARSET = 0;
constexpr quint8 SYMBOL_CHARSET = 2;
constexpr quint8 OEM_CHARSET = 255;

inline bool FaceMetrics::hasTrueTypeOutlines() const
{
    return pitchAndFamily & TMPF_TRUETYPE;
}
inline bool FaceMetrics::hasOtherOutlines() const
{
    return pitchAndFamily & TMPF_VECTOR;
}
inline bool FaceMetrics::isRaster() const
{
    return charSet == OEM_CHARSET;
}
inline bool FaceMetrics::hasSymbolCharset() const
{
    return charSet == SYMBOL_CHARSET;
}

// A face as a font asks for it: its family and its style within the family.
struct FaceName {
    QString family;
    QString style;
};

// One installed face of a family, for the family's details.
struct FaceDetails {
    QString style;
    QString file;
    int index = 0;      // the face's place in its file (a collection holds several)
    QString format;     // "TrueType", "CFF", "Type 1", "PCF", ...
    int characters = 0; // how many characters the face maps
    // False only where the font service knows the face has no variations: its file then
    // need not be opened to look for named instances.
    bool mayVary = true;
    bool operator==(const FaceDetails&) const = default;
};

// Called once per face; returning 0 stops the enumeration.
using FaceCallback = std::function<int(const FaceMetrics&)>;

class FontServices {
public:
    virtual ~FontServices() = default;
    // "Default" followed by every face name the screen offers, a name equal to the one
    // before it (ignoring case) left out.
    virtual QStringList screenFontNames() = 0;
    // Every installed family; the base of every printer's font list.
    virtual QStringList installedFamilies() = 0;
    virtual void enumFontFamilies(const QString& family, const FaceCallback& callback) = 0;
    // The face whose full name (naming-table name ID 4) this is, the faces of added
    // files first, as a font may be asked for by its full name; nothing when none is.
    virtual std::optional<FaceName> faceOfFullName(const QString& fullName)
    {
        Q_UNUSED(fullName);
        return std::nullopt;
    }
    // The face at that index of a file added this run, named as the screen's fonts know it
    // (its first family and style); nothing when the file is not added or has no such face.
    virtual std::optional<FaceName> faceOfAddedFile(const QString& path, int index)
    {
        Q_UNUSED(path);
        Q_UNUSED(index);
        return std::nullopt;
    }
    // Every character the face that shows the family in this style maps, in code
    // order; nothing when the family has no face.
    virtual std::vector<char32_t> characterCoverage(const QString& family, bool bold, bool italic) = 0;
    // The text drawn in the family's face of that weight and slope straight from the
    // face's file, at a size in pixels, as the screen draws it: this skips Qt's font
    // matching, which costs milliseconds per face with thousands installed. Nothing when
    // the face cannot be drawn so; draw with a QFont.
    virtual std::optional<TextRaster> fileFaceText(const QString& family, bool bold, bool italic, int pixelSize,
                                                   const QString& text)
    {
        Q_UNUSED(family);
        Q_UNUSED(bold);
        Q_UNUSED(italic);
        Q_UNUSED(pixelSize);
        Q_UNUSED(text);
        return std::nullopt;
    }
    // The installed faces of the family in file and index order; none for a family
    // that is not installed (a printer's resident font, say).
    virtual QList<FaceDetails> installedFaceDetails(const QString& family)
    {
        Q_UNUSED(family);
        return {};
    }
    // Empty when the face at that index of the file is one the font list will read once
    // the file is installed; otherwise why not.
    virtual QString faceReadRefusal(const QString& path, int index)
    {
        Q_UNUSED(path);
        Q_UNUSED(index);
        return {};
    }
    // Counted per path: a file added twice stays usable until withdrawn twice.
    virtual int addFontResource(const QString& path) = 0;
    virtual int removeFontResource(const QString& path) = 0;
    virtual int additionCount(const QString& path) const = 0;
    // Tells every top-level window that the set of fonts changed.
    virtual void broadcastFontChange() = 0;
    // Makes fonts copied into the fonts folder visible to this process.
    virtual void refresh() = 0;
};
