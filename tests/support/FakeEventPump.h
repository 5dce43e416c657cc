// An event pump that counts its pumps and acts as the user at a chosen one.
#pragma once
#include "platform/EventPump.h"
#include <QCoreApplication>
#include <QMap>
#include <functional>

// Counts pumps and runs a scripted action at the Nth one (from 1), as a user would act
// while a long loop lets events through.
class FakeEventPump : public EventPump {
public:
    int pumps = 0;
    int busyDepth = 0;
    int busyBegins = 0;
    QMap<int, std::function<void()>> actions;

    void processMessages() override
    {
        ++pumps;
        if (auto action = actions.take(pumps))
            action();
        QCoreApplication::processEvents();
    }
    void beginBusyCursor() override
    {
        ++busyDepth;
        ++busyBegins;
    }
    void endBusyCursor() override { --busyDepth; }
};
