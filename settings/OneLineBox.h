// A one-line text box that holds no line breaks.
#pragma once
#include <QLineEdit>

// A line break that arrives by paste, drop or the program becomes a blank, as one-line
// boxes on the desktop do (CR LF makes one blank): a value is one line of the settings file.
class OneLineBox : public QLineEdit {
    Q_OBJECT
public:
    explicit OneLineBox(QWidget* parent = nullptr);

private:
    void joinLines();
};
