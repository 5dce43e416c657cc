// The extended-selection list box the font lists are built on.
#pragma once
#include <QListWidget>

// A list box with extended selection whose click event runs once for every change
// that the user makes to the focus or the selection (a Ctrl+click that only deselects
// the focused entry included). Changes the program makes while the box's signals are
// blocked raise nothing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    // Replaces the entries with the names, sorted ignoring letter case; a name given
    // twice is listed twice.
    void setSortedItems(QStringList names);
    // Refills the box as setSortedItems does, keeping the current entry, the selected
    // entries and the scroll position where the new names still hold the current entry;
    // false (and nothing selected) when they do not.
    bool refillKeepingChoice(QStringList names);
    // Index at which a name belongs in the sorted order, ignoring letter case.
    int sortedInsertIndex(const QString& name) const;
    int focusedIndex() const { return currentRow(); }
    int selectedCount() const { return selectedItems().size(); }

signals:
    void clickedByUser();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static void sortCaseBlind(QStringList& names);
    void replaceEntries(const QStringList& names);
    void scheduleClick();
    bool clickPending = false;
};
