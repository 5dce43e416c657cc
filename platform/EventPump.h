// Letting events through from inside long loops, and the busy cursor around them.
#pragma once
#include <QtGlobal>

// The event loop as long loops see it, and the hourglass around long work.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Handles all pending events, then returns.
    virtual void processMessages() = 0;
    // For a loop over many short steps: handles pending events only when interval
    // milliseconds have passed since events were last handled here, as handling them
    // after every step would cost more than the steps.
    virtual void processMessagesAtMostEvery(int intervalMs)
    {
        Q_UNUSED(intervalMs);
        processMessages();
    }
    virtual void beginBusyCursor() = 0;
    virtual void endBusyCursor() = 0;
};
