// TfrmSplash, the start-up picture shown until the main window first appears.
#pragma once
#include <QWidget>

class QFrame;
class QLabel;

// The picture shown while the program starts.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(double pixelsPerInch);
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
};
