// An advisory lock across processes on a lock file beside a small store.
#pragma once
#include <QString>
#include <chrono>

// Held from construction to destruction when isHeld(). Every process that changes the
// store takes it around its whole read-modify-write, so no change is lost between a
// read and the replace that follows it. The lock file is created when missing and
// stays: removing it would let two processes lock different files.
class StoreLock {
public:
    StoreLock(const QString& lockPath, std::chrono::milliseconds timeout);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool isHeld() const { return fd >= 0; }

private:
    int fd = -1;
};
