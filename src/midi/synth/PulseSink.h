#pragma once

#include "midi/synth/AudioSink.h"

#include <memory>
#include <string>

struct pa_simple;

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

private:
    PulseSink(pa_simple *stream, double sampleRate, int blockFrames);

    pa_simple *stream_;
    double sampleRate_;
    int blockFrames_;
    std::string error_;
};
