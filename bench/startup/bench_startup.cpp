// Start-up time of the program: from starting the process to its main window
// shown, and to the end of its start-up sequence (built-in synthesizer open,
// notes window shown), both less the splash's 1.5 s.
//
// Runs the program's own start-up in a child process. The built-in
// synthesizer needs an audio output: without PULSE_SERVER set, the benchmark
// starts a PulseAudio server of its own with a null sink.
#include "PrivatePulseServer.h"
#include "Series.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

// Each child is spawned with this environment, so a variable that main() changes with setenv()
// first, such as the path put in TONVERA_SOUNDFONT, reaches it.
extern char **environ;

namespace {

// CLOCK_MONOTONIC counts from the same point in each process of the machine, so a stamp the child
// prints can be compared with a start taken here.
long long monotonicNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// A time stays at -1 where the child printed no stamp for it, and main() ends the benchmark at the
// first run with a negative time.
struct Run {
    double shownMs = -1;
    double readyMs = -1;
    bool open = false;
};

// Spawns the child with its standard output on a pipe, collects the text until the child is done,
// and picks the stamps out of it. A failed pipe or spawn gives a Run with its defaults.
Run runOnce(const std::vector<std::string> &arguments)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char path[] = CHILD_PATH;
    // The spawn takes writable char pointers, so the words are copied; the copies must not change
    // or go away before the call, as argv points into them.
    std::vector<std::string> words = arguments;
    std::vector<char *> argv {path};
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Taken right before the spawn, so that creating the process counts as part of the start-up.
    const long long start = monotonicNs();
    if (posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ) != 0)
        return {};
    // The parent's write end has to go before the loop reads: read() reports the end only when no
    // write end is left open, so the loop would otherwise hang after the child's exit.
    close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Only after the pipe is drained: a child blocked on a full pipe would never exit. The status
    // is not used, since missing stamps mark a failed run.
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);

    Run run;
    long long shown = 0, ready = 0;
    int open = 0;
    if (const char *s = std::strstr(out.c_str(), "shown "))
        std::sscanf(s, "shown %lld", &shown);
    if (const char *s = std::strstr(out.c_str(), "ready "))
        std::sscanf(s, "ready %lld open %d", &ready, &open);
    const double splashMs = 1500.0;
    // A start at 1000000000 ns and a stamp of 2620000000 ns make 1620 ms, so 120 ms beyond the
    // splash.
    if (shown)
        run.shownMs = (shown - start) / 1e6 - splashMs;
    if (ready)
        run.readyMs = (ready - start) / 1e6 - splashMs;
    run.open = open != 0;
    return run;
}

// The SoundFont check alone, as the program runs it beside the splash for
// a SoundFont the user chose: its time and the memory it takes (every
// sample read).
struct Check {
    double ms = -1;
    double peakMb = 0;
};

// Runs the child binary in its checking mode with its output discarded. Only a normal exit with
// status 0 counts as passed; otherwise ms stays at -1.
Check checkOnce(const std::string &soundFont)
{
    char path[] = CHILD_PATH;
    char option[] = "--check-soundfont";
    std::string file = soundFont;
    char *argv[] = {path, option, file.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const long long start = monotonicNs();
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage {};
    // wait4() reports the usage of this one child, so an earlier and larger check cannot raise the
    // peak.
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200 MB.
    return {(monotonicNs() - start) / 1e6, usage.ru_maxrss / 1024.0};
}

} // namespace

int main(int argc, char *argv[])
{
    // bench_startup [RUNS [ARGUMENT...]]: the arguments go to the program,
    // e.g. --soundfont FILE.
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    // Without RUNS argc is 1, and both ends of the range are argv + 1, an empty list; the min
    // keeps the start from passing the end.
    const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);
    std::string shownArguments;
    for (const std::string &argument : arguments)
        shownArguments += " " + argument;
    std::unique_ptr<PrivatePulseServer> server;
    if (!getenv("PULSE_SERVER")) {
        server = std::make_unique<PrivatePulseServer>();
        if (!server->running()) {
            std::printf("could not start a PulseAudio server: %s\n", server->error().c_str());
            return 1;
        }
    }
    const char *platform = getenv("QT_QPA_PLATFORM");
    // Read only after the server has been set up, so that the line shows what the children will
    // inherit.
    const char *pulse = getenv("PULSE_SERVER");
    const char *font = getenv("TONVERA_SOUNDFONT");
    std::printf("start-up, %d runs; QT_QPA_PLATFORM=%s PULSE_SERVER=%s TONVERA_SOUNDFONT=%s; arguments:%s\n", runs,
        platform ? platform : "(default)", pulse ? pulse : "(default)", font ? font : "(default)",
        shownArguments.empty() ? " (none)" : shownArguments.c_str());
    // A named pipe as the SoundFont, as a hung file: TONVERA_SOUNDFONT=fifo.
    std::string fifo;
    if (font && std::strcmp(font, "fifo") == 0) {
        fifo = "/tmp/tonvera-bench-fifo-" + std::to_string(getpid()) + ".sf2";
        // Opening a pipe for reading blocks until a writer opens it, and nothing here does. The
        // process id in its name keeps benchmarks running side by side apart.
        mkfifo(fifo.c_str(), 0600);
        setenv("TONVERA_SOUNDFONT", fifo.c_str(), 1);
    }
    const auto chosen = std::find(arguments.begin(), arguments.end(), std::string("--soundfont"));
    // The check is timed only where a file name follows the option, and it comes before the
    // start-up runs.
    if (chosen != arguments.end() && chosen + 1 != arguments.end()) {
        Series times;
        double peakMb = 0;
        for (int i = 0; i < runs; ++i) {
            const Check check = checkOnce(*(chosen + 1));
            if (check.ms < 0) {
                std::printf("the check of %s did not pass\n", (chosen + 1)->c_str());
                return 1;
            }
            times.add(check.ms);
            peakMb = std::max(peakMb, check.peakMb);
        }
        std::printf("the SoundFont check alone (a process of its own, beside the splash): median %.1f ms (worst "
                    "%.1f), memory at most %.0f MB\n",
            times.rankAt(0.5), times.worst(), peakMb);
    }
    Series shown, ready;
    for (int i = 0; i < runs; ++i) {
        const Run run = runOnce(arguments);
        if (run.shownMs < 0 || run.readyMs < 0) {
            std::printf("run %d: the program did not finish its start-up\n", i + 1);
            return 1;
        }
        std::printf("run %2d: main window shown %+7.1f ms, start-up done %+7.1f ms, device %s\n", i + 1, run.shownMs,
            run.readyMs, run.open ? "open" : "NOT open");
        shown.add(run.shownMs);
        ready.add(run.readyMs);
    }
    std::printf("beyond the 1.5 s splash: main window shown median %.1f ms (worst %.1f), "
                "start-up done median %.1f ms (worst %.1f)\n",
        shown.rankAt(0.5), shown.worst(), ready.rankAt(0.5), ready.worst());
    if (!fifo.empty())
        unlink(fifo.c_str());
    return 0;
}
