#pragma once

#include "midi/synth/AudioSink.h"

#include <atomic>
#include <memory>
#include <string>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// A playback stream of the desktop's sound server over its PulseAudio
// protocol (PulseAudio itself, or PipeWire's pulse server).
class PulseSink : public AudioSink {
public:
    // bufferFrames: what the server keeps queued; requestFrames: the step in
    // which it asks for more (and the block of each write). Null, with error
    // set, when there is no server to talk to.
    static std::unique_ptr<PulseSink> open(double sampleRate, int bufferFrames,
                                           int requestFrames, std::string &error);
    ~PulseSink() override;

    std::string name() const override;
    double sampleRate() const override;
    int blockFrames() const override;
    bool write(const float *interleaved, int frames) override;
    void pause() override;
    bool resume() override;
    std::string error() const override;
    void interrupt() override;

private:
    PulseSink(double sampleRate, int blockFrames);
    bool connect(int bufferFrames, std::string &error);
    // With the main loop locked: waits until the state callback has settled.
    bool waitUntilReady(std::string &error);
    static void wakeUp(pa_context *, void *self);
    static void wakeUpStream(pa_stream *, void *self);
    static void wakeUpWrite(pa_stream *, std::size_t, void *self);

    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    double sampleRate_;
    int blockFrames_;
    std::atomic<bool> interrupted_{false};
    std::string error_;
};
