// Drives as a service: the mounted volumes and the one holding the working folder.
#pragma once
#include <QString>
#include <QStringList>

// Mounted volumes stand for drives: a drive is named by its root path.
class Volumes {
public:
    virtual ~Volumes() = default;
    virtual QStringList drives() = 0;
    // The volume that holds the current working directory.
    virtual QString currentDrive() = 0;
    virtual bool isReadable(const QString& drive) = 0;
};
