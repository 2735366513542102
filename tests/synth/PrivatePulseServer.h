#pragma once

#include <string>
#include <sys/types.h>

// A PulseAudio server of our own, as a child process, with one null sink
// ("bench", whose monitor can be recorded) and a socket in a temporary
// folder. Points PULSE_SERVER of this process at it while it runs.
class PrivatePulseServer {
public:
    explicit PrivatePulseServer(int sampleRate = 48000);
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer &) = delete;
    PrivatePulseServer &operator=(const PrivatePulseServer &) = delete;

    bool running() const { return running_; }
    const std::string &error() const { return error_; }
    std::string address() const { return "unix:" + folder_ + "/native"; }
    static constexpr const char *sinkName = "bench";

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
    // Stops the server process (SIGSTOP), or lets it run on (SIGCONT): a
    // stopped server still accepts connections but never answers.
    void setStopped(bool stopped) const;
    // Holds up the server's main thread alone (it passes the clients' audio
    // to the sinks and their requests back), while its sinks play on and run
    // dry: a dropout as a busy machine makes one. False when this process may
    // not trace its child here. The thread runs on at releaseMainThread(),
    // or when the server ends.
    bool holdMainThread();
    void releaseMainThread();
    // CPU seconds the server has used so far.
    double cpuSeconds() const;

private:
    std::string folder_;
    pid_t pid_ = -1;
    bool running_ = false;
    bool held_ = false;
    int heldSignal_ = 0; // a signal that came while held, passed on at release
    std::string error_;
};
