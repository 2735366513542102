/*
 * Starts a throwaway sound server as child processes in a temporary folder, waits until clients
 * can use it, and ends it again. The constructor checks the programs, builds a cleaned
 * environment, lets one of two start routines spawn the processes, then points PULSE_SERVER of
 * this process at the socket. The pactl calls further down inherit that variable, so they need a
 * running server, and one server at a time. The process list holds children not yet reaped: code
 * that reaps one early must take it out, since the destructor signals and waits for what is left.
 */
#include "PrivatePulseServer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A loaded machine may take long to start a server; one that fails, fails
// at once.
constexpr auto startLimit = std::chrono::seconds(20);

// The variables of this process that would lead a server to the desktop's
// own sockets, configuration or display.
bool leadsElsewhere(const std::string &entry)
{
    static const char *const names[] = {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME",
        "PULSE_SERVER", "PULSE_RUNTIME_PATH", "PIPEWIRE_RUNTIME_DIR", "PIPEWIRE_REMOTE", "PIPEWIRE_CONFIG_DIR",
        "PIPEWIRE_CONFIG_NAME", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"};
    // "DISPLAY=:0" gives "DISPLAY". Whole names are compared, so a variable that merely begins
    // like one of these is kept.
    const std::string name = entry.substr(0, entry.find('='));
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The pulse service: the modules a pulse client's stream needs, and the
// socket in the rig's PULSE_RUNTIME_PATH.
constexpr const char *pulseServiceConfig = R"(context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.*       = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-rt flags = [ ifexists nofail ] }
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-protocol-pulse }
]
pulse.properties = {
    server.address = [ "unix:native" ]
}
)";

// The graph held at one quantum, and the null sink as a node of its own.
std::string pipeWireConfig(int sampleRate, int quantum)
{
    std::ostringstream text;
    text << "context.properties = {\n"
         << "    default.clock.rate = " << sampleRate << "\n"
         << "    default.clock.allowed-rates = [ " << sampleRate << " ]\n"
         << "    default.clock.quantum = " << quantum << "\n"
         << "    default.clock.min-quantum = " << quantum << "\n"
         << "    default.clock.max-quantum = " << quantum << "\n"
         << "}\n"
         << "context.objects = [\n"
         << "    { factory = adapter\n"
         << "        args = {\n"
         << "            factory.name = support.null-audio-sink\n"
         << "            node.name = " << PrivatePulseServer::sinkName << "\n"
         << "            node.description = " << PrivatePulseServer::sinkName << "\n"
         << "            media.class = Audio/Sink\n"
         << "            audio.position = [ FL FR ]\n"
         << "            audio.rate = " << sampleRate << "\n"
         << "            object.linger = true\n"
         << "            monitor.channel-volumes = true\n"
         << "        }\n"
         << "    }\n"
         << "]\n";
    return text.str();
}

bool onPath(const char *program)
{
    const char *path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

} // namespace

std::string SoundServerKind::name() const
{
    if (server == PulseAudio)
        return "PulseAudio";
    return "PipeWire, quantum " + std::to_string(quantum) + (sessionManager ? "" : ", no session manager");
}

std::optional<SoundServerKind> SoundServerKind::parse(const std::string &text)
{
    if (text == "pulse")
        return SoundServerKind {};
    const std::string prefix = "pipewire-";
    if (text.rfind(prefix, 0) != 0)
        return std::nullopt;
    const std::string digits = text.substr(prefix.size());
    // At most five digits keep std::stoi within range: "pipewire-256" gives 256, while
    // "pipewire-", "pipewire--5" and "pipewire-100000" are refused.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return pipeWire(std::stoi(digits));
}

std::string SoundServerKind::missing() const
{
    std::vector<const char *> programs {"pactl"};
    if (server == PulseAudio)
        programs.push_back("pulseaudio");
    else
        programs.insert(programs.end(), {"dbus-daemon", "pipewire"});
    // The session manager flag is true by default for PulseAudio too, so the server is checked as
    // well.
    if (server == PipeWire && sessionManager)
        programs.push_back("wireplumber");
    std::string absent;
    for (const char *program : programs)
        if (!onPath(program))
            absent += (absent.empty() ? "" : ", ") + std::string(program);
    return absent.empty() ? absent : "not installed: " + absent;
}

PrivatePulseServer::PrivatePulseServer(int sampleRate, SoundServerKind kind) : kind_(kind)
{
    // Returning here leaves the folder name empty, which tells the destructor there is nothing to
    // remove.
    error_ = kind_.missing();
    if (!error_.empty())
        return;
    char pattern[] = "/tmp/tonvera-pulse-XXXXXX";
    if (!mkdtemp(pattern)) {
        error_ = "no temporary folder";
        return;
    }
    folder_ = pattern;
    // The old values are dropped rather than overridden: with two entries of one name, getenv in
    // the child would find the first.
    for (char **entry = environ; *entry; ++entry)
        if (!leadsElsewhere(*entry))
            environment_.emplace_back(*entry);
    for (const char *name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
        environment_.push_back(std::string(name) + "=" + folder_);
    if (kind_.server == SoundServerKind::PulseAudio)
        startPulseAudio(sampleRate);
    else
        startPipeWire(sampleRate);
    if (!error_.empty())
        return;
    running_ = true;
    // pactl and those PulseAudio clients of this process that name no server now reach this one;
    // awaitDefaultSink() already relies on it.
    setenv("PULSE_SERVER", address().c_str(), 1);
    // Without a session manager nothing makes PipeWire's sink the default, so there is nothing to
    // wait for. After a timeout the processes live on until the destructor ends them.
    if (kind_.sessionManager && !awaitDefaultSink()) {
        running_ = false;
        unsetenv("PULSE_SERVER");
        error_ = "the null sink did not become the default (see the logs in " + folder_ + ")";
    }
}

void PrivatePulseServer::startPulseAudio(int sampleRate)
{
    socket_ = folder_ + "/native";
    const std::string script = folder_ + "/bench.pa";
    // The temporary stream closes at the end of the statement, so the script is complete before
    // the server reads it. The default sink is set last: once pactl reports it, the modules above
    // it have been loaded.
    std::ofstream(script) << "load-module module-null-sink sink_name=" << sinkName << " rate=" << sampleRate
                          << " channels=2\n"
                          << "load-module module-native-protocol-unix socket=" << socket_ << " auth-anonymous=1\n"
                          << "set-default-sink " << sinkName << "\n";
    // TONVERA_PRIVATE_PULSE_LOG=debug keeps the server's underrun reports.
    const char *level = std::getenv("TONVERA_PRIVATE_PULSE_LOG");
    // -n keeps the machine's own startup script out and -F runs ours; the idle time of -1 keeps
    // the server up while no client is connected. It writes its own log file, hence the empty log
    // name for spawn().
    pid_ = spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--system=false", "--use-pid-file=no",
                     "--disallow-exit", "--log-target=file:" + folder_ + "/server.log",
                     std::string("--log-level=") + (level ? level : "notice"), level ? "--log-time=1" : "--log-time=0",
                     "-F" + script},
        "");
    awaitFile(pid_, socket_, "pulseaudio");
}

// In the order each needs the one before: the bus, PipeWire's own socket,
// the session manager, the pulse service's socket.
void PrivatePulseServer::startPipeWire(int sampleRate)
{
    std::filesystem::create_directories(folder_ + "/pipewire/pipewire.conf.d");
    std::ofstream(folder_ + "/pipewire/pipewire.conf.d/rig.conf") << pipeWireConfig(sampleRate, kind_.quantum);
    // The session manager links streams to the null sink and to nothing of
    // the machine's: no sound card, camera or Bluetooth device.
    std::filesystem::create_directories(folder_ + "/wireplumber/main.lua.d");
    std::filesystem::create_directories(folder_ + "/wireplumber/bluetooth.lua.d");
    std::ofstream(folder_ + "/wireplumber/main.lua.d/51-rig.lua")
        << "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n";
    std::ofstream(folder_ + "/wireplumber/bluetooth.lua.d/51-rig.lua") << "bluez_monitor.enabled = false\n";
    std::filesystem::create_directories(folder_ + "/pulse");
    // Has to match "unix:native" in pulseServiceConfig, which is resolved against the
    // PULSE_RUNTIME_PATH set below.
    socket_ = folder_ + "/pulse/native";
    const std::string bus = folder_ + "/bus";
    environment_.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + bus);
    environment_.push_back("PIPEWIRE_RUNTIME_DIR=" + folder_);
    environment_.push_back("PULSE_RUNTIME_PATH=" + folder_ + "/pulse");

    const pid_t busDaemon
        = spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--nosyslog", "--address=unix:path=" + bus},
            "dbus-daemon");
    if (!awaitFile(busDaemon, bus, "dbus-daemon"))
        return;
    const pid_t pipeWire = spawn({"pipewire"}, "pipewire");
    if (!awaitFile(pipeWire, folder_ + "/pipewire-0", "pipewire"))
        return;
    // Not awaited here: the constructor sees its work done when the null sink becomes the default.
    // Without a session manager the id stays -1 and stopSessionManager() does nothing.
    if (kind_.sessionManager && (sessionManager_ = spawn({"wireplumber"}, "wireplumber")) < 0)
        return;
    // PipeWire's pulse service is its pulse module in a PipeWire process of
    // its own, as the pipewire-pulse program runs it; that program's package
    // would also make PipeWire the desktop's sound server at the next login.
    const std::string pulseConfig = folder_ + "/pulse-service.conf";
    std::ofstream(pulseConfig) << pulseServiceConfig;
    // This second process, not the graph's, is the one setStopped() and holdMainThread() act on,
    // so the null sink runs on while it is held.
    pid_ = spawn({"pipewire", "-c", pulseConfig}, "pipewire-pulse");
    awaitFile(pid_, socket_, "pipewire-pulse");
}

pid_t PrivatePulseServer::spawn(const std::vector<std::string> &argv, const std::string &logName)
{
    // Made before the fork: the child of a threaded process only calls
    // what is safe there.
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char *> env;
    for (const std::string &entry : environment_)
        env.push_back(const_cast<char *>(entry.c_str()));
    env.push_back(nullptr);
    const std::string log = folder_ + "/" + logName + ".log";
    // Close-on-exec keeps this descriptor out of the started program; the copies that dup2 makes
    // for its output do not carry the flag.
    const int out = logName.empty() ? open("/dev/null", O_WRONLY | O_CLOEXEC)
                                    : open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // It ends with this process, also with one that ends before its
        // destructors run (a failed check under a sanitizer, a kill).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent ended before prctl took effect, no death signal would come any more; the
        // changed parent id gives that away.
        if (getppid() != parent)
            _exit(1);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execvpe(args[0], args.data(), env.data());
        // Reached only when exec failed; awaitFile() then sees a process that exited. _exit rather
        // than exit, so the child neither runs the parent's exit handlers nor flushes its copied
        // buffers.
        _exit(127);
    }
    if (out >= 0)
        close(out);
    if (pid < 0) {
        error_ = "cannot start " + argv.front();
        return -1;
    }
    processes_.push_back(pid);
    return pid;
}

bool PrivatePulseServer::awaitFile(pid_t pid, const std::string &path, const std::string &program)
{
    // Passes on a failed spawn() with its error kept; waitpid with -1 would reap any child of this
    // process.
    if (pid < 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // Checked before the file, so the socket of a server that has already died does not count
        // as success. WNOHANG keeps a live one from blocking the loop.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // Now that it is reaped, its id may go to another process, so it must not stay where
            // the destructor would signal it. Setting pid_ to -1 likewise disarms setStopped() and
            // holdMainThread().
            processes_.erase(std::find(processes_.begin(), processes_.end(), pid));
            if (pid == pid_)
                pid_ = -1;
            error_ = program + " exited at once (see the logs in " + folder_ + ")";
            return false;
        }
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = program + " did not open " + path;
    return false;
}

PrivatePulseServer::~PrivatePulseServer()
{
    // A held main thread could not take part in the shutdown, and the wait below might not end.
    releaseMainThread();
    // Last started, first ended, so that a program goes before the one it depends on: the pulse
    // service before PipeWire, PipeWire before the bus.
    for (auto process = processes_.rbegin(); process != processes_.rend(); ++process) {
        kill(*process, SIGTERM);
        kill(*process, SIGCONT); // a stopped server must run to end
        waitpid(*process, nullptr, 0);
    }
    unsetenv("PULSE_SERVER");
    // Copied after the server has ended, for the complete log, and before the folder goes. Only
    // PulseAudio is told to write server.log, so with PipeWire the copy quietly does nothing.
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

Printed run(const char *command)
{
    Printed printed;
    FILE *pipe = popen(command, "r");
    if (!pipe)
        return printed;
    std::array<char, 512> line {};
    while (fgets(line.data(), line.size(), pipe))
        printed.lines.emplace_back(line.data());
    printed.succeeded = pclose(pipe) == 0;
    return printed;
}

std::string field(const char *command, const std::string &name)
{
    // For "Default Sink: bench" and the 14-character name "Default Sink: ", the last character
    // before the newline is at 18, so 18 + 1 - 14 = 5 characters remain: "bench".
    for (const std::string &text : run(command).lines)
        if (text.rfind(name, 0) == 0)
            return text.substr(name.size(), text.find_last_not_of("\n") + 1 - name.size());
    return {};
}

} // namespace

// The socket opens before the server is ready: PulseAudio's before its
// script has run to the end, PipeWire's pulse service's before the session
// manager has found the sink (a stream made meanwhile would wait for it).
bool PrivatePulseServer::awaitDefaultSink()
{
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (field("pactl info 2>/dev/null", "Default Sink: ") == sinkName)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string PrivatePulseServer::serverName() const { return field("pactl info 2>/dev/null", "Server Name: "); }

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
    // The empty braces keep both members at -1, unlike {0, 0} below, which stands for a server
    // that answered and has no streams.
    if (!printed.succeeded)
        return {};
    Streams streams {0, 0};
    for (const std::string &text : printed.lines) {
        if (text.rfind("Sink Input #", 0) == 0)
            ++streams.connected;
        else if (text.find("Corked: yes") != std::string::npos)
            ++streams.corked;
    }
    return streams;
}

void PrivatePulseServer::catchUp() const
{
    const std::string sink(sinkName);
    const std::string command = "pactl suspend-sink " + sink + " 1 && pactl suspend-sink " + sink + " 0";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not resynchronize the null sink\n");
}

double PrivatePulseServer::cpuSeconds() const
{
    // Adds up the processes still in the list, so the total drops when stopSessionManager() takes
    // one out; compare two readings only across an unchanged set.
    double ticks = 0.0;
    for (const pid_t process : processes_) {
        std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The program name in parentheses may itself hold spaces and brackets, so counting starts
        // after the last one: two characters on is field 3, the state.
        const auto close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        // Fields 14 and 15 are user and system time in clock ticks: 150 and 50 at 100 ticks a
        // second make 2.0 seconds.
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i == 14 || i == 15)
                ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void PrivatePulseServer::stopSessionManager()
{
    if (sessionManager_ <= 0)
        return;
    kill(sessionManager_, SIGTERM);
    waitpid(sessionManager_, nullptr, 0);
    // Reaped above, so the id may be reused; neither the destructor nor a second call may signal
    // it.
    processes_.erase(std::find(processes_.begin(), processes_.end(), sessionManager_));
    sessionManager_ = -1;
}

void PrivatePulseServer::setStopped(bool stopped) const
{
    // kill with -1 would signal every process this user may reach, so an id of -1 must not get
    // through.
    if (pid_ > 0)
        kill(pid_, stopped ? SIGSTOP : SIGCONT);
}

// The main thread's id is the process id. Traced, it alone stops at the
// interrupt; the sink's own thread runs on.
bool PrivatePulseServer::holdMainThread()
{
    if (pid_ <= 0 || held_)
        return held_;
    // PTRACE_SEIZE attaches without stopping the thread, hence the interrupt after it. Later
    // ptrace requests must come from the thread that attached, so hold and release on the same
    // one.
    if (ptrace(PTRACE_SEIZE, pid_, nullptr, nullptr) != 0)
        return false;
    // Set before the interrupt, because releaseMainThread() detaches only when this is set.
    held_ = true;
    if (ptrace(PTRACE_INTERRUPT, pid_, nullptr, nullptr) != 0) {
        releaseMainThread();
        return false;
    }
    int status = 0;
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

void PrivatePulseServer::releaseMainThread()
{
    if (!held_)
        return;
    // The last argument is the signal to deliver on the way out: 0 after a plain interrupt,
    // otherwise the one holdMainThread() found, which would be lost if not passed on.
    ptrace(PTRACE_DETACH, pid_, nullptr, reinterpret_cast<void *>(static_cast<long>(heldSignal_)));
    held_ = false;
    heldSignal_ = 0;
}
