// The event sent to every top-level window after a font is added or removed.
#pragma once
#include <QEvent>

// The notice every top-level window gets when the set of fonts changed.
class FontChangeEvent : public QEvent {
public:
    static QEvent::Type eventType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    FontChangeEvent() : QEvent(eventType()) {}
};
