// FindBar, the find-as-you-type bar over the Main page's font list.
#pragma once
#include "catalogue/FamilyFind.h"
#include "platform/MessageLabel.h"
#include <QFrame>

class ListBox;
class QLineEdit;

// A bar over the bottom of a list: typing moves the list's current entry to the next
// family whose name holds the text (from the current entry on); Enter and F3 go to the
// next such family, Shift+F3 to the one before; Escape closes the bar and leaves the
// current entry where the finding put it. A text no family holds is said so in the bar.
class FindBar : public QFrame {
    Q_OBJECT
public:
    FindBar(ListBox* list, QWidget* parent);

    QLineEdit* edtFind = nullptr;
    MessageLabel* lblFindResult = nullptr;

    // Shown with its text selected and focused, so typing replaces the last search.
    void open();
    void closeBar();
    void findNext();
    void findPrevious();
    // Placed over the bottom of the list's area, as wide as it.
    void placeOver(const QRect& listArea);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textTyped();
    // Moves the current entry to the family found from `start`; says when there is none.
    void findFrom(int start, FindDirection direction);
    void refreshNames();
    ListBox* list;
    FamilyFinder finder;
    bool namesStale = true;
};
