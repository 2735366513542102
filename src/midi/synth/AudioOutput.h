#pragma once

#include <string>

// A running audio output of the synthesizer, as the engine sees it while the
// synthesizer is open. Its audio runs on a thread of its own; these calls come
// from the GUI thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // E.g. "PulseAudio".
    virtual std::string name() const = 0;
    // A note has started: an output paused by silence plays again.
    virtual void wake() = 0;
    // True once the output has stopped working; failure() says why.
    virtual bool failed() const = 0;
    virtual std::string failure() const = 0;
};
