// Eight processes each write 500 registry values into one store at the same moment; the
// figure is how many of the 4,000 values are missing afterwards (the goal is none).
#include "platform/FileRegistry.h"
#include "platform/RegistryStore.h"
#include "support/FakeSpecialFolders.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int kProcesses = 8;
constexpr int kWrites = 500;
const QString kFontsKey = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");

QString valueName(int process, int write)
{
    return QString("Stress %1-%2 (True Type)").arg(process).arg(write);
}

QString fileName(int process, int write)
{
    return QString("stress-%1-%2.ttf").arg(process).arg(write);
}

// Waits for the start signal, then writes; the exit status counts the failed writes.
[[noreturn]] void writer(int process, int startPipe, const QString& storePath)
{
    char go = 0;
    const bool started = ::read(startPipe, &go, 1) == 1;
    FakeSpecialFolders folders;
    FileRegistry registry(folders, storePath);
    int failed = started ? 0 : kWrites;
    for (int i = 0; started && i < kWrites; ++i)
        if (!registry.writeString(RegistryRoot::LocalMachine, kFontsKey, valueName(process, i), fileName(process, i)))
            ++failed;
    _exit(failed > 255 ? 255 : failed);
}
}

int main()
{
    QTemporaryDir dir;
    const QString storePath = dir.filePath("glyphara/registry");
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
            writer(p, start[0], storePath);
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

    QFile file(storePath);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const RegistryStore store = RegistryStore::fromText(file.readAll());
    int lost = 0;
    for (int p = 0; p < kProcesses; ++p)
        for (int i = 0; i < kWrites; ++i)
            if (store.value(RegistryRoot::LocalMachine, kFontsKey, valueName(p, i)) != fileName(p, i))
                ++lost;
    std::printf("%d processes x %d writes at once: %d of %d values lost (goal 0), %d writes reported failed, "
                "%.1f s\n",
                kProcesses, kWrites, lost, kProcesses * kWrites, reportedFailures, seconds);
    return lost == 0 ? 0 : 1;
}
