// SampleStyle, the Main page sample's size, bold and italic, which other pages draw with too.
#pragma once
#include <QObject>

// The Main page writes it as its Size box and style boxes change; the others read it.
class SampleStyle : public QObject {
    Q_OBJECT
public:
    int pointSize = 12;
    bool bold = false;
    bool italic = false;

    void set(int size, bool isBold, bool isItalic)
    {
        pointSize = size;
        bold = isBold;
        italic = isItalic;
        emit changed();
    }

signals:
    void changed();
};
