#pragma once
#include "platform/SpecialFolders.h"

// The XDG folders of the user, without a trailing slash.
class LinuxSpecialFolders : public SpecialFolders {
public:
    QString userFontsFolder() override;
    QString documentsFolder() override;
};
