// The store lock over flock(2), waited for with a deadline.
#include "platform/StoreLock.h"
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {
// Short enough that a waiting writer follows closely on the one before it.
constexpr std::chrono::milliseconds kRetryInterval(2);

bool tryLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}
}

StoreLock::StoreLock(const QString& lockPath, std::chrono::milliseconds timeout)
{
    const int file = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!tryLock(file)) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(file);
            return;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    fd = file;
}

StoreLock::~StoreLock()
{
    // Closing the only descriptor of the open file releases its lock.
    if (fd >= 0)
        ::close(fd);
}
