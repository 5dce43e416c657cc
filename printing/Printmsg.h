// TfrmPrinting, the modeless print progress dialog with its counts and Cancel button.
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class TfrmMain;

// The print progress dialog, shown modeless while a job runs. Creating it makes it
// the main window's progress dialog; the window owns it and deletes it with itself.
class TfrmPrinting : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrinting(TfrmMain& main);
    QLabel* lblSelected = nullptr;
    QLabel* lblPrinted = nullptr;
    QPushButton* cmdCancel = nullptr;
    void cmdCancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TfrmMain& main;
};
