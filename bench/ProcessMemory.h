// Resident and peak memory of this process from /proc, for the benchmarks' memory goals.
#pragma once
#include <QByteArray>
#include <QFile>

// A size from /proc/self/status in KiB ("VmRSS:", "VmHWM:"), -1 when it cannot be read.
inline qint64 processStatusKiB(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Lets the peak (VmHWM) start again from the present size.
inline void resetPeakResident()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}
