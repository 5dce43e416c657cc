// A time the system gives in seconds and nanoseconds, as one count of nanoseconds.
#pragma once
#include <QtGlobal>
#include <ctime>

inline qint64 nanosecondsOf(const timespec& t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + qint64(t.tv_nsec);
}
