// The special folders as a service: the user's fonts and documents, and the settings file's place.
#pragma once
#include <QDir>
#include <QString>

class SpecialFolders {
public:
    virtual ~SpecialFolders() = default;
    // The folder of fonts installed for this user, which fontconfig scans.
    virtual QString userFontsFolder() = 0;
    virtual QString documentsFolder() = 0;
    // The user's home folder, where the user's own fonts may lie outside the fonts folder.
    virtual QString homeFolder() { return QDir::homePath(); }
    // Where the settings file is kept: beside the program (`appDir` + "GLYPHARA.INI")
    // when the program's folder can be written, else in the user's configuration folder.
    // A user's own file that is missing is first made as a copy of a readable file
    // beside the program, the site defaults.
    virtual QString settingsFile(const QString& appDir) = 0;
};
