#pragma once

#include <cstdint>
#include <string>

// A running audio output of the synthesizer, as the engine sees it while the
// synthesizer is open. Its audio runs on a thread of its own; these calls come
// from the GUI thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // E.g. "PulseAudio".
    virtual std::string name() const = 0;
    // The server it plays through as the user knows it, which may be
    // another than the one its protocol is named after: "PipeWire (through
    // its PulseAudio service)".
    virtual std::string serverName() const { return name(); }
    // Hands a packed MIDI message, sent at sentNs on the monotonic clock, to
    // the audio thread, which plays it a constant time after that (a note-on
    // restarts an output paused by silence). Never waits. False when too
    // many messages are waiting.
    virtual bool post(std::uint32_t message, std::int64_t sentNs) = 0;
    // The frames the output keeps queued now (it may grow them after an
    // underrun).
    virtual int bufferFrames() const = 0;
    // Underruns the audio API reported since the output opened.
    virtual int underruns() const { return 0; }
    // The scheduling its audio thread got, e.g. "real-time priority 20";
    // empty when another program's thread renders (a JACK server's).
    virtual std::string priority() const { return {}; }
    // Where its audio thread was refused real-time priority: the buffer it
    // started from instead of the short one; 0 where it got it.
    virtual int unprivilegedFrames() const { return 0; }
    // The synthesizer closes: stop playing at once, drop what is queued and
    // let go of the synthesizer. True if the output stays connected, silent
    // and costing nothing, to be handed the synthesizer again by attach();
    // false if it must be destroyed instead.
    virtual bool detach() { return false; }
    virtual void attach() {}
    // Without waiting for a server: from now on the output's thread never
    // touches the synthesizer, so that the output may be destroyed later on
    // another thread (a close may wait for a server that does not answer).
    virtual void stopRendering() = 0;
    // True once the output has stopped working; failure() says why.
    virtual bool failed() const = 0;
    virtual std::string failure() const = 0;
};
