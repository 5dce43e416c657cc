#pragma once

// The event loop as long loops see it, and the hourglass around long work.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Handles all pending events, then returns.
    virtual void processMessages() = 0;
    virtual void beginBusyCursor() = 0;
    virtual void endBusyCursor() = 0;
};
