// Opening files and folders through QDesktopServices, once the desktop names a program for them; the trash.
#pragma once
#include "platform/Desktop.h"
#include <QString>
#include <optional>

class QtDesktop : public Desktop {
public:
    // False, without trying, when the desktop's MIME settings name no program for the
    // path's kind: the desktop's opener would fail without a word.
    bool openLocalFile(const QString& path) override;
    bool moveToTrash(const QString& path) override;
};

// The desktop entry that opens the kind of file (or a folder) at the path, as xdg-mime
// answers; empty when it names none. Nullopt when xdg-mime is not there to ask.
std::optional<QString> defaultProgramFor(const QString& path);
