#include "JackServer.h"

#include <jack/jack.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// A loaded CI machine can take a few seconds to bring jackd up.
constexpr auto startTimeout = std::chrono::seconds(15);
constexpr auto stopTimeout = std::chrono::seconds(5);
constexpr auto pollInterval = std::chrono::milliseconds(10);

std::string findInPath(const std::string &program)
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t begin = 0;
    while (begin <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', begin), dirs.size());
        const std::string candidate = dirs.substr(begin, end - begin) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        begin = end + 1;
    }
    return {};
}

std::string exitText(int status)
{
    if (WIFEXITED(status))
        return "jackd exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "jackd was killed by signal " + std::to_string(WTERMSIG(status));
    return "jackd stopped";
}

void quiet(const char *) {}

// JACK servers started at once trip over each other in libjack's registry of
// servers, also when they belong to test runs of different build folders:
// one server of this user's at a time, across processes. The lock is held
// while the server runs and is let go by stop() or by the process's end.
int lockServers()
{
    const std::string path = "/tmp/tonvera-jack-" + std::to_string(getuid()) + ".lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    while (flock(fd, LOCK_EX) < 0 && errno == EINTR) {}
    return fd;
}

std::atomic<unsigned> serverStops {0};

// jackd keeps its sockets and semaphores in /dev/shm under names that contain
// the server's name; those of clients that were still open when the server
// stopped stay behind.
void removeLeftovers(const std::string &server)
{
    std::error_code error;
    const std::string marker = "_" + server + "_";
    for (const auto &entry : std::filesystem::directory_iterator("/dev/shm", error))
        if (entry.path().filename().string().find(marker) != std::string::npos)
            std::filesystem::remove(entry.path(), error);
}

// libjack prints several lines for every failed connection attempt; while
// the server is coming up those are expected.
bool acceptsClients(const std::string &server)
{
    jack_set_error_function(quiet);
    jack_set_info_function(quiet);
    jack_status_t status;
    jack_client_t *client = jack_client_open(
        "tonvera-probe", static_cast<jack_options_t>(JackNoStartServer | JackServerName), &status, server.c_str());
    if (client)
        jack_client_close(client);
    jack_set_error_function(nullptr);
    jack_set_info_function(nullptr);
    return client != nullptr;
}

} // namespace

JackServer::JackServer(std::string name) : name_(std::move(name))
{
    static int serial = 0;
    if (name_.empty())
        name_ = "tonvera-test-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
}

JackServer::~JackServer() { stop(); }

bool JackServer::fail(const std::string &why)
{
    failure_ = "Could not start a JACK server for the test (" + why
        + "). The MIDI tests need jackd from Debian's jackd2 package.";
    const std::string output = log();
    if (!output.empty())
        failure_ += " jackd printed:\n" + output;
    stop();
    return false;
}

std::string JackServer::log() const
{
    std::string text;
    if (logFd_ < 0)
        return text;
    char buffer[4096];
    off_t offset = 0;
    ssize_t got;
    while ((got = pread(logFd_, buffer, sizeof buffer, offset)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
    return text;
}

bool JackServer::start()
{
    if (isRunning())
        return true;
    failure_.clear();
    const std::string jackd = findInPath("jackd");
    if (jackd.empty())
        return fail("no jackd on PATH");

    if (lockFd_ < 0)
        lockFd_ = lockServers();

    char logPath[] = "/tmp/tonvera-jackd-XXXXXX";
    logFd_ = mkostemp(logPath, O_CLOEXEC);
    if (logFd_ < 0)
        return fail(std::string("no log file: ") + std::strerror(errno));
    unlink(logPath);

    // Everything the child needs is built before fork(): after it, only
    // async-signal-safe calls are allowed.
    // -S: in its default asynchronous mode, a server on a busy machine drops
    // the MIDI of cycles its clients finish late, and a test would miss
    // messages that were sent.
    std::vector<std::string> args
        = {jackd, "-S", "-n", name_, "-r", "-d", "dummy", "-r", "48000", "-p", std::to_string(periodFrames)};
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"JACK_NO_AUDIO_RESERVATION=1"};
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "JACK_NO_AUDIO_RESERVATION=", 26) != 0)
            env.emplace_back(*e);
    std::vector<char *> envp;
    for (std::string &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ < 0) {
        pid_ = -1;
        return fail(std::string("fork failed: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        dup2(devNull, STDIN_FILENO);
        dup2(logFd_, STDOUT_FILENO);
        dup2(logFd_, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (devNull >= 0)
        ::close(devNull);

    const auto deadline = Clock::now() + startTimeout;
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return fail(exitText(status));
        }
        if (acceptsClients(name_))
            break;
        if (Clock::now() > deadline)
            return fail("it accepted no client within " + std::to_string(startTimeout.count()) + " s");
        std::this_thread::sleep_for(pollInterval);
    }

    const char *previous = std::getenv("JACK_DEFAULT_SERVER");
    hadDefaultServer_ = previous != nullptr;
    previousDefaultServer_ = previous ? previous : "";
    setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    environmentSet_ = true;
    return true;
}

void JackServer::stop()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        const auto deadline = Clock::now() + stopTimeout;
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (done == 0) {
            kill(pid_, SIGKILL);
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        }
        pid_ = -1;
        serverStops.fetch_add(1, std::memory_order_acq_rel);
        removeLeftovers(name_);
    }
    if (logFd_ >= 0) {
        ::close(logFd_);
        logFd_ = -1;
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
    restoreEnvironment();
}

bool JackServer::setPeriod(unsigned frames)
{
    jack_status_t status {};
    jack_client_t *client = jack_client_open("period-setter", JackNoStartServer, &status);
    if (!client)
        return false;
    const bool set = jack_set_buffer_size(client, frames) == 0 && jack_get_buffer_size(client) == frames;
    jack_client_close(client);
    return set;
}

unsigned JackServer::stops() { return serverStops.load(std::memory_order_acquire); }

void JackServer::restoreEnvironment()
{
    if (!environmentSet_)
        return;
    environmentSet_ = false;
    if (hadDefaultServer_)
        setenv("JACK_DEFAULT_SERVER", previousDefaultServer_.c_str(), 1);
    else
        unsetenv("JACK_DEFAULT_SERVER");
}
