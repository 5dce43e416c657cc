// ListEntryDelegate, the drawing of a list's plain entries with their text laid out once.
#pragma once
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <vector>

// Draws each entry as the style does, but keeps every entry's text laid out: the style
// lays out and shapes the text of each visible entry twice at every paint, which at
// thousands of fonts is most of what a refill or a key in the font list costs. An entry
// the layout kept cannot stand for (a check box, an icon, several lines, a text wider
// than its row, which the style elides) is left to the style.
class ListEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static void drawFocus(QPainter* painter, const QStyleOptionViewItem& entry, const QStyle& style);
    const QStaticText& laidOut(const QString& text, const QFont& font) const;
    struct FontTexts {
        QFont font;
        QHash<QString, QStaticText> texts;
    };
    mutable std::vector<FontTexts> kept;
};
