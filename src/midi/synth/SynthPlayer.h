#pragma once

#include "midi/synth/AudioConfig.h"
#include "midi/synth/AudioOutput.h"
#include "midi/synth/MessageQueue.h"
#include "midi/synth/SynthRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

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
    // An output is being opened: the messages sent meanwhile are held for
    // it, until playHeld() or holdNoLonger().
    void holdForOutput() { holding_ = true; }
    // Once the output has started: what was held plays.
    void playHeld();
    // No output came: what was held is taken as without an output.
    void holdNoLonger();
    bool holding() const { return holding_; }
    // Offline: renders from now on at sampleRate().
    void startOffline(double idleSeconds);
    // Hands the synthesizer back to an output that waited, silent, since
    // close(); false when there is none, or it has stopped working.
    bool attach();
    // The output is let go, whatever state it is in, stopped (see
    // AudioOutput::stopRendering()), for the caller to destroy.
    std::unique_ptr<AudioOutput> disconnect();
    // True once the output running has stopped working.
    bool outputFailed() const;
    // The output that failed is let go (as by disconnect()), with the voices
    // it was playing.
    std::unique_ptr<AudioOutput> dropFailed();
    // The output stops at once and drops what it still holds; every voice is
    // cut and every channel returns to its power-on state. An output that
    // cannot wait for the next open() is let go, as by disconnect().
    std::unique_ptr<AudioOutput> close();

    // From the sending thread: to the output, or to the renderer offline;
    // false when too many messages are waiting.
    bool post(std::uint32_t packed, std::int64_t sentNs);

private:
    bool applyWithoutOutput(std::uint32_t packed);
    std::int64_t moved(std::int64_t sentNs);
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
    // Sent while the output was being opened, in order.
    bool holding_ = false;
    std::vector<TimedMessage> held_;
    bool heldInSequence_ = false; // the last one held was sent inside a sequence
    // How much later than sent the held messages play, and the rest of
    // their sequence while it goes on (keepMoving_); the latest time a
    // message was moved to, before which no later one is placed.
    std::int64_t movedNs_ = 0;
    bool keepMoving_ = false;
    std::int64_t movedUntilNs_ = 0;
};
