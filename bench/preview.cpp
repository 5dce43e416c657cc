// Loading a folder of 10,000 and one of 50,000 real TrueType files on the Preview/Install
// page, from choosing the folder and clicking "Preview Fonts" to the sorted list on screen, against a minimal
// reader that only reads each naming table, and against fc-scan on the smaller folder.
#include "GoalRow.h"
#include "ProcessMemory.h"
#include "fontfiles/TrueTypeNames.h"
#include "platform/FontconfigFontServices.h"
#include "platform/QtEventPump.h"
#include "preview/DirectoryList.h"
#include "support/TestPlatform.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {
constexpr int kRuns = 7;

quint16 be16(const unsigned char* p)
{
    return quint16((p[0] << 8) | p[1]);
}

quint32 be32(const unsigned char* p)
{
    return (quint32(be16(p)) << 16) | be16(p + 2);
}

// Offset table, directory, naming table header and records, and the two strings, each
// with one positioned read; nothing decoded or kept beyond a checksum of the bytes.
unsigned referenceRead(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    unsigned sum = 0;
    unsigned char head[12];
    if (::pread(fd, head, 12, 0) == 12) {
        const int tables = be16(head + 4);
        std::vector<unsigned char> dir(size_t(tables) * 16);
        if (::pread(fd, dir.data(), dir.size(), 12) == ssize_t(dir.size())) {
            for (int t = 0; t < tables; ++t) {
                const unsigned char* entry = dir.data() + t * 16;
                if (std::memcmp(entry, "name", 4) != 0)
                    continue;
                const quint32 table = be32(entry + 8);
                unsigned char header[6];
                if (::pread(fd, header, 6, table) != 6)
                    break;
                const int count = std::min<int>(be16(header + 2), 100);
                std::vector<unsigned char> records(size_t(count) * 12);
                if (::pread(fd, records.data(), records.size(), table + 6) != ssize_t(records.size()))
                    break;
                bool family = false, full = false;
                for (int r = 0; r < count && !(family && full); ++r) {
                    const unsigned char* record = records.data() + r * 12;
                    const int id = be16(record + 6);
                    if (id != 1 && id != 4)
                        continue;
                    char text[1024];
                    const int length = std::min<int>(be16(record + 8), sizeof text);
                    const ssize_t got = ::pread(fd, text, length, table + be16(header + 4) + be16(record + 10));
                    for (ssize_t i = 0; i < got; ++i)
                        sum += unsigned(uchar(text[i]));
                    (id == 1 ? family : full) = true;
                }
                break;
            }
        }
    }
    ::close(fd);
    return sum;
}

// Real copies of the machine's DejaVu and Liberation files, then hard links to them
// until the folder holds count fonts.
QString makeFolder(const QTemporaryDir& temp, int count)
{
    const QString originals = temp.filePath("originals");
    const QString folder = temp.filePath(QString("fonts-%1").arg(count));
    QDir().mkpath(originals);
    QDir().mkpath(folder);
    QStringList sources;
    for (const QString& from : QStringList{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2"})
        for (const QFileInfo& file : QDir(from).entryInfoList({"*.ttf"}, QDir::Files))
            if (const QString copy = QDir(originals).filePath(file.fileName());
                QFile::exists(copy) || QFile::copy(file.filePath(), copy))
                sources << copy;
    if (sources.isEmpty())
        return {};
    for (int i = 0; i < count; ++i) {
        const QString& source = sources[i % sources.size()];
        const QString link =
            QDir(folder).filePath(QString("%1-%2").arg(i, 5, 10, QChar('0')).arg(QFileInfo(source).fileName()));
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(link).constData()) != 0 &&
            !QFile::copy(source, link))
            return {};
    }
    return folder;
}

// The reference's listing: every entry's name by readdir, nothing else looked at.
unsigned listedFiles(const QByteArray& folder)
{
    unsigned names = 0;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir))
            names += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return names;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times the page, the reference reader and the page's own reader in turns on a folder of
// count files; prints the figures and the goal row.
void measureFolder(TfrmMain& window, const QTemporaryDir& temp, int count, bool withScan)
{
    const QString folder = makeFolder(temp, count);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "could not build the font folder\n");
        std::exit(1);
    }
    const QString empty = temp.filePath("empty");
    QDir().mkpath(empty);
    const QDir dir(folder);
    QList<QByteArray> paths;
    for (const QString& name : dir.entryList({"*.ttf"}, QDir::Files, QDir::Name))
        paths << QFile::encodeName(dir.filePath(name));

    // The three are taken in turns, so that the machine's load at the moment weighs
    // on each alike; the first round only warms the caches.
    QList<double> pageTimes;
    QList<double> referenceTimes;
    QList<double> readerTimes;
    qint64 idle = 0;
    qint64 peak = 0;
    int entries = 0;
    unsigned checksum = 0;
    for (int run = 0; run <= kRuns; ++run) {
        window.previewInstallPage->folderTree->setDirectory(empty);
        QCoreApplication::processEvents();
        idle = processStatusKiB("VmRSS:");
        resetPeakResident();
        // The folder's listing counts, as the reference lists it too.
        QElapsedTimer timer;
        timer.start();
        window.previewInstallPage->folderTree->setDirectory(folder);
        window.previewInstallPage->cmdPreview->click();
        QCoreApplication::processEvents();
        const double pageMs = timer.nsecsElapsed() / 1e6;
        peak = std::max(peak, processStatusKiB("VmHWM:") - idle);
        entries = window.previewInstallPage->lstPreview->count();

        timer.start();
        checksum += listedFiles(dir.path().toUtf8());
        for (const QByteArray& path : paths)
            checksum += referenceRead(path);
        const double referenceMs = timer.nsecsElapsed() / 1e6;

        timer.start();
        for (const QByteArray& path : paths)
            checksum += ReadPreviewFontFile(QFile::decodeName(path), "x.ttf", kTrueTypeRecordSizes).size();
        const double readerMs = timer.nsecsElapsed() / 1e6;
        if (run > 0) {
            pageTimes << pageMs;
            referenceTimes << referenceMs;
            readerTimes << readerMs;
        }
    }
    window.previewInstallPage->folderTree->setDirectory(empty);
    QCoreApplication::processEvents();

    const double page = median(pageTimes);
    const double reference = median(referenceTimes);
    const double fastestPage = *std::min_element(pageTimes.cbegin(), pageTimes.cend());
    const double fastestReference = *std::min_element(referenceTimes.cbegin(), referenceTimes.cend());
    std::printf("files: %d, entries listed: %d (reference checksum %u)\n", count, entries, checksum);
    std::printf("page load (folder chosen to sorted list, median of %d): %.1f ms\n", kRuns, page);
    std::printf("reference reader (median of %d):               %.1f ms  -> page / reference = %.2f\n", kRuns,
                reference, page / reference);
    std::printf("fastest runs: page %.1f ms, reference %.1f ms -> %.2f\n", fastestPage, fastestReference,
                fastestPage / fastestReference);
    std::printf("the page's name reader alone (median of %d):  %.1f ms\n", kRuns, median(readerTimes));
    std::printf("memory: idle %.1f MB, peak during a load %.1f MB above idle (target <= 50)\n", idle / 1024.0,
                peak / 1024.0);
    if (withScan) {
        QElapsedTimer scanTimer;
        QProcess scan;
        scan.setStandardOutputFile(QProcess::nullDevice());
        scanTimer.start();
        scan.start("fc-scan", {"--format", "%{fullname}\n", folder});
        if (scan.waitForFinished(600000) && scan.exitCode() == 0) {
            const double scanMs = scanTimer.nsecsElapsed() / 1e6;
            std::printf("fc-scan (one run): %.1f ms  -> fc-scan / page = %.1f (target >= 7)\n", scanMs, scanMs / page);
        } else {
            std::printf("fc-scan failed\n");
        }
    }
    printGoalRow(QString("Preview load vs the minimal C reader, %L1 files").arg(count),
                 QString::asprintf("%.1f / %.1f ms", page, reference), page / reference, "x", 1.5);
    QDir(folder).removeRecursively();
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The page and the reference reader take turns on one processor, the one this
    // program starts on: moved between processors, a run varied more than they differ.
    cpu_set_t oneProcessor;
    CPU_ZERO(&oneProcessor);
    CPU_SET(sched_getcpu(), &oneProcessor);
    sched_setaffinity(0, sizeof oneProcessor, &oneProcessor);
    QApplication app(argc, argv);
    QTemporaryDir temp;
    TestPlatform fakes;
    FontconfigFontServices fonts;
    QtEventPump pump;
    Platform services = fakes.bundle();
    services.fonts = &fonts;
    services.pump = &pump;
    TfrmMain window(services);
    window.show();
    window.setActivePageQuietly(window.tabInstall);
    QCoreApplication::processEvents();
    measureFolder(window, temp, 10000, true);
    measureFolder(window, temp, 50000, false);
    return 0;
}
