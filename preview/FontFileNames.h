// The font files of a folder that the Preview/Install page lists.
#pragma once
#include <QString>
#include <QStringList>

// The names of the folder's font files ("*.ttf", "*.otf" and the collections "*.ttc",
// "*.otc"), matched ignoring letter case and sorted so.
// Names keep their bytes (platform/NativeName), whether or not they are UTF-8; names
// beginning with "." are hidden. Only regular files (or links to them) count: a FIFO,
// socket or device named like a font would block or never end, and a dangling link
// cannot be read.
QStringList fontFileNames(const QString& folder);
