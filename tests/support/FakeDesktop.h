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
    // Files moved to the trash; a path in refuseTrash stays where it is.
    QStringList trashed;
    QStringList refuseTrash;
    bool moveToTrash(const QString& path) override
    {
        if (refuseTrash.contains(path))
            return false;
        trashed << path;
        return true;
    }
};
