// The accessibility events a screen reader would be sent, recorded for the tests.
#pragma once
#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

struct ScreenReaderEvent {
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name; // of the child the event is about, else of the object
    QAccessible::Role role;
};

// While it lives, accessibility is on and every event is recorded instead of reaching
// the platform. Qt sends events only while its platform says a screen reader listens,
// which under offscreen none does: the platform's accessibility is switched on here as
// Qt's own tests do, through Qt's private platform classes.
class ScreenReaderEvents {
public:
    ScreenReaderEvents();
    ~ScreenReaderEvents();
    ScreenReaderEvents(const ScreenReaderEvents&) = delete;
    ScreenReaderEvents& operator=(const ScreenReaderEvents&) = delete;
    const QList<ScreenReaderEvent>& all() const;
    void clear();
    // The names of the children of `object` given the focus, in order.
    QStringList focusedChildren(const QObject* object) const;
    // What notifications were shown, as a screen reader speaks them, in order.
    QStringList notifications() const;
};
