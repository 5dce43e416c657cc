// Which file a path names at a moment, to tell whether it was replaced or changed since.
#pragma once
#include <QString>
#include <optional>

// The path's own entry (a link is not followed): its device, inode, kind, size and time
// of last modification. Two identities differ when anything else was put in its place or
// the file was rewritten.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    quint32 mode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Nothing when nothing is at the path.
std::optional<FileIdentity> fileIdentity(const QString& path);
