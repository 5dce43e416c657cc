// Reads a regular file whole, telling a missing file from one that cannot be read.
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace FileContents {
// The bytes of a regular file; empty when nothing is at the path. Nothing when
// something is there that cannot be read (a folder, a FIFO, no permission), so that a
// caller never replaces what it could not read.
std::optional<QByteArray> readRegularFile(const QString& path);
}
