// The event pump over QCoreApplication::processEvents and Qt's override cursor.
#pragma once
#include "platform/EventPump.h"
#include <QElapsedTimer>

class QtEventPump : public EventPump {
public:
    void processMessages() override;
    void processMessagesAtMostEvery(int intervalMs) override;
    void beginBusyCursor() override;
    void endBusyCursor() override;

private:
    QElapsedTimer sinceProcessed; // since events were last handled
};
