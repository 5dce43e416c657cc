// Eight processes each save 200 settings into one settings file at the same moment, as
// copies of the program closing together do; the figure is how many of the 1,600 values
// are missing afterwards (the goal is none).
#include "GoalRow.h"
#include "WritersAtOnce.h"
#include "platform/IniProfileFile.h"
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int kProcesses = 8;
constexpr int kWrites = 200;

QString sectionOf(int process)
{
    return QString("Copy%1").arg(process);
}

QString keyOf(int write)
{
    return QString("Key%1").arg(write);
}

QString valueOf(int process, int write)
{
    return QString("copy %1 value %2").arg(process).arg(write);
}

// Saves the process's settings one at a time; the number that failed.
int saveAll(int process, const QString& path)
{
    IniProfileFile profile;
    int failed = 0;
    for (int i = 0; i < kWrites; ++i)
        if (!profile.writeStrings(path, sectionOf(process), {{keyOf(i), valueOf(process, i)}}, nullptr))
            ++failed;
    return failed;
}
}

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("GLYPHARA.INI");
    if (!dir.isValid())
        return 1;
    const auto outcome = writeAtOnce(kProcesses, kWrites, [&](int process) { return saveAll(process, path); });
    if (!outcome)
        return 1;
    const auto [reportedFailures, seconds] = *outcome;

    IniProfileFile profile;
    int lost = 0;
    for (int p = 0; p < kProcesses; ++p) {
        QStringList keys;
        for (int i = 0; i < kWrites; ++i)
            keys << keyOf(i);
        const QStringList values = profile.readStrings(path, sectionOf(p), keys, QString());
        for (int i = 0; i < kWrites; ++i)
            if (values[i] != valueOf(p, i))
                ++lost;
    }
    std::printf("%d processes x %d settings saved at once: %d of %d values lost (goal 0), %d saves reported failed, "
                "%.1f s\n",
                kProcesses, kWrites, lost, kProcesses * kWrites, reportedFailures, seconds);
    printGoalRow("settings saved by 8 copies at once, values lost",
                 QString("%1 of %2 lost, %3 s").arg(lost).arg(kProcesses * kWrites).arg(seconds, 0, 'f', 1), lost, "",
                 0);
    return lost == 0 ? 0 : 1;
}
