// Drives as the mounted volumes Qt's storage info lists.
#pragma once
#include "platform/Volumes.h"

class StorageVolumes : public Volumes {
public:
    QStringList drives() override;
    QString currentDrive() override;
    bool isReadable(const QString& drive) override;
};
