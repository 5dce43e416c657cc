// Eight processes each save 200 settings into one settings file at the same moment, as
// copies of the program closing together do; the figure is how many of the 1,600 values
// are missing afterwards (the goal is none).
#include "GoalRow.h"
#include "platform/IniProfileFile.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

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

// Waits for the start signal, then saves; the exit status counts the failed saves.
[[noreturn]] void writer(int process, int startPipe, const QString& path)
{
    char go = 0;
    const bool started = ::read(startPipe, &go, 1) == 1;
    IniProfileFile profile;
    int failed = started ? 0 : kWrites;
    for (int i = 0; started && i < kWrites; ++i)
        if (!profile.writeStrings(path, sectionOf(process), {{keyOf(i), valueOf(process, i)}}, nullptr))
            ++failed;
    _exit(failed > 255 ? 255 : failed);
}
}

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("GLYPHARA.INI");
    int start[2];
    if (!dir.isValid() || ::pipe(start) != 0)
        return 1;
    QList<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        if (pid < 0)
            return 1;
        if (pid == 0) {
            ::close(start[1]);
            writer(p, start[0], path);
        }
        children.append(pid);
    }
    ::close(start[0]);
    QElapsedTimer timer;
    timer.start();
    const QByteArray go(kProcesses, 'g');
    if (::write(start[1], go.constData(), size_t(go.size())) != go.size())
        return 1;
    ::close(start[1]);
    int reportedFailures = 0;
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        reportedFailures += WIFEXITED(status) ? WEXITSTATUS(status) : kWrites;
    }
    const double seconds = timer.elapsed() / 1000.0;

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
