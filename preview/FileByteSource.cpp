#include "preview/FileByteSource.h"
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileByteSource::FileByteSource(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    // O_NONBLOCK: a FIFO opens without waiting for a writer, and fstat then refuses
    // everything that is not a regular file, so nothing but a file is ever read.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = info.st_size;
}

FileByteSource::~FileByteSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileByteSource::isOpen() const
{
    return m_fd >= 0;
}

qint64 FileByteSource::size() const
{
    return m_size;
}

bool FileByteSource::readAt(qint64 offset, void* buffer, qint64 length)
{
    if (m_fd < 0 || offset < 0 || length < 0 || offset > m_size || length > m_size - offset)
        return false;
    auto* out = static_cast<char*>(buffer);
    while (length > 0) {
        const ssize_t got = ::pread(m_fd, out, size_t(length), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // A file that shrank since it was opened ends with a short read.
        if (got <= 0)
            return false;
        out += got;
        offset += got;
        length -= got;
    }
    return true;
}
