// Eight processes each write 500 registry values into one store at the same moment; the
// figure is how many of the 4,000 values are missing afterwards (the goal is none).
#include "WritersAtOnce.h"
#include "platform/FileRegistry.h"
#include "platform/RegistryStore.h"
#include "support/FakeSpecialFolders.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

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

// Writes the process's values one at a time; the number that failed.
int writeAll(int process, const QString& storePath)
{
    FakeSpecialFolders folders;
    FileRegistry registry(folders, storePath);
    int failed = 0;
    for (int i = 0; i < kWrites; ++i)
        if (!registry.writeString(RegistryRoot::LocalMachine, kFontsKey, valueName(process, i), fileName(process, i)))
            ++failed;
    return failed;
}
}

int main()
{
    QTemporaryDir dir;
    const QString storePath = dir.filePath("glyphara/registry");
    if (!dir.isValid())
        return 1;
    const auto outcome = writeAtOnce(kProcesses, kWrites, [&](int process) { return writeAll(process, storePath); });
    if (!outcome)
        return 1;
    const auto [reportedFailures, seconds] = *outcome;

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
