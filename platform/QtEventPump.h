#pragma once
#include "platform/EventPump.h"

class QtEventPump : public EventPump {
public:
    void processMessages() override;
    void beginBusyCursor() override;
    void endBusyCursor() override;
};
