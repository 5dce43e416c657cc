// Loading a registry store of 20,000 values, as every look-up does; the goal is 50 ms.
#include "platform/FileRegistry.h"
#include "support/FakeSpecialFolders.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kValues = 20000;
constexpr int kRuns = 15;
constexpr double kGoalMs = 50;
// The same constant builds the section heading of the store and names the key in the look-ups, so
// the two can't drift apart.
const QString kFontsKey = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
}

int main()
{
    QTemporaryDir dir;
    const QString storePath = dir.filePath("registry");
    // Names like those of installed fonts, with blanks, parentheses and an escaped "=".
    QByteArray text = "[HKEY_LOCAL_MACHINE\\" + kFontsKey.toUtf8() + "]\n";
    // Number 999 becomes "Family 999 Bold Italic%003D (True Type)", where %003D stands for the "="
    // that would otherwise end the name.
    for (int i = 0; i < kValues; ++i)
        text += "Family " + QByteArray::number(i) + " Bold Italic%003D (True Type)=family-" + QByteArray::number(i) +
                "-bold-italic.ttf\n";
    QFile file(storePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return 1;
    // Closing writes out what QFile still buffers; the registry opens the store by its path and
    // could otherwise meet a shortened file.
    file.close();

    FakeSpecialFolders folders;
    FileRegistry registry(folders, storePath);
    std::vector<double> times;
    bool found = true;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The look-up stands before "&& found", so a miss in one run doesn't short-circuit the
        // later runs out of their timing. Runs 0 to 14 ask for numbers 999 to 14999, all within
        // the store, in lower case so that a hit also needs matching that ignores case.
        found = registry.valueExists(RegistryRoot::LocalMachine, kFontsKey,
                                     QString("family %1 bold italic= (true type)").arg(run * 1000 + 999)) &&
                found;
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("store of %d values (%.1f MB), one look-up loads it all: median of %d %.1f ms, fastest %.1f ms "
                "-> median / goal %.0f ms = %.2f (goal <= 1)%s\n",
                kValues, text.size() / 1e6, kRuns, median, times.front(), kGoalMs, median / kGoalMs,
                found ? "" : "  VALUE NOT FOUND");
    // Only a missing value fails the run; a median above the goal is just printed.
    return found ? 0 : 1;
}
