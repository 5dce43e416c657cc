// Unbuffered QSaveFile writes, so a short write cancels the replace instead of committing a cut file.
#include "platform/AtomicFile.h"
#include <QSaveFile>

bool AtomicFile::open(QSaveFile& file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool AtomicFile::writeAll(QSaveFile& file, const char* data, qint64 size)
{
    // Qt already retries partial writes, so a short count means the write failed
    // (full disk, file size limit).
    if (file.write(data, size) == size)
        return true;
    file.cancelWriting();
    return false;
}

namespace {
// A write that stops part way (the disk full after some bytes) tells no reason; the
// write of what is left fails at once and does.
bool writeWithReason(QSaveFile& file, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}
}

bool AtomicFile::replaceContents(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (open(file) && writeWithReason(file, bytes) && file.commit())
        return true;
    // Read before cancelling, which puts its own text in place of the reason.
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}
