// An advisory lock across processes on a lock file beside a small store.
#pragma once
#include <QString>
#include <chrono>
#include <functional>

// Held from construction to destruction when isHeld(). Every process that changes the
// store takes it around its whole read-modify-write, so no change is lost between a
// read and the replace that follows it. The lock file is created when missing and
// stays: removing it would let two processes lock different files.
class StoreLock {
public:
    // `whileWaiting`, when given, is called between tries while another process holds
    // the lock, so that a window waiting for it stays live.
    StoreLock(const QString& lockPath, std::chrono::milliseconds timeout,
              const std::function<void()>& whileWaiting = {});
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool isHeld() const { return fd >= 0; }
    // Not held because another process kept the lock until the timeout; otherwise the
    // lock file could not be opened (see openError()).
    bool timedOut() const { return busy; }
    // The system's errno of opening the lock file; 0 when it opened.
    int openError() const { return error; }

private:
    int fd = -1;
    bool busy = false;
    int error = 0;
};
