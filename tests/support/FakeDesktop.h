// Records the files and folders the program asks the desktop to open.
#pragma once
#include "platform/Desktop.h"
#include <QStringList>

class FakeDesktop : public Desktop {
public:
    QStringList opened;
    bool succeed = true;
    bool openLocalFile(const QString& path) override
    {
        opened << path;
        return succeed;
    }
};
