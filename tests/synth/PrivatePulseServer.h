#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Which server speaks the PulseAudio protocol to us: PulseAudio itself, or
// PipeWire through its pulse service, its graph held at one quantum, with
// its session manager (WirePlumber) or without it.
struct SoundServerKind {
    enum Server { PulseAudio, PipeWire };
    Server server = PulseAudio;
    int quantum = 0; // PipeWire's only, in frames
    bool sessionManager = true; // WirePlumber beside PipeWire; PulseAudio is its own

    static SoundServerKind pipeWire(int quantum, bool sessionManager = true)
    {
        return {PipeWire, quantum, sessionManager};
    }
    // "PulseAudio", "PipeWire, quantum 256", ...
    std::string name() const;
    // "pulse", "pipewire-256", "pipewire-1024" (any quantum PipeWire takes).
    static std::optional<SoundServerKind> parse(const std::string &text);
    // Why this machine cannot start it, or empty.
    std::string missing() const;
};

// A sound server of our own, as child processes, with one null sink
// ("bench", whose monitor can be recorded), its sockets, configuration and
// state in a temporary folder. Points PULSE_SERVER of this process at it
// while it runs. PipeWire's processes also get a session bus of their own,
// and no device of the machine's. Every child ends with the destructor, or
// with this process however it ends.
class PrivatePulseServer {
public:
    explicit PrivatePulseServer(int sampleRate = 48000, SoundServerKind kind = {});
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer &) = delete;
    PrivatePulseServer &operator=(const PrivatePulseServer &) = delete;

    bool running() const { return running_; }
    const std::string &error() const { return error_; }
    std::string address() const { return "unix:" + socket_; }
    const SoundServerKind &kind() const { return kind_; }
    static constexpr const char *sinkName = "bench";
    // The server's own name, as a client is told it ("pulseaudio",
    // "PulseAudio (on PipeWire 0.3.65)"); empty when it cannot be asked.
    std::string serverName() const;

    // The null sink's latency as the server reports it, e.g. "Latency: 5012 usec, configured 5000 usec".
    std::string sinkLatency() const;
    // The playback streams connected now, and how many of them are corked;
    // both -1 when the server cannot be asked.
    struct Streams {
        int connected = -1;
        int corked = -1;
    };
    Streams playbackStreams() const;
    // A new null sink renders its first two seconds at once, ahead of time,
    // and plays a stream that starts meanwhile seconds late (a sound card's
    // sink rewinds instead). Suspending and resuming it, once a stream with
    // a short latency plays, brings it back to the present.
    void catchUp() const;
    // Stops the process that speaks to clients (SIGSTOP), or lets it run on
    // (SIGCONT): a stopped server still accepts connections but never
    // answers.
    void setStopped(bool stopped) const;
    // Holds up the main thread alone of the process that speaks to clients
    // (it passes their audio on to the sinks, or to PipeWire's graph, and
    // their requests back), while the sinks play on and run dry: a dropout
    // as a busy machine makes one. False when this process may
    // not trace its child here. The thread runs on at releaseMainThread(),
    // or when the server ends.
    bool holdMainThread();
    void releaseMainThread();
    // Ends PipeWire's session manager, as when it crashes: a stream made
    // from then on is connected to nothing.
    void stopSessionManager();
    // CPU seconds the server's processes have used so far.
    double cpuSeconds() const;

private:
    void startPulseAudio(int sampleRate);
    void startPipeWire(int sampleRate);
    // Starts a program with the server's environment, its output in
    // LOG_NAME.log; -1 when it cannot be started.
    pid_t spawn(const std::vector<std::string> &argv, const std::string &logName);
    // Waits until the file exists, while the process runs.
    bool awaitFile(pid_t pid, const std::string &path, const std::string &program);
    bool awaitDefaultSink();

    SoundServerKind kind_;
    std::string folder_;
    std::string socket_;
    std::vector<std::string> environment_;
    std::vector<pid_t> processes_; // in the order started
    pid_t pid_ = -1; // the one that speaks to clients
    pid_t sessionManager_ = -1;
    bool running_ = false;
    bool held_ = false;
    int heldSignal_ = 0; // a signal that came while held, passed on at release
    std::string error_;
};
