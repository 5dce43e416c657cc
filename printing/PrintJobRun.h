// The one way a print job runs from either page, with its progress dialog and an optional preview.
#pragma once
#include <QString>
#include <functional>

class PrintJobHost;

// Runs the steps of a print job from either page with the progress dialog shown, as one
// printer job named title. Only one job runs at a time: a job asked for while another
// runs is not started, and the print commands are off until the job ends, however it
// ends. A platform error discards the open page, closes the dialog and is shown, with
// where the pages finished before it went. With preview, the pages are shown on screen
// when the steps are done and printed only if the user chooses Print there.
void runPrintJob(PrintJobHost& host, int fontsSelected, const QString& title, bool preview,
                 const std::function<void()>& steps);
