// TfrmInstalling, the progress window of an installation, with its counts and Cancel.
#pragma once
#include <QWidget>

class DesignLayout;
class QLabel;
class QPushButton;

// The installation's progress window: how many fonts are selected and installed, and
// Cancel, which the installation loop hears of after each font. It floats over its
// parent's window; the parent owns it.
class TfrmInstalling : public QWidget {
    Q_OBJECT
public:
    explicit TfrmInstalling(const DesignLayout& layout, QWidget* parent = nullptr);
    QLabel* lblSelected = nullptr;
    QLabel* lblInstalled = nullptr;
    QPushButton* cmdCancel = nullptr;
    void cmdCancelClick();
    // Shows the window in the middle of the screen, without blocking the main window.
    void showCentred();

signals:
    void cancelled();
};
