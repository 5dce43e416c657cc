#pragma once
#include <QString>

// What a preview entry carries besides its full name: the family name from the
// font's naming table and the font file's name without its folder.
struct TFontData {
    QString FamilyName;
    QString FileName;

    bool operator==(const TFontData&) const = default;
};
