// The user's XDG fonts, documents and configuration folders, and where the settings file lives.
#pragma once
#include "platform/SpecialFolders.h"

// The XDG folders of the user, without a trailing slash.
class LinuxSpecialFolders : public SpecialFolders {
public:
    QString userFontsFolder() override;
    QString documentsFolder() override;
    // The user's file is $XDG_CONFIG_HOME/glyphara/GLYPHARA.INI.
    QString settingsFile(const QString& appDir) override;
};

// The user's own settings file in `configFolder` (made if missing), first filled with a
// copy of `siteFile` when it does not exist and `siteFile` can be read.
QString userSettingsFile(const QString& configFolder, const QString& siteFile);
