/*
 * Runs a PulseAudio server with a single null sink in a temporary folder and points PULSE_SERVER
 * at it, so that clients started from this process use it. The constructor writes the startup
 * script, forks the server and waits for its socket; the destructor ends the server and removes
 * the folder. In between, pactl supplies stream and latency figures, /proc the CPU time, and
 * signals or ptrace hold the server up. All of these rely on pid_ being the server itself, or -1
 * once it has been reaped.
 */
#include "PrivatePulseServer.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

PrivatePulseServer::PrivatePulseServer(int sampleRate)
{
    // Must be a writable array, because mkdtemp replaces the X's in place with the name it
    // created.
    char pattern[] = "/tmp/tonvera-pulse-XXXXXX";
    if (!mkdtemp(pattern)) {
        error_ = "no temporary folder";
        return;
    }
    folder_ = pattern;
    const std::string script = folder_ + "/bench.pa";
    std::ofstream(script) << "load-module module-null-sink sink_name=" << sinkName << " rate=" << sampleRate
                          << " channels=2\n"
                          << "load-module module-native-protocol-unix socket=" << folder_
                          << "/native auth-anonymous=1\n"
                          << "set-default-sink " << sinkName << "\n";
    pid_ = fork();
    if (pid_ == 0) {
        // Set in the child only: the server then looks for its settings and runtime files in the
        // folder and not in the user's home, while the test process keeps its own environment.
        setenv("HOME", folder_.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        const std::string log = "--log-target=file:" + folder_ + "/server.log";
        const std::string file = "-F" + script;
        // TONVERA_PRIVATE_PULSE_LOG=debug keeps the server's underrun reports.
        const char *level = std::getenv("TONVERA_PRIVATE_PULSE_LOG");
        const std::string logLevel = std::string("--log-level=") + (level ? level : "notice");
        const char *logTime = level ? "--log-time=1" : "--log-time=0";
        // -n skips the default startup script, so only ours is loaded. Staying in the foreground
        // keeps pid_ valid, and the idle and exit options keep the server alive while no client is
        // connected.
        execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--system=false",
            "--use-pid-file=no", "--disallow-exit", log.c_str(), logLevel.c_str(), logTime, file.c_str(),
            static_cast<char *>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Already reaped, so the destructor must neither signal nor wait for this id.
            pid_ = -1;
            error_ = "pulseaudio exited at once (see " + folder_ + "/server.log)";
            return;
        }
        if (std::filesystem::exists(folder_ + "/native")) {
            // The socket is created before the script's last line has run, so this leaves time for
            // the default sink to be set.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            running_ = true;
            setenv("PULSE_SERVER", address().c_str(), 1);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The server may still be running here; pid_ is kept so that the destructor ends it.
    error_ = "pulseaudio did not open its socket";
}

PrivatePulseServer::~PrivatePulseServer()
{
    // Must come first: while its main thread is held by the trace, the server can't act on the
    // request to end.
    releaseMainThread();
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        kill(pid_, SIGCONT); // a stopped server must run to end
        waitpid(pid_, nullptr, 0);
    }
    unsetenv("PULSE_SERVER");
    // The log lives in the folder, so it has to be copied out before the folder is removed.
    if (const char *keep = std::getenv("TONVERA_PRIVATE_PULSE_LOG_COPY")) {
        std::error_code ignored;
        std::filesystem::copy_file(
            folder_ + "/server.log", keep, std::filesystem::copy_options::overwrite_existing, ignored);
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

namespace {

// What a command prints, line by line, and whether it ended well.
struct Printed {
    std::vector<std::string> lines;
    bool succeeded = false;
};

// If the command can't be started, the result is empty and marked as not succeeded.
Printed run(const char *command)
{
    Printed printed;
    FILE *pipe = popen(command, "r");
    if (!pipe)
        return printed;
    std::array<char, 512> line {};
    // Lines keep their newline, and one longer than 511 characters is split over several entries.
    while (fgets(line.data(), line.size(), pipe))
        printed.lines.emplace_back(line.data());
    printed.succeeded = pclose(pipe) == 0;
    return printed;
}

} // namespace

// Returns the text from "Latency:" to the end of its line, without the newline. With several such
// lines the last one wins, and without any the result is empty.
std::string PrivatePulseServer::sinkLatency() const
{
    std::string result;
    for (const std::string &text : run("pactl list sinks 2>/dev/null").lines) {
        const auto at = text.find("Latency:");
        if (at != std::string::npos)
            result = text.substr(at, text.find_last_not_of("\n") - at + 1);
    }
    return result;
}

PrivatePulseServer::Streams PrivatePulseServer::playbackStreams() const
{
    const Printed printed = run("pactl list sink-inputs 2>/dev/null");
    // A failed listing gives a default Streams; real counts start from explicit zeros below.
    if (!printed.succeeded)
        return {};
    Streams streams {0, 0};
    for (const std::string &text : printed.lines) {
        // Searching backwards from position 0 can match only at the start of the line.
        if (text.rfind("Sink Input #", 0) == 0)
            ++streams.connected;
        else if (text.find("Corked: yes") != std::string::npos)
            ++streams.corked;
    }
    return streams;
}

// Suspends the sink and resumes it at once. The resume runs only if the suspend succeeded, and a
// failure of either is just reported on stderr.
void PrivatePulseServer::catchUp() const
{
    const std::string sink(sinkName);
    const std::string command = "pactl suspend-sink " + sink + " 1 && pactl suspend-sink " + sink + " 0";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not resynchronize the null sink\n");
}

double PrivatePulseServer::cpuSeconds() const
{
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The second field is the program name in parentheses, which may itself contain spaces or
    // parentheses, so counting starts after the last one. Skipping ") " lands on field 3.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0.0;
    // Fields 14 and 15 are user and system time in clock ticks. At 100 ticks a second, 150 and 50
    // make 2.0 seconds.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Stops or continues every thread of the server, unlike holdMainThread().
void PrivatePulseServer::setStopped(bool stopped) const
{
    if (pid_ > 0)
        kill(pid_, stopped ? SIGSTOP : SIGCONT);
}

// The main thread's id is the process id. Traced, it alone stops at the
// interrupt; the sink's own thread runs on.
bool PrivatePulseServer::holdMainThread()
{
    // Holding twice is harmless and reports true again; without a server the result is false.
    if (pid_ <= 0 || held_)
        return held_;
    // Seizing attaches without stopping the thread; the interrupt below does that.
    if (ptrace(PTRACE_SEIZE, pid_, nullptr, nullptr) != 0)
        return false;
    // Set before the interrupt, because releaseMainThread() does nothing unless it is set, and the
    // failure paths below need it to detach.
    held_ = true;
    if (ptrace(PTRACE_INTERRUPT, pid_, nullptr, nullptr) != 0) {
        releaseMainThread();
        return false;
    }
    int status = 0;
    // The interrupt only asks for the stop; the thread is known to be held once this wait reports
    // it stopped.
    if (waitpid(pid_, &status, __WALL) != pid_ || !WIFSTOPPED(status)) {
        releaseMainThread();
        return false;
    }
    // Stopped for a signal that reached it first, rather than for our
    // interrupt: it is held all the same, and gets the signal back later.
    if (status >> 16 != PTRACE_EVENT_STOP)
        heldSignal_ = WSTOPSIG(status);
    return true;
}

// Detaching lets the thread run on. ptrace accepts this only from the thread that attached, so
// hold and release, the destructor's included, belong on the same thread.
void PrivatePulseServer::releaseMainThread()
{
    if (!held_)
        return;
    // Passes on the signal that was caught while taking hold, which would otherwise be lost; 0
    // delivers none.
    ptrace(PTRACE_DETACH, pid_, nullptr, reinterpret_cast<void *>(static_cast<long>(heldSignal_)));
    held_ = false;
    heldSignal_ = 0;
}
