// The store lock over flock(2), waited for with a deadline.
#include "platform/StoreLock.h"
#include <QFile>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

// Short enough that a waiting writer follows closely on the one before it.
constexpr std::chrono::milliseconds kRetryInterval(2);
// A process that has just let the lock go waits this long before it asks again, so that
// the others, who look only every kRetryInterval, get their turn: without it a process
// writing in a loop keeps the lock until the others time out.
constexpr std::chrono::milliseconds kTurnForOthers(3);

std::atomic<Clock::rep> lastRelease{0};

void letOthersGoFirst()
{
    const Clock::duration since = Clock::now().time_since_epoch() - Clock::duration(lastRelease.load());
    if (since < kTurnForOthers)
        std::this_thread::sleep_for(kTurnForOthers - since);
}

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

StoreLock::StoreLock(const QString& lockPath, std::chrono::milliseconds timeout,
                     const std::function<void()>& whileWaiting)
{
    const int file = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) {
        error = errno;
        return;
    }
    const auto deadline = Clock::now() + timeout;
    letOthersGoFirst();
    while (!tryLock(file)) {
        if (errno != EWOULDBLOCK || Clock::now() >= deadline) {
            busy = errno == EWOULDBLOCK;
            error = busy ? 0 : errno;
            ::close(file);
            return;
        }
        if (whileWaiting)
            whileWaiting();
        std::this_thread::sleep_for(kRetryInterval);
    }
    fd = file;
}

StoreLock::~StoreLock()
{
    // Closing the only descriptor of the open file releases its lock.
    if (fd >= 0) {
        ::close(fd);
        lastRelease = Clock::now().time_since_epoch().count();
    }
}
