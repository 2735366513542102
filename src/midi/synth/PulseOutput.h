#pragma once

#include "midi/synth/AdaptiveBuffer.h"
#include "midi/synth/AudioOutput.h"
#include "midi/synth/BufferPlan.h"
#include "midi/synth/RealtimePriority.h"
#include "midi/synth/SynthRenderer.h"

#include <pulse/mainloop-api.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct pa_buffer_attr;
struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// A playback stream of the desktop's sound server over its PulseAudio
// protocol (PulseAudio itself, or PipeWire's pulse server). The client's own
// thread renders the synthesizer the moment the server asks for audio, and
// alone touches it while it runs. After a stretch of silence the stream is
// corked and costs nothing until the next message. It stays connected, corked,
// while the synthesizer is closed, so that opening it again is instant.
//
// It starts with a small buffer, for a short latency (a larger one where
// its thread is refused real-time priority), grows it after underruns the
// server reports close together, up to the largest one asked for, and
// shrinks it back after a calm stretch (AdaptiveBuffer). The renderer's
// offset follows what the server grants and the lead of the blocks it asks
// for. A change moves the time line of the notes, so it is made only
// between sequences with nothing due, or when the stream corks, empty;
// BufferPlan says when and in which order.
//
// After a longer silence the stream itself is let go, because a corked
// low-latency stream still keeps the server's sink waking up at its pace;
// the next message connects a new one without waiting for it, well within
// the time a message waits anyway.
class PulseOutput : public AudioOutput {
public:
    struct Buffer {
        // What the server keeps queued at first (the whole latency, the
        // sound card's included), the step in which it asks for more, and
        // the most the buffer may grow to after underruns.
        int frames;
        int requestFrames;
        int maxFrames;
        // Where the client thread is refused real-time priority: what the
        // buffer starts from instead (within frames and maxFrames).
        int unprivilegedFrames;
    };
    // What held the open up until its deadline.
    enum class Stall {
        None,
        Server, // the server did not answer
        // PipeWire took the stream but connected it to no output, as it
        // does while its session manager does not run
        Stream,
    };
    // realtime: the client thread runs with real-time priority where allowed.
    // Null, with error set, when no server runs, or when the server has not
    // let us play by deadline (stall then says why).
    static std::unique_ptr<PulseOutput> open(double sampleRate, const Buffer &buffer, bool realtime,
        std::chrono::steady_clock::time_point deadline, std::string &error, Stall &stall);
    ~PulseOutput() override;

    // What a message waits beyond the longest lead the blocks showed: the
    // error of the server's timing as the client interpolates it, which put
    // notes within 1.3 ms of their offset at p99 on PulseAudio
    // (bench_notes_heard); readings beyond it, close together, lengthen the
    // offset (BufferPlan).
    static constexpr double marginSeconds = 0.001;
    // Silent this long (the time before the cork included), the stream is
    // let go.
    static constexpr double releaseSeconds = 5.0;
    // Played this long without an underrun, the buffer steps back.
    static constexpr double calmSeconds = 5.0;
    // Underruns within this much playing of each other grow the buffer.
    static constexpr double closeSeconds = 2.0;
    // Underruns while a larger buffer waits for a silence, after which it is
    // taken between two notes.
    static constexpr int patience = 2;

    double sampleRate() const { return sampleRate_; }
    // Once the synthesizer runs at sampleRate().
    void start(SynthRenderer &renderer, double idleSeconds);

    std::string name() const override;
    std::string serverName() const override;
    bool post(std::uint32_t message, std::int64_t sentNs) override;
    int bufferFrames() const override;
    int underruns() const override { return underruns_.load(); }
    std::string priority() const override;
    int unprivilegedFrames() const override { return unprivilegedFrames_.load(); }
    bool detach() override;
    void attach() override;
    void stopRendering() override;
    bool failed() const override;
    std::string failure() const override;

private:
    PulseOutput(double sampleRate, const Buffer &buffer);
    static BufferPlan planFor(double sampleRate, const Buffer &buffer, int frames);
    void startFromPriority();
    void streamReady();
    bool connect(bool realtime, std::string &error);
    // corked: the stream starts corked. Does not wait for the server.
    bool connectStream(bool corked, std::string &error);
    void dropStream();
    void reconnect();
    void releaseLater(double silentSeconds);
    bool waitUntilReady(std::string &error);
    void startTimeLimit(std::chrono::steady_clock::time_point deadline);
    void stopTimeLimit();
    static void timeUp(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self);
    void render(std::size_t bytes);
    std::size_t keptBytes(const pa_buffer_attr &attr) const;
    // Of the bytes the server asks for, those to write.
    std::size_t toWrite(std::size_t bytes);
    void follow(const BufferPlan::Step &step);
    std::int64_t nextFrameHeardNs();
    std::int64_t onTimeLine(std::int64_t toldNs);
    std::int64_t sinkLatencyNs() const;
    void flush();
    void applyBuffer(const AdaptiveBuffer::Size &size);
    static void contextChanged(pa_context *, void *self);
    static void serverTold(pa_context *, const struct pa_server_info *info, void *self);
    bool onPipeWire() const;
    static void underflow(pa_stream *, void *self);
    static void streamChanged(pa_stream *stream, void *self);
    static void audioWanted(pa_stream *stream, std::size_t bytes, void *self);
    static void woken(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *self);
    static void silentLong(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self);
    static void newStreamLate(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self);

    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr; // null once let go after a long silence
    pa_time_event *releaseTimer_ = nullptr;
    pa_time_event *streamWatch_ = nullptr; // a new stream must be ready by then
    int wakeFd_ = -1; // a message came while corked
    pa_io_event *wake_ = nullptr;
    std::int64_t sinkLatencyNs_ = -1; // as last told, for a stream that has no timing yet
    // Frames written since the stream started empty (connected, or flushed),
    // and when the first of them was: what the server still holds, until
    // it has told its own timing.
    std::int64_t freshFrames_ = 0;
    std::int64_t freshSinceNs_ = 0;
    // The most the server has asked for at once, beyond what it was left
    // owed (0 until the stream has shown it), and what it was left owed
    // after the last write (none since the stream started empty).
    std::size_t stepBytes_ = 0;
    // PipeWire's: when the first frame written since the stream started
    // empty is heard, as fitted over readings_ readings so far.
    static constexpr int lineReadings = 256;
    double lineStartNs_ = 0.0;
    int readings_ = 0;
    std::optional<std::size_t> leftBytes_;
    double sampleRate_;
    // The client thread changes them, with the lock held.
    Buffer buffer_;
    BufferPlan plan_;
    std::atomic<int> bufferFrames_;
    std::atomic<int> underruns_ {0};
    std::atomic<int> unprivilegedFrames_ {0};
    std::atomic<RealtimePriority::Grant> priority_ {};
    bool realtime_ = false;
    // Used on the client thread, or with its lock held.
    SynthRenderer *renderer_ = nullptr;
    SynthRenderer *detached_ = nullptr;
    double idleSeconds_ = 1.0;
    std::vector<float> block_;
    // Set on the client thread when the server has not answered in time.
    pa_time_event *timeLimit_ = nullptr;
    bool timedOut_ = false;
    bool unlinked_ = false; // and the stream was taken but not connected
    // The server's own name, once it has told it (the client thread writes
    // it once, before serverNamed_).
    std::string serverName_;
    std::atomic<bool> serverNamed_ {false};
    std::atomic<bool> corked_ {true};
    bool starting_ = false; // the stream is corked until the next block is written
    bool played_ = false; // the stream has been started since it was connected
    std::atomic<bool> failed_ {false};
    std::string failure_; // written once before failed_
};
