// The find bar: its text box, its result line, and the keys that go to the next and previous family.
#include "catalogue/FindBar.h"
#include "widgets/ListBox.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

// Turns typed text and key presses into moves of a list's current row. Typing, Return in the box
// and F3 in the parent all end in one search, which takes a start row and a direction, asks the
// name finder for a row, and makes that row current and visible. The finder works on its own copy
// of the row texts, so changes in the list's model mark the copy stale and the next search
// rebuilds it. The bar starts hidden and appears when it is opened.
FindBar::FindBar(ListBox* list_, QWidget* parent) : QFrame(parent), list(list_)
{
    setObjectName("findBar");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto* caption = new QLabel(tr("Find:"), this);
    caption->setObjectName("lblFind");
    edtFind = new QLineEdit(this);
    edtFind->setObjectName("edtFind");
    edtFind->setAccessibleName(tr("Find a family"));
    caption->setBuddy(edtFind);
    lblFindResult = new MessageLabel(this);
    lblFindResult->setObjectName("lblFindResult");
    row->addWidget(caption);
    row->addWidget(edtFind, 1);
    row->addWidget(lblFindResult);
    // The filter sees Return and Escape before the text box does.
    edtFind->installEventFilter(this);
    connect(edtFind, &QLineEdit::textEdited, this, &FindBar::textTyped);
    // F3 goes on finding from the list as well as from the bar, while the bar is open.
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), parent, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    auto* previous =
        new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), parent, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // Both shortcuts belong to the parent and still fire while the bar is hidden, so each handler
    // tests for that.
    connect(next, &QShortcut::activated, this, [this] {
        if (isVisible())
            findNext();
    });
    connect(previous, &QShortcut::activated, this, [this] {
        if (isVisible())
            findPrevious();
    });
    // The names are folded again only after the list changed, not at every key.
    QAbstractItemModel* model = list->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, [this] { namesStale = true; });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { namesStale = true; });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { namesStale = true; });
    hide();
}

// QRect::bottom() is the last row inside the area, hence the + 1. For an area from 0 to 399 and a
// bar 30 high, the top is 399 + 1 - 30 = 370.
void FindBar::placeOver(const QRect& listArea)
{
    const int height = sizeHint().height();
    setGeometry(listArea.left(), listArea.bottom() + 1 - height, listArea.width(), height);
}

void FindBar::open()
{
    show();
    raise();
    edtFind->selectAll();
    edtFind->setFocus(Qt::ShortcutFocusReason);
}

void FindBar::closeBar()
{
    hide();
    lblFindResult->showMessage(QString());
    list->setFocus(Qt::OtherFocusReason);
}

// With no current row (-1) the search starts at row 0. On the last row the start equals the count,
// so the finder must accept a start outside the list.
void FindBar::findNext()
{
    findFrom(list->currentRow() + 1, FindDirection::Forward);
}

// The start is -1 from row 0, and -2 when no row is current.
void FindBar::findPrevious()
{
    findFrom(list->currentRow() - 1, FindDirection::Backward);
}

void FindBar::textTyped()
{
    // The current entry stays while it still holds the longer text.
    findFrom(qMax(list->currentRow(), 0), FindDirection::Forward);
}

// Names are collected in row order, so an index from the finder is also a row of the list.
void FindBar::refreshNames()
{
    if (!namesStale)
        return;
    QStringList names;
    names.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    finder.setNames(names);
    namesStale = false;
}

// An empty text or a failed search changes only the message; the current row stays.
void FindBar::findFrom(int start, FindDirection direction)
{
    const QString text = edtFind->text();
    if (text.isEmpty()) {
        lblFindResult->showMessage(QString());
        return;
    }
    refreshNames();
    const int found = finder.find(text, start, direction);
    if (found < 0) {
        lblFindResult->showMessage(tr("No family holds \"%1\"").arg(text));
        return;
    }
    lblFindResult->showMessage(QString());
    // ClearAndSelect reduces a multiple selection to the found row. When that row is already
    // current, the selection is left alone.
    if (found != list->currentRow())
        list->setCurrentRow(found, QItemSelectionModel::ClearAndSelect);
    QListWidgetItem* item = list->item(found);
    // The entry is kept clear of the bar, which covers the bottom of the list.
    const QRect shown = list->viewport()->rect().adjusted(0, 0, 0, -height());
    // The whole row must be in view: with a viewport 400 high and a bar of 30, a row from 360 to
    // 379 is scrolled to the centre.
    if (!shown.contains(list->visualItemRect(item)))
        list->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtFind && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            closeBar();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
