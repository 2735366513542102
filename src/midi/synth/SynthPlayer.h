#pragma once

#include "midi/synth/AudioConfig.h"
#include "midi/synth/AudioOutput.h"
#include "midi/synth/SynthRenderer.h"

#include <cstdint>
#include <memory>

struct AudioConnection;

// What renders the built-in synthesizer: its one renderer, and the audio
// output whose thread renders through it while one runs (or nothing, offline,
// where the caller renders). Called from the thread that owns the
// synthesizer; the output's own thread touches only the renderer.
class SynthPlayer {
public:
    using Backend = AudioConfig::Backend;

    // offline: there is never an audio output; messages wait in the
    // renderer for the caller's rendering.
    SynthPlayer(fluid_synth_t *synth, bool offline);
    SynthPlayer(const SynthPlayer &) = delete;
    SynthPlayer &operator=(const SynthPlayer &) = delete;

    SynthRenderer &renderer() { return renderer_; }
    const SynthRenderer &renderer() const { return renderer_; }
    // The output that runs, or null.
    const AudioOutput *output() const { return audio_.get(); }
    Backend backend() const { return backend_; }
    double sampleRate() const { return rate_; }

    // Starts the output connected (the synthesizer follows its rate); false
    // when it did not start.
    bool start(AudioConnection &connection, const AudioConfig &config);
    // Offline: renders from now on at sampleRate().
    void startOffline(double idleSeconds);
    // Hands the synthesizer back to an output that waited, silent, since
    // close(); false when there is none, or it has stopped working.
    bool attach();
    // The output is let go, whatever state it is in.
    void disconnect() { audio_.reset(); }
    // True once the output running has stopped working.
    bool outputFailed() const;
    // The output that failed is let go, with the voices it was playing.
    void dropFailed();
    // The output stops at once and drops what it still holds; every voice is
    // cut and every channel returns to its power-on state.
    void close();

    // From the sending thread: to the output, or to the renderer offline;
    // false when too many messages are waiting.
    bool post(std::uint32_t packed, std::int64_t sentNs);

private:
    bool applyWithoutOutput(std::uint32_t packed);
    void setRate(double newRate);
    void matchRate(double outputRate);

    fluid_synth_t *synth_;
    const bool offline_;
    double rate_ = AudioConfig::preferredRate;
    // The output points at the renderer, so it is declared after it: members
    // go in the reverse order of their declaration.
    SynthRenderer renderer_;
    std::unique_ptr<AudioOutput> audio_;
    Backend backend_ = Backend::PulseAudio; // of audio_
};
