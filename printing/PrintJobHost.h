// PrintJobHost, what a print job needs of the window that runs it: services, progress, dialogs and errors.
#pragma once
#include <QString>

class PrintJobState;
class QWidget;
class TfrmPrinting;
struct Platform;

// The window a print job runs from. Jobs reach nothing else of it, so a job runs the
// same under any window, or under none in a test.
class PrintJobHost {
public:
    virtual ~PrintJobHost() = default;
    virtual Platform& services() = 0;
    // Whether a job runs: the commands that would start another are off meanwhile.
    virtual PrintJobState& jobState() = 0;
    // The progress dialog with its counts; its Cancel asks the running job to stop.
    virtual TfrmPrinting& progress() = 0;
    // What the job's own windows (the print preview) open over.
    virtual QWidget* dialogParent() = 0;
    // Where the answer "Don't show again" to the printed-file message is kept.
    virtual QString settingsPath() const = 0;
    virtual void showError(const QString& message) = 0;
};
