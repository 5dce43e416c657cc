// TfrmPrinting, the modeless print progress dialog with its counts and Cancel button.
#pragma once
#include <QDialog>

class DesignLayout;
class QLabel;
class QPushButton;

// The print progress dialog, shown modeless while a job runs; the window given as
// parent owns it and deletes it with itself.
class TfrmPrinting : public QDialog {
    Q_OBJECT
public:
    TfrmPrinting(QWidget* parent, const DesignLayout& layout);
    QLabel* lblSelected = nullptr;
    QLabel* lblPrinted = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Set by Cancel; the running job stops after the font it is printing.
    bool PrintCancelled = false;
    void cmdCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
};
