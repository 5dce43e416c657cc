// Places, the folders and files the program found at start: its own folder, the settings file, the fonts folder.
#pragma once
#include <QString>

struct Places {
    // The program's folder, with a trailing "/".
    QString AppDir;
    // The settings file, placed once at start by the special folders.
    QString SettingsFile;
    // The user's fonts folder, with a trailing "/".
    QString FontsDir;
    // Where installed fonts are registered.
    QString FontsRegistryKey;
};
