// TFontData, the family, file and collection index that travel with each preview entry.
#pragma once
#include <QMetaType>
#include <QString>

// What a preview entry carries besides its full name: the family name from the
// font's naming table, the font file's name without its folder and, for a face of a
// collection file, its index in the collection (0 otherwise). Entries copy it as they
// move between lists, so it lives as long as any list holds the entry.
struct TFontData {
    QString FamilyName;
    QString FileName;
    int FaceIndex = 0;
    bool operator==(const TFontData&) const = default;
};
Q_DECLARE_METATYPE(TFontData)
