// Changes one property of a widget's font (face, bold, italic, size) and keeps the rest.
#pragma once
#include <QFont>
#include <QStringList>
#include <QWidget>

// Changes one property of a widget's font and keeps the others.

// The face's own glyphs only: a missing glyph shows as missing, not borrowed.
inline void setFontFace(QWidget* widget, const QString& face)
{
    QFont f = widget->font();
    f.setFamilies(QStringList{face});
    f.setStyleStrategy(QFont::NoFontMerging);
    widget->setFont(f);
}

inline void setFontBold(QWidget* widget, bool bold)
{
    QFont f = widget->font();
    f.setBold(bold);
    widget->setFont(f);
}

inline void setFontItalic(QWidget* widget, bool italic)
{
    QFont f = widget->font();
    f.setItalic(italic);
    widget->setFont(f);
}

// A title's font: bold, at a height in pixels.
inline void setBoldPixelFont(QWidget* widget, int pixels)
{
    QFont f = widget->font();
    f.setPixelSize(pixels);
    f.setBold(true);
    widget->setFont(f);
}

inline void setFontPointSize(QWidget* widget, int points)
{
    QFont f = widget->font();
    f.setPointSize(qMax(1, points));
    widget->setFont(f);
}
