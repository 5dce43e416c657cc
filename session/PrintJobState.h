// PrintJobState, whether a print job runs: the commands that would start another are off meanwhile.
#pragma once
#include <QObject>

class PrintJobState : public QObject {
    Q_OBJECT
public:
    bool running() const { return jobRunning; }
    void setRunning(bool running)
    {
        jobRunning = running;
        emit runningChanged(running);
    }

signals:
    void runningChanged(bool running);

private:
    bool jobRunning = false;
};
