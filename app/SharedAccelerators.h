// Resolves an accelerator that several controls of a paged window share.
#pragma once
#include <QObject>

class QTabWidget;
class QWidget;

// Watches the shortcut events of one window whose pages sit in a tab widget. An
// accelerator that an enabled, showing control of the current page carries goes to that
// control, before a page tab or the menu; when several controls of the page carry it,
// each press moves the focus to the next of them without acting. An accelerator that
// no control of the page carries is left to the tab bar and the menu.
class SharedAccelerators : public QObject {
public:
    SharedAccelerators(QTabWidget* pages, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget* pages;
};

// The controls of a page that answer an accelerator, in creation order.
QList<QWidget*> acceleratorControls(QWidget* page, const QKeySequence& key);
