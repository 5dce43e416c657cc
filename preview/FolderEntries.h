// The visible entries of a folder, read by their bytes and sorted ignoring letter case.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/stat.h>

// Entry names (platform/NativeName, whether or not they are UTF-8) whose name and file
// type (S_IFREG, S_IFDIR, ... of what a link points to) pass `keep`; names beginning with
// "." are hidden, as on the desktop, and links that lead nowhere are left out.
QStringList visibleEntryNames(const QString& folder,
                              const std::function<bool(const QByteArray& name, mode_t fileType)>& keep);
