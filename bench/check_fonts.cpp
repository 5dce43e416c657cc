// Check Fonts over 10,000 font files against fc-scan reading the same files; the goal is at most twice its time.
#include "GoalRow.h"
#include "fontfiles/FontFileChecks.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <fontconfig/fontconfig.h>

namespace {
constexpr int kFiles = 10000;
constexpr double kGoalRatio = 2;

// Every font file the font list holds, each once.
QStringList installedFiles()
{
    QStringList files;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, static_cast<char*>(nullptr));
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files << QFile::decodeName(reinterpret_cast<const char*>(file));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    files.removeDuplicates();
    files.sort();
    return files;
}

double secondsOfFcScan(const QString& folder, int* listed)
{
    QElapsedTimer timer;
    timer.start();
    QProcess scan;
    scan.start("fc-scan", {"--format", "%{file}\\n", folder});
    scan.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    *listed = int(scan.readAllStandardOutput().count('\n'));
    return seconds;
}

double secondsOfCheck(const QStringList& files, int* damaged)
{
    std::atomic<bool> stop = false;
    int found = 0;
    QElapsedTimer timer;
    timer.start();
    checkFontFiles(
        files, {}, stop, [](int, int) {}, [&](const QString&, const QString&, const QString&) { ++found; });
    *damaged = found;
    return timer.nsecsElapsed() / 1e9;
}
}

int main()
{
    const QStringList installed = installedFiles();
    if (installed.isEmpty()) {
        std::printf("no installed font files\n");
        return 1;
    }
    // The installed files again and again under new names, as links: fc-scan and the
    // check follow them alike and read the same bytes.
    QTemporaryDir folder;
    QStringList files;
    for (int i = 0; i < kFiles; ++i) {
        const QString source = installed[i % installed.size()];
        const QString link =
            folder.filePath(QString("%1-%2").arg(i, 5, 10, QChar('0')).arg(QFileInfo(source).fileName()));
        if (!QFile::link(source, link))
            return 1;
        files << link;
    }
    int listed = 0;
    int damaged = 0;
    // Once each to bring the files into the page cache, then timed.
    secondsOfFcScan(folder.path(), &listed);
    secondsOfCheck(files, &damaged);
    const double scan = secondsOfFcScan(folder.path(), &listed);
    const double check = secondsOfCheck(files, &damaged);
    std::printf(
        "%d files (%lld distinct installed files): fc-scan %.2f s (%d faces), Check Fonts %.2f s (%d damaged)\n",
        kFiles, qlonglong(installed.size()), scan, listed, check, damaged);
    printGoalRow("Check Fonts over 10,000 files / fc-scan" + atInstalledFaces(),
                 QString("%1 s / %2 s").arg(check, 0, 'f', 2).arg(scan, 0, 'f', 2), check / scan, "", kGoalRatio);
    return 0;
}
