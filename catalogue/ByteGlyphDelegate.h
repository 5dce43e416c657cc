// The Font Map's cell delegate, which shows byte codes as the current face's glyphs.
#pragma once
#include <QStyledItemDelegate>

// Shows a cell holding a byte-code character as the glyph the grid's face has for
// that byte: a symbol face keeps its glyphs at U+F000 + code.
class ByteGlyphDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setSymbolFace(bool symbol) { symbolFace = symbol; }
    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    bool symbolFace = false;
};
