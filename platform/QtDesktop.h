// Opening files and folders through QDesktopServices.
#pragma once
#include "platform/Desktop.h"

class QtDesktop : public Desktop {
public:
    bool openLocalFile(const QString& path) override;
    bool moveToTrash(const QString& path) override;
};
