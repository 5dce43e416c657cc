// TfrmInstalling, the progress window of an installation, with its counts and Cancel.
#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class TfrmMain;

// The installation's progress window: how many fonts are selected and installed, and
// Cancel, which the installation loop reads after each font. Creating it makes it the
// main window's installation window; the window owns it and deletes it with itself.
class TfrmInstalling : public QWidget {
    Q_OBJECT
public:
    explicit TfrmInstalling(TfrmMain& main);
    QLabel* lblSelected = nullptr;
    QLabel* lblInstalled = nullptr;
    QPushButton* cmdCancel = nullptr;
    void cmdCancelClick();
    // Shows the window in the middle of the screen, without blocking the main window.
    void showCentred();

private:
    TfrmMain& main;
};
