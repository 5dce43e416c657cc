// One coalesced click per user change of focus or selection, case-blind sorting, and focus on an empty list.
#include "widgets/ListBox.h"
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <algorithm>

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::scheduleClick);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::scheduleClick);
}

void ListBox::scheduleClick()
{
    if (clickPending)
        return;
    clickPending = true;
    QTimer::singleShot(0, this, [this] {
        clickPending = false;
        emit clickedByUser();
    });
}

void ListBox::setSortedItems(QStringList names)
{
    const auto before = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    // The font services list families sorted already: one pass tells, where a sort of
    // thousands of names would compare each a dozen times.
    if (!std::is_sorted(names.cbegin(), names.cend(), before))
        std::stable_sort(names.begin(), names.end(), before);
    clear();
    addItems(names);
}

bool ListBox::refillKeepingChoice(QStringList names)
{
    const QString current = currentItem() ? currentItem()->text() : QString();
    QSet<QString> selected;
    for (const QListWidgetItem* entry : selectedItems())
        selected.insert(entry->text());
    const int scrolled = verticalScrollBar()->value();
    setSortedItems(std::move(names));
    QListWidgetItem* again = nullptr;
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        if (!again && !current.isEmpty() && entry->text() == current)
            again = entry;
        if (selected.contains(entry->text()))
            entry->setSelected(true);
    }
    if (!again) {
        clearSelection();
        return false;
    }
    setCurrentItem(again, QItemSelectionModel::NoUpdate);
    // The range follows the new entries only once they are laid out.
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    return true;
}

int ListBox::sortedInsertIndex(const QString& name) const
{
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(item(mid)->text(), name, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void ListBox::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    // With no current entry the view draws no focus; an empty list shows it round its
    // whole area, so the keyboard user sees where the focus went.
    if (!hasFocus() || currentIndex().isValid())
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Base);
    option.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}
