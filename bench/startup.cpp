// Start-up: time and peak memory from process start to the first font shown, against a
// bare Qt program that only starts a QApplication and lists the font families; then
// the time of a pick in the font list, each font shown for the first time.
#include "GoalRow.h"
#include "ProcessMemory.h"
#include "app/Mainform.h"
#include "catalogue/MainPage.h"
#include "platform/LinuxPlatform.h"
#include "printing/Printmsg.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Child: reports the moment it is ready and its peak memory, then leaves at once.
[[noreturn]] void reportReady()
{
    std::printf("%.3f %ld\n", monotonicMs(), long(processStatusKiB("VmHWM:")));
    std::fflush(stdout);
    _exit(0);
}

int runBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList families = QFontDatabase::families();
    if (families.isEmpty())
        return 1;
    reportReady();
}

int runGlyphara(int argc, char** argv)
{
    QApplication app(argc, argv);
    LinuxPlatform platform;
    TfrmMain main(platform.services(), nullptr, TfrmMain::PageBuilding::LaterPagesAfterFirstPaint);
    // As the program starts: the About box is built after the first picture.
    main.frmPrinting = new TfrmPrinting(&main, main.designLayout);
    main.show();
    main.repaint();
    reportReady();
}

struct Sample {
    double ms;
    long kib;
};

Sample runChild(const char* self, const char* mode)
{
    int out[2];
    if (pipe(out) != 0)
        return {0, 0};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* args[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    const double start = monotonicMs();
    pid_t pid = 0;
    posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char buffer[128] = {};
    const ssize_t n = read(out[0], buffer, sizeof buffer - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    double ready = 0;
    long kib = 0;
    if (n <= 0 || std::sscanf(buffer, "%lf %ld", &ready, &kib) != 2)
        return {0, 0};
    return {ready - start, kib};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void compareStartUp(const char* self, int runs)
{
    // Both programs start on one processor, the one this program runs on: a start moved
    // between processors, or run on a slower one, would weigh more than either's work.
    cpu_set_t everyProcessor;
    sched_getaffinity(0, sizeof everyProcessor, &everyProcessor);
    cpu_set_t oneProcessor;
    CPU_ZERO(&oneProcessor);
    CPU_SET(sched_getcpu(), &oneProcessor);
    sched_setaffinity(0, sizeof oneProcessor, &oneProcessor);
    std::vector<double> bareMs, appMs;
    long bareKiB = 0, appKiB = 0;
    runChild(self, "--glyphara"); // writes the settings file once, warms the caches
    for (int i = 0; i < runs; ++i) {
        const Sample bare = runChild(self, "--bare");
        const Sample app = runChild(self, "--glyphara");
        bareMs.push_back(bare.ms);
        appMs.push_back(app.ms);
        bareKiB = std::max(bareKiB, bare.kib);
        appKiB = std::max(appKiB, app.kib);
    }
    sched_setaffinity(0, sizeof everyProcessor, &everyProcessor);
    const double b = median(bareMs), a = median(appMs);
    std::printf("start-up to first font shown: %.1f ms (bare Qt font listing %.1f ms), ratio %.2f\n", a, b,
                b > 0 ? a / b : 0);
    std::printf("start-up peak memory: %.1f MB (bare %.1f MB), ratio %.2f\n", appKiB / 1024.0, bareKiB / 1024.0,
                bareKiB ? double(appKiB) / bareKiB : 0);
    printGoalRow("Start-up to first font vs bare Qt + families()" + atInstalledFaces(),
                 QString::asprintf("%.1f / %.1f ms", a, b), b > 0 ? a / b : 0, "x", 1.5);
}

void measurePicks(int argc, char** argv)
{
    QApplication app(argc, argv);
    LinuxPlatform platform;
    TfrmMain main(platform.services());
    main.show();
    main.repaint();
    std::vector<double> times;
    const int count = std::min(100, main.mainPage->lstFonts->count() - 1);
    for (int i = 1; i <= count; ++i) {
        const int row = int(qint64(i) * (main.mainPage->lstFonts->count() - 1) / count);
        QElapsedTimer timer;
        timer.start();
        main.mainPage->lstFonts->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        main.mainPage->lstFontsClick();
        main.repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double typical = median(times);
    const double slowest = *std::max_element(times.begin(), times.end());
    std::printf("pick in the font list (%d different fonts, %d in the list): median %.2f ms, max %.2f ms\n", count,
                int(main.mainPage->lstFonts->count()), typical, slowest);
    printGoalRow("A pick on the Main page" + atInstalledFaces(),
                 QString::asprintf("median of %d, max %.1f ms", count, slowest), typical, " ms", 10);
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return runBare(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--glyphara")
        return runGlyphara(argc, argv);
    // --picks alone measures the picks, as a profiler wants them.
    if (argc < 2 || QByteArray(argv[1]) != "--picks")
        compareStartUp(argv[0], 25);
    measurePicks(argc, argv);
    return 0;
}
