#include "XDesktop.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A loaded machine may take long to start a server; a missing one fails at
// once.
constexpr auto startLimit = std::chrono::seconds(60);
// The shell's status for a program it cannot run.
constexpr int cannotRun = 127;

} // namespace

XDesktop::XDesktop()
{
    // The server writes its display number on the given descriptor once it
    // accepts clients; it picks a number that no other server holds.
    const char *const server[]
        = {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset", nullptr};
    const std::string display = startAndAwait(server_, server, false,
        [](const std::string &line) { return line.find_first_not_of("0123456789") == std::string::npos; });
    if (!failure_.empty())
        return;
    setenv("DISPLAY", (":" + display).c_str(), 1);
    // openbox runs its start-up command once it manages the screen. Its
    // messages (it always misses Debian's menu file) are left out.
    const char *const windowManager[] = {"openbox", "--sm-disable", "--startup", "echo managing", nullptr};
    startAndAwait(windowManager_, windowManager, true, [](const std::string &line) { return line == "managing"; });
    if (!failure_.empty()) {
        unsetenv("DISPLAY");
        return;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Nor has it a session bus: none of a desktop the test runs on, where a
    // menu registrar would take the menu bar out of the window, and no bus
    // started for the display (libdbus's autolaunch, which also leaks).
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-bus", 1);
}

XDesktop::~XDesktop()
{
    stop(windowManager_);
    stop(server_);
    for (const int fd : readEnds_)
        close(fd);
}

std::string XDesktop::startAndAwait(
    pid_t &pid, const char *const argv[], bool quiet, const std::function<bool(const std::string &)> &awaited)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        failure_ = std::string("pipe: ") + std::strerror(errno);
        return {};
    }
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        // The program ends with this process, also with one that ends before
        // its destructors run (a failed check under a sanitizer).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        dup2(out[1], STDOUT_FILENO);
        if (quiet)
            dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
        execvp(argv[0], const_cast<char *const *>(argv));
        _exit(cannotRun);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        failure_ = std::string("fork: ") + std::strerror(errno);
        return {};
    }
    std::string text;
    std::string line;
    const auto deadline = Clock::now() + startLimit;
    for (;;) {
        if (const auto end = text.find('\n'); end != std::string::npos) {
            line = text.substr(0, end);
            text.erase(0, end + 1);
            if (awaited(line))
                break;
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready {out[0], POLLIN, 0};
        const int polled = left > 0 ? poll(&ready, 1, static_cast<int>(left)) : 0;
        if (polled < 0 && errno == EINTR)
            continue;
        char chunk[256];
        const ssize_t got = polled > 0 ? read(out[0], chunk, sizeof chunk) : 0;
        if (got <= 0) {
            // At the end of its output the program has ended, or soon will.
            std::string why = " did not get ready in time";
            int status = 0;
            if (polled > 0 && waitpid(pid, &status, 0) == pid) {
                pid = -1;
                why = WIFEXITED(status) && WEXITSTATUS(status) == cannotRun ? " cannot be run" : " ended at its start";
            }
            failure_ = argv[0] + why;
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    // Nothing more is read, but the pipe stays open while the process runs:
    // a later line must not end it by a broken pipe.
    readEnds_.push_back(out[0]);
    return failure_.empty() ? line : std::string();
}

void XDesktop::stop(pid_t &pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }
    pid = -1;
}
