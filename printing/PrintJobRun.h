#pragma once
#include <QString>
#include <functional>

class TfrmMain;

// Runs the steps of a print job from either page with the progress dialog shown.
// Only one job runs at a time: a job asked for while another runs is not started, and
// the print commands are off until the job ends, however it ends. A platform error
// discards the open page, closes the dialog and is shown.
void runPrintJob(TfrmMain& form, int fontsSelected, const std::function<void()>& steps);
