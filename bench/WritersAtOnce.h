// Forks writer processes that all begin at the same moment, as copies of the program
// closing together do, and waits for them.
#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

struct WritersOutcome {
    int reportedFailures = 0; // the writes the children said failed
    double seconds = 0;
};

// Each child waits for the start signal, then runs write(process) and exits with the
// number of its writes that failed (all of them when it never started). Nothing when a
// child cannot be made.
inline std::optional<WritersOutcome> writeAtOnce(int processes, int writesEach,
                                                 const std::function<int(int process)>& write)
{
    int start[2];
    if (::pipe(start) != 0)
        return std::nullopt;
    QList<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = fork();
        if (pid < 0)
            return std::nullopt;
        if (pid == 0) {
            ::close(start[1]);
            char go = 0;
            const int failed = ::read(start[0], &go, 1) == 1 ? write(p) : writesEach;
            _exit(failed > 255 ? 255 : failed);
        }
        children.append(pid);
    }
    ::close(start[0]);
    QElapsedTimer timer;
    timer.start();
    const QByteArray go(processes, 'g');
    const bool started = ::write(start[1], go.constData(), size_t(go.size())) == go.size();
    ::close(start[1]);
    WritersOutcome outcome;
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        outcome.reportedFailures += WIFEXITED(status) ? WEXITSTATUS(status) : writesEach;
    }
    outcome.seconds = timer.elapsed() / 1000.0;
    if (!started)
        return std::nullopt;
    return outcome;
}
