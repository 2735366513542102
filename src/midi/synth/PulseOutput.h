#pragma once

#include "midi/synth/AudioOutput.h"
#include "midi/synth/MessageQueue.h"
#include "midi/synth/SilenceGate.h"

#include <fluidsynth.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;

// A playback stream of the desktop's sound server over its PulseAudio
// protocol (PulseAudio itself, or PipeWire's pulse server). The client's own
// thread renders the synthesizer the moment the server asks for audio, and
// alone touches it while it runs. After a stretch of silence the stream is
// corked and costs nothing until the next message. It stays connected, corked,
// while the synthesizer is closed, so that opening it again is instant.
class PulseOutput : public AudioOutput {
public:
    // bufferFrames: what the server keeps queued; requestFrames: the step in
    // which it asks for more. realtime: the client thread runs with real-time
    // priority where allowed. Null, with error set, when no server runs.
    static std::unique_ptr<PulseOutput> open(double sampleRate, int bufferFrames,
                                             int requestFrames, bool realtime, std::string &error);
    ~PulseOutput() override;

    double sampleRate() const { return sampleRate_; }
    // Once the synthesizer runs at sampleRate().
    void start(fluid_synth_t *synth, double idleSeconds);

    std::string name() const override;
    bool post(std::uint32_t message) override;
    bool detach() override;
    void attach() override;
    bool failed() const override;
    std::string failure() const override;

private:
    explicit PulseOutput(double sampleRate);
    bool connect(int bufferFrames, int requestFrames, bool realtime, std::string &error);
    bool waitUntilReady(std::string &error);
    void render(std::size_t bytes);
    void applyMessages();
    static void contextChanged(pa_context *, void *self);
    static void streamChanged(pa_stream *stream, void *self);
    static void audioWanted(pa_stream *stream, std::size_t bytes, void *self);
    static void kick(pa_mainloop_api *, void *self);

    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    double sampleRate_;
    // Used on the client thread, or with its lock held.
    fluid_synth_t *synth_ = nullptr;
    fluid_synth_t *detached_ = nullptr;
    double idleSeconds_ = 1.0;
    std::optional<SilenceGate> gate_;
    std::vector<float> block_;
    MessageQueue messages_;
    std::atomic<bool> corked_{true};
    std::atomic<bool> failed_{false};
    std::string failure_; // written once before failed_
};
