// Opening files and folders in the desktop's own programs.
#pragma once
#include <QString>

class Desktop {
public:
    virtual ~Desktop() = default;
    // A file in the program the desktop opens its kind with, a folder in the file manager;
    // false when nothing could be started for it.
    virtual bool openLocalFile(const QString& path) = 0;
    // Moves a file to the desktop's trash, from where it can be restored; false when it
    // could not be moved.
    virtual bool moveToTrash(const QString& path) = 0;
};
