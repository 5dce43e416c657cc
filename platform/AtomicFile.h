// Writes a file's new contents beside it and renames them over it, so a failure leaves the old file whole.
#pragma once
#include <QByteArray>
#include <QString>

class QSaveFile;

// Replacing a file's contents without ever rewriting it in place: the bytes go into a
// temporary file beside it, which is renamed over the old one only when every byte is
// on disk. On failure the old file is unchanged and no temporary file is left behind.
namespace AtomicFile {
// Opens `file` unbuffered, so that a short write shows at once and not at commit.
bool open(QSaveFile& file);
// False when fewer than all bytes were written; the file is then cancelled.
bool writeAll(QSaveFile& file, const char* data, qint64 size);
// `error`, when given, receives the system's reason for a failure.
bool replaceContents(const QString& path, const QByteArray& bytes, QString* error = nullptr);
}
