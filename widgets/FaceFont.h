// The font a sample shows in: one face at a point size, with no glyphs borrowed from other fonts.
#pragma once
#include <QFont>
#include <QStringList>

// A font that shows the face's own glyphs only: a specimen never borrows another
// font's glyph for a character its face lacks.
inline QFont faceFont(const QString& name, int pointSize, bool bold, bool italic)
{
    QFont font(name);
    font.setFamilies(QStringList{name});
    font.setPointSize(qMax(1, pointSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
