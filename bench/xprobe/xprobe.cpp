// Times a program from outside, on an X server: from exec to the last repaint of its main window
// before it stays still, and from a key sent to the window to the last repaint it causes. The
// window's repaints are the X server's damage reports, so nothing inside the program is trusted.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

struct Options {
    std::string mode; // "start" or "key"
    int runs = 10;
    int minWidth = 600;                       // the main window, not a splash or a tool window
    int quietMs = 600;                        // no repaint for this long: the picture is complete
    int cpu = -1;                             // the processor the program runs on
    std::vector<std::vector<char*>> commands; // each null-terminated
};

[[noreturn]] void usage()
{
    std::fputs("usage: xprobe start|key [--runs N] [--min-width PX] [--quiet MS] [--cpu N] -- program [args]"
               " [-- program [args]]...\n",
               stderr);
    std::exit(2);
}

Options parse(int argc, char** argv)
{
    Options o;
    if (argc < 2)
        usage();
    o.mode = argv[1];
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc)
            usage();
        const int value = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--runs"))
            o.runs = value;
        else if (!std::strcmp(argv[i], "--min-width"))
            o.minWidth = value;
        else if (!std::strcmp(argv[i], "--quiet"))
            o.quietMs = value;
        else if (!std::strcmp(argv[i], "--cpu"))
            o.cpu = value;
        else
            usage();
        ++i;
    }
    for (++i; i < argc; ++i) {
        if (o.commands.empty() || !std::strcmp(argv[i - 1], "--"))
            o.commands.emplace_back();
        if (std::strcmp(argv[i], "--") != 0)
            o.commands.back().push_back(argv[i]);
    }
    std::erase_if(o.commands, [](const std::vector<char*>& c) { return c.empty(); });
    if (o.commands.empty() || (o.mode != "start" && o.mode != "key") || o.runs < 1 ||
        (o.mode == "key" && o.commands.size() != 1))
        usage();
    for (std::vector<char*>& command : o.commands)
        command.push_back(nullptr);
    return o;
}

// A window goes with the program that made it, its damage record with it: a request
// about either that comes after is no fault of the probe.
int ignoreGoneWindows(Display*, XErrorEvent*)
{
    return 0;
}

class Probe {
public:
    explicit Probe(const Options& o) : options(o)
    {
        XSetErrorHandler(ignoreGoneWindows);
        display = XOpenDisplay(nullptr);
        if (!display) {
            std::fputs("xprobe: no X display (DISPLAY)\n", stderr);
            std::exit(1);
        }
        int error = 0;
        if (!XDamageQueryExtension(display, &damageEvent, &error)) {
            std::fputs("xprobe: the X server has no DAMAGE extension\n", stderr);
            std::exit(1);
        }
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
    }
    ~Probe() { XCloseDisplay(display); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // Starts the program; its main window is the first top-level window this wide.
    double start(std::vector<char*> command)
    {
        window = 0;
        damage = 0;
        const double begin = monotonicMs();
        child = fork();
        if (child == 0) {
            if (options.cpu >= 0) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(options.cpu, &one);
                sched_setaffinity(0, sizeof one, &one);
            }
            execvp(command[0], command.data());
            _exit(127);
        }
        const double painted = lastRepaintBeforeQuiet(begin + 30000);
        return painted < 0 ? -1 : painted - begin;
    }

    // A key press and release, then the last repaint it brought.
    double key(KeySym symbol)
    {
        const KeyCode code = XKeysymToKeycode(display, symbol);
        const double begin = monotonicMs();
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
        lastPaint = -1;
        const double painted = lastRepaintBeforeQuiet(begin + 10000);
        return painted < 0 ? -1 : painted - begin;
    }

    // Keys go to the main window whatever the pointer's place: there is no window manager.
    void focus()
    {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
    }

    void stop()
    {
        if (damage)
            XDamageDestroy(display, damage);
        damage = 0;
        if (child > 0) {
            kill(child, SIGTERM);
            int status = 0;
            waitpid(child, &status, 0);
        }
        child = -1;
        XSync(display, True);
    }

private:
    // Waits for repaints until none comes for the quiet time; the time of the last, or -1
    // when the window never showed or the program left.
    double lastRepaintBeforeQuiet(double deadline)
    {
        lastPaint = -1;
        for (;;) {
            const double now = monotonicMs();
            if (lastPaint >= 0 && now - lastPaint >= options.quietMs)
                return lastPaint;
            if (now > deadline)
                return -1;
            if (!XPending(display)) {
                pollfd fd{ConnectionNumber(display), POLLIN, 0};
                poll(&fd, 1, 5);
                if (waitpid(child, nullptr, WNOHANG) == child) {
                    child = -1;
                    return -1;
                }
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            handle(event);
        }
    }

    void handle(const XEvent& event)
    {
        if (event.type == MapNotify && !window) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width >= options.minWidth) {
                window = event.xmap.window;
                damage = XDamageCreate(display, window, XDamageReportRawRectangles);
                lastPaint = monotonicMs();
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (notify.damage == damage)
                lastPaint = monotonicMs();
        }
    }

    const Options& options;
    Display* display = nullptr;
    int damageEvent = 0;
    Window window = 0;
    Damage damage = 0;
    pid_t child = -1;
    double lastPaint = -1;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

void report(const char* what, const std::vector<double>& times)
{
    if (times.empty()) {
        std::printf("%s: no measurement\n", what);
        return;
    }
    std::printf("%s: median %.1f ms, min %.1f, max %.1f (%zu runs)\n", what, median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                times.size());
}
}

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    Probe probe(options);
    std::vector<double> times;
    if (options.mode == "start") {
        // The first round fills the file caches and writes any settings the programs make;
        // then the programs take turns, so that the machine's load weighs on each alike.
        std::vector<std::vector<double>> perCommand(options.commands.size());
        for (int round = 0; round <= options.runs; ++round)
            for (size_t c = 0; c < options.commands.size(); ++c) {
                const double ms = probe.start(options.commands[c]);
                probe.stop();
                if (round > 0 && ms >= 0)
                    perCommand[c].push_back(ms);
            }
        for (size_t c = 0; c < options.commands.size(); ++c) {
            const std::string what = std::string(options.commands[c][0]) + ": exec to last repaint of the main window";
            report(what.c_str(), perCommand[c]);
            std::printf("median_ms %zu %.1f\n", c, median(perCommand[c]));
        }
        return 0;
    } else {
        if (probe.start(options.commands.front()) < 0) {
            probe.stop();
            std::fputs("xprobe: the program showed no main window\n", stderr);
            return 1;
        }
        probe.focus();
        probe.key(XK_Down); // the first move loads what every later one reuses
        for (int i = 0; i < options.runs; ++i)
            if (const double ms = probe.key(XK_Down); ms >= 0)
                times.push_back(ms);
        probe.stop();
        report("Down key to last repaint", times);
    }
    // The median on a line of its own, for scripts.
    std::printf("median_ms 0 %.1f\n", median(times));
    return times.empty() ? 1 : 0;
}
