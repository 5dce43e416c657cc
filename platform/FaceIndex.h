// FaceIndex, what the index knows of every installed face: languages, class, format, variation, place.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

enum class FaceClass : quint8 { Unknown, Serif, SansSerif, SlabSerif, Monospace, Script, Display, Symbol };
inline constexpr int kFaceClassCount = 8;

enum class FaceFormat : quint8 { Other, TrueType, OpenTypeCff, Type1, Bitmap };
inline constexpr int kFaceFormatCount = 5;

// How much of a language's characters (fontconfig's orthography of it) a face maps.
struct LanguageShare {
    QString tag; // fontconfig's language tag: "el", "zh-tw"
    int percent = 0;
    bool operator==(const LanguageShare&) const = default;
};

struct IndexedFace {
    QString file;
    int index = 0; // the face in its file, with the named instance in the high half
    QStringList families;
    // The languages the face covers at least half of, the most covered first.
    std::vector<LanguageShare> languages;
    FaceClass faceClass = FaceClass::Unknown;
    FaceFormat format = FaceFormat::Other;
    bool variable = false;
    bool userInstalled = false;
    // The face's own sample text (naming-table name ID 19); empty when it has none.
    QString sampleText;
    bool operator==(const IndexedFace&) const = default;
};

// What the font service tells of a face before its file is read.
struct FaceFacts {
    QString file;
    int index = 0;
    QStringList families;
    FaceFormat format = FaceFormat::Other;
    bool monoSpacing = false; // fontconfig's spacing is mono or charcell
    bool variable = false;
    bool userInstalled = false;
    // Works out the face's language coverage when asked: only faces not in the cache ask.
    std::function<std::vector<LanguageShare>()> languages;
};

// Where the index's facts come from, and where it and the user's choices are kept.
class FaceIndexSource {
public:
    virtual ~FaceIndexSource() = default;
    // Every installed face, in no particular order.
    virtual std::vector<FaceFacts> installedFaceFacts() = 0;
    // The same faces handed over a batch at a time as they are read, so that work on the
    // first may begin before the last are read; all at once unless the source does better.
    virtual void listInstalledFaces(const std::function<void(std::vector<FaceFacts>)>& take)
    {
        take(installedFaceFacts());
    }
    // The index's cache, per user.
    virtual QString cacheFile() = 0;
    // The user's collections and class choices.
    virtual QString collectionsFile() = 0;
};
