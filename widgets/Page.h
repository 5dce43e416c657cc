// Page, what the frame knows of a page: its tab, and when it is entered, left, given its settings and closed.
#pragma once
#include <QObject>

class QWidget;

// A page builds its controls on its tab, owns them and handles them. The frame tells it
// when the user enters and leaves it, when the settings file has been read (at once for
// a page made after that), and when the window closes.
class Page : public QObject {
    Q_OBJECT
public:
    explicit Page(QWidget* pageTab);
    QWidget* tab() const { return pageTab; }
    virtual void entered() {}
    virtual void leaving() {}
    virtual void settingsLoaded() {}
    virtual void closing() {}

private:
    QWidget* pageTab;
};
