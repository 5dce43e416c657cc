// The copy on file descriptors: no FIFO or device opened, every byte checked, a hidden temporary renamed.
#include "platform/FileCopy.h"
#include "platform/NativeName.h"
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Large enough that a big copy pumps events a few times a second, not thousands.
constexpr qint64 kProgressStep = 4 * 1024 * 1024;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // The result of close, which reports write errors that write did not.
    bool close()
    {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }
    int fd;
};

// Opened without blocking and checked on the open descriptor, so that a FIFO or device
// put in the source's place is neither waited for nor read.
int openRegularFile(const QByteArray& path, qint64& size)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = status.st_size;
    return fd;
}

// Nothing there, or a regular file itself (lstat: a link to one does not count).
bool replaceable(const QByteArray& path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// A source that changed size while it was read is not a faithful copy.
bool copyContents(int in, int out, qint64 expected, const CopyCheck& check)
{
    std::array<char, 64 * 1024> buffer;
    qint64 copied = 0;
    qint64 sinceProgress = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            return copied == expected;
        if (got < 0 || !writeAll(out, buffer.data(), got))
            return false;
        copied += got;
        if (copied > expected)
            return false;
        sinceProgress += got;
        if (check.progress && sinceProgress >= kProgressStep) {
            sinceProgress = 0;
            check.progress();
        }
    }
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}
}

bool FileCopy::copyRegularFile(const QString& source, const QString& target, const CopyCheck& check)
{
    const QByteArray targetPath = NativeName::encode(target);
    qint64 size = 0;
    const Descriptor in(openRegularFile(NativeName::encode(source), size));
    if (in.fd < 0 || size > check.maxSize || !replaceable(targetPath))
        return false;
    // Hidden, so that neither fontconfig nor a folder listing takes it for a font.
    QByteArray temporary = folderOf(targetPath) + "/.glyphara-XXXXXX";
    Descriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (out.fd < 0)
        return false;
    bool ok = ::fchmod(out.fd, 0644) == 0 && copyContents(in.fd, out.fd, size, check) && ::fsync(out.fd) == 0;
    ok = out.close() && ok;
    ok = ok && (!check.accepts || check.accepts(NativeName::decode(temporary))) && replaceable(targetPath) &&
         ::rename(temporary.constData(), targetPath.constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}
