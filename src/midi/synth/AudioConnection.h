#pragma once

#include "midi/synth/AudioConfig.h"

#include <memory>
#include <string>
#include <vector>

class AlsaSink;
class AudioOutput;
class JackOutput;
class PulseOutput;
class SynthRenderer;

// An audio output connected along the routes AudioConfig::order names, tried
// in that order (see AudioRoutes), not started yet: made on any thread (every
// wait for a server is here), started by the owner of the synthesizer. What was tried on the way says
// why none connected.
struct AudioConnection {
    using Backend = AudioConfig::Backend;

    static AudioConnection connect(const AudioConfig &config);
    // ALSA reads its configuration ahead when a route goes through it (see
    // AlsaConfiguration).
    static void preload(const AudioConfig &config);
    // What the user can do when the server an output played through stops.
    static std::string restartAdvice(Backend backend);

    AudioConnection();
    ~AudioConnection();
    AudioConnection(AudioConnection &&) noexcept;
    AudioConnection &operator=(AudioConnection &&) noexcept;

    bool connected() const { return pulse || alsa || jack; }
    // Of the output connected (the preferred rate while none is).
    double sampleRate() const;
    // Starts the output connected, which renders through renderer from then
    // on, without waiting for a server; null when none is connected.
    std::unique_ptr<AudioOutput> start(SynthRenderer &renderer, const AudioConfig &config);
    // What the user reads when no output could be opened.
    std::string failureText() const;

    Backend route = Backend::PulseAudio;
    std::unique_ptr<PulseOutput> pulse;
    std::unique_ptr<AlsaSink> alsa;
    std::unique_ptr<JackOutput> jack;
    std::vector<std::string> tried;
    bool serverSilent = false; // the sound server accepted us, then did not answer
    bool streamUnlinked = false; // it took our stream and connected it to no output
};
