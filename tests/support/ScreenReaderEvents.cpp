// Accessibility switched on under offscreen, and its events recorded.
#include "ScreenReaderEvents.h"

// Qt's private platform classes, declared as far as they are used here: they have no
// public header.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace {
// The update handler is a bare function pointer with no room for context, so the events sit in one
// static list. Every recorder object shares it, which means two alive at once would clear each
// other's events.
QList<ScreenReaderEvent>& recorded()
{
    static QList<ScreenReaderEvent> events;
    return events;
}

void record(QAccessibleEvent* event)
{
    // The name and role are copied out now, because the interface may be gone or renamed by the
    // time a test looks.
    QAccessibleInterface* about = event->accessibleInterface();
    recorded().append({event->type(), event->object(), event->child(),
                       about ? about->text(QAccessible::Name) : QString(),
                       about ? about->role() : QAccessible::NoRole});
}

void setPlatformAccessibility(bool on)
{
    QGuiApplicationPrivate::platform_integration->accessibility()->setActive(on);
}
}

ScreenReaderEvents::ScreenReaderEvents()
{
    recorded().clear();
    QAccessible::installUpdateHandler(&record);
    // Switched on last, so the list is empty and the handler in place before the platform starts
    // reporting.
    setPlatformAccessibility(true);
}

ScreenReaderEvents::~ScreenReaderEvents()
{
    setPlatformAccessibility(false);
    // A null handler gives updates back to Qt's own handling.
    QAccessible::installUpdateHandler(nullptr);
    recorded().clear();
}

const QList<ScreenReaderEvent>& ScreenReaderEvents::all() const
{
    return recorded();
}

void ScreenReaderEvents::clear()
{
    recorded().clear();
}

QStringList ScreenReaderEvents::focusedChildren(const QObject* object) const
{
    QStringList names;
    // An event about the object itself carries child -1, so the test for 0 or more leaves out the
    // focus landing on the grid or table as a whole.
    for (const ScreenReaderEvent& e : recorded())
        if (e.type == QAccessible::Focus && e.object == object && e.child >= 0)
            names << e.name;
    return names;
}

QStringList ScreenReaderEvents::notifications() const
{
    QStringList names;
    for (const ScreenReaderEvent& e : recorded())
        if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
            names << e.name;
    return names;
}
