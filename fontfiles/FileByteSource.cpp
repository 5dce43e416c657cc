// Opens only regular files, without blocking, and serves reads through a 4 KiB window of pread calls.
#include "fontfiles/FileByteSource.h"
#include "fontfiles/FolderHandle.h"
#include "platform/NativeName.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileByteSource::FileByteSource(const QString& path)
{
    open(AT_FDCWD, path);
}

FileByteSource::FileByteSource(const FolderHandle& folder, const QString& name)
{
    open(folder.descriptor(), name);
}

void FileByteSource::open(int folder, const QString& path)
{
    const QByteArray nativePath = NativeName::encode(path);
    // O_NONBLOCK: a FIFO opens without waiting for a writer, and fstat then refuses
    // everything that is not a regular file, so nothing but a file is ever read.
    const int fd = ::openat(folder, nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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

namespace {
// Up to length bytes at offset, fewer where the file ends early (it shrank since it was
// opened); -1 on an error.
qint64 readUpTo(int fd, qint64 offset, char* out, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, out + done, size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}
}

bool FileByteSource::readAt(qint64 offset, void* buffer, qint64 length)
{
    if (m_fd < 0 || offset < 0 || length < 0 || offset > m_size || length > m_size - offset)
        return false;
    auto* out = static_cast<char*>(buffer);
    const auto inWindow = [&] { return offset >= m_windowStart && offset + length <= m_windowStart + m_windowLength; };
    if (!inWindow() && length < qint64(m_window.size())) {
        m_windowStart = offset;
        m_windowLength = std::max<qint64>(
            0, readUpTo(m_fd, offset, m_window.data(), std::min<qint64>(qint64(m_window.size()), m_size - offset)));
    }
    if (inWindow()) {
        std::memcpy(out, m_window.data() + (offset - m_windowStart), size_t(length));
        return true;
    }
    return readUpTo(m_fd, offset, out, length) == length;
}
