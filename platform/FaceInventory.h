// Every installed face with what tells copies of one font apart, and the copy a name gets.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One face as the font list holds it.
struct InstalledFace {
    QString file;
    int index = 0; // FreeType's: face | (named instance + 1) << 16
    QString family;
    QString style;
    QString postscriptName;
    QString format;        // "TrueType", "CFF", "Type 1", ...
    int fontRevision = 0;  // head.fontRevision, 16.16 fixed point
    bool variable = false; // the variable font as a whole rather than one of its instances
    bool operator==(const InstalledFace&) const = default;
};

// A face named by its file and index.
struct FileFace {
    QString file;
    int index = 0;
    bool operator==(const FileFace&) const = default;
};

class FaceInventory {
public:
    virtual ~FaceInventory() = default;
    // Every face the font list holds, in file and index order.
    virtual std::vector<InstalledFace> installedFaces() = 0;
    // The face a program asking for this family and style is given.
    virtual std::optional<FileFace> pickedFace(const QString& family, const QString& style) = 0;
    // The folders the font list is made from, as the configuration names them.
    virtual QStringList fontFolders() = 0;
};
