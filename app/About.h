// TfrmAbout, the About box opened from the Help menu.
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(double pixelsPerInch, QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdOK = nullptr;
    void cmdOKClick();

protected:
    // Centred on the screen, not over the main window as dialogs are by default.
    void showEvent(QShowEvent* event) override;
};
