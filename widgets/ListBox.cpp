// One coalesced click per user change of focus or selection, case-blind sorting, and focus on an empty list.
#include "widgets/ListBox.h"
#include "platform/CaseBlindOrder.h"
#include "platform/CaseBlindSort.h"
#include "widgets/ListEntryDelegate.h"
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
    setItemDelegate(new ListEntryDelegate(this));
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
    sortCaseBlind(names);
    clear();
    addItems(names);
}

void ListBox::sortCaseBlind(QStringList& names)
{
    // The font services list families sorted already: one pass tells, where a sort of
    // thousands of names would compare each a dozen times.
    if (!std::is_sorted(names.cbegin(), names.cend(), caseBlindLess))
        ::sortCaseBlind(names);
}

bool ListBox::refillKeepingChoice(QStringList names)
{
    const QString current = currentItem() ? currentItem()->text() : QString();
    QSet<QString> selected;
    for (const QListWidgetItem* entry : selectedItems())
        selected.insert(entry->text());
    const int scrolled = verticalScrollBar()->value();
    sortCaseBlind(names);
    replaceEntries(names);
    // The names are read from the list given, not back from the entries: at thousands of
    // entries each refill would otherwise read every entry's text twice.
    const qsizetype again = current.isEmpty() ? -1 : names.indexOf(current);
    if (again < 0)
        return false;
    if (!selected.isEmpty())
        for (qsizetype i = 0; i < names.size(); ++i)
            if (selected.contains(names[i]))
                item(int(i))->setSelected(true);
    setCurrentItem(item(int(again)), QItemSelectionModel::NoUpdate);
    // The range follows the new entries only once they are laid out.
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    return true;
}

void ListBox::replaceEntries(const QStringList& names)
{
    clearSelection();
    // From the front: the list gives up its first entries at no cost, where the model's
    // removal of a later range moves the rest of the list up once for every entry removed.
    if (const int surplus = count() - int(names.size()); surplus > 0)
        model()->removeRows(0, surplus);
    const int kept = count();
    // Entries are written over rather than deleted and made again, which at thousands of
    // fonts is most of a refill; written over, an entry keeps nothing of what was set on
    // it. The model hears of them all at once rather than one by one.
    for (int row = 0; row < kept; ++row)
        *item(row) = QListWidgetItem(names[row]);
    if (kept > 0)
        emit model()->dataChanged(model()->index(0, 0), model()->index(kept - 1, 0));
    addItems(names.mid(kept));
}

int ListBox::sortedInsertIndex(const QString& name) const
{
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (!caseBlindLess(name, item(mid)->text()))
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
