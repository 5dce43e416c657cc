#include "platform/FileCopy.h"
#include "platform/AtomicFile.h"
#include <QFile>
#include <QSaveFile>
#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Opened without blocking and checked on the open descriptor, so that a FIFO or device
// put in the source's place is neither waited for nor read.
bool openRegularFile(const QString& path, QFile& file, qint64& size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    size = status.st_size;
    return true;
}

bool copyContents(QFile& in, QSaveFile& out, qint64& copied)
{
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read == 0)
            return true;
        if (read < 0 || !AtomicFile::writeAll(out, buffer.data(), read))
            return false;
        copied += read;
    }
}
}

bool FileCopy::copyRegularFile(const QString& source, const QString& target)
{
    QFile in;
    qint64 sourceSize = 0;
    if (!openRegularFile(source, in, sourceSize))
        return false;
    QSaveFile out(target);
    if (!AtomicFile::open(out))
        return false;
    qint64 copied = 0;
    // A source that changed size while it was read is not a faithful copy.
    if (!copyContents(in, out, copied) || copied != sourceSize || out.size() != copied) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
