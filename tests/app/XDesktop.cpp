#include "XDesktop.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// A loaded machine may take long to start a server; a missing one fails at
// once.
constexpr auto startLimit = std::chrono::seconds(60);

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
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char *const *>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        pid = -1;
        close(out[0]);
        failure_ = std::string(argv[0]) + " cannot be run: " + std::strerror(spawned);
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
            failure_ = std::string(argv[0]) + (polled == 0 ? " did not get ready in time" : " ended at its start");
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
