#pragma once
#include <QString>

class SpecialFolders {
public:
    virtual ~SpecialFolders() = default;
    // The folder of fonts installed for this user, which fontconfig scans.
    virtual QString userFontsFolder() = 0;
    virtual QString documentsFolder() = 0;
};
