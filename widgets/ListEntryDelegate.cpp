// A list entry drawn by the style without its text, then the text from a layout made once.
#include "widgets/ListEntryDelegate.h"
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
#include <algorithm>

namespace {
// Bounds on what is kept: a few fonts (the list's, a switched-off entry's italic), and
// more texts than any font list holds before the whole store is made again.
constexpr size_t kKeptFonts = 4;
constexpr qsizetype kKeptTexts = 20000;

bool isPlain(const QStyleOptionViewItem& option)
{
    return option.features == QStyleOptionViewItem::HasDisplay && option.direction == Qt::LeftToRight &&
           option.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) && !option.text.contains(QChar('\n')) &&
           !(option.state & QStyle::State_Editing);
}
}

const QStaticText& ListEntryDelegate::laidOut(const QString& text, const QFont& font) const
{
    auto same = std::find_if(kept.begin(), kept.end(), [&](const FontTexts& f) { return f.font == font; });
    if (same == kept.end()) {
        if (kept.size() == kKeptFonts)
            kept.clear();
        kept.push_back({font, {}});
        same = kept.end() - 1;
    }
    if (const auto found = same->texts.constFind(text); found != same->texts.cend())
        return *found;
    if (same->texts.size() >= kKeptTexts)
        same->texts.clear();
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    // The style lays an entry out left to right whatever its first letter; so does this.
    QTextOption direction;
    direction.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(direction);
    layout.prepare(QTransform(), font);
    return *same->texts.insert(text, layout);
}

void ListEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem entry = option;
    initStyleOption(&entry, index);
    const QWidget* widget = entry.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!isPlain(entry)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = entry.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& text = laidOut(entry.text, entry.font);
    if (text.size().width() > textRect.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QPalette::ColorGroup group = entry.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(entry.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QColor ink =
        entry.palette.color(group, entry.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    // Without its text the style draws the rest of the entry as it would with it; the
    // focus frame goes over the text, as the style draws it.
    entry.text.clear();
    const bool focused = entry.state & QStyle::State_HasFocus;
    entry.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &entry, painter, widget);
    const QRect placed =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, text.size().toSize(), textRect);
    painter->save();
    painter->setPen(ink);
    painter->setFont(entry.font);
    painter->drawStaticText(placed.topLeft(), text);
    painter->restore();
    if (focused)
        drawFocus(painter, entry, *style);
}

void ListEntryDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& entry, const QStyle& style)
{
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(entry);
    frame.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    frame.rect = style.subElementRect(QStyle::SE_ItemViewItemFocusRect, &entry, entry.widget);
    const QPalette::ColorGroup group = entry.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    frame.backgroundColor =
        entry.palette.color(group, entry.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    style.drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, entry.widget);
}
