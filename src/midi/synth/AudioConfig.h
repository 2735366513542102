#pragma once

#include <string>
#include <vector>

// How the built-in synthesizer plays through the desktop's audio. The
// defaults are the measured best for a desktop; benchmarks change them to
// compare.
struct AudioConfig {
    enum class Backend {
        PulseAudio, // the desktop's sound server (PulseAudio, or PipeWire's pulse server)
        Alsa, // an ALSA device ("default" is the sound server's plugin or the card)
        Jack, // a JACK server that is already running
    };

    // What sound servers and cards run at today; the server converts otherwise.
    static constexpr double preferredRate = 48000.0;

    std::vector<Backend> order {Backend::PulseAudio, Backend::Alsa, Backend::Jack};
    // PulseAudio: the buffer the server keeps filled at first, and the
    // step in which it asks for more, in frames at 48 kHz; after underruns
    // close together the buffer grows, up to the largest one (which
    // measured no clicks under a busy CPU, bench/synth). 384 frames had as
    // few underruns as 512 here, 256 frames two thirds more
    // (bench_notes_heard, doc/sound.md).
    int pulseBufferFrames = 384;
    int pulseRequestFrames = 128;
    int pulseMaxBufferFrames = 1536;
    // Where the output's thread is refused real-time priority, the buffer
    // starts here instead: it covers the 10 ms such a thread was seen to
    // wait for a CPU on a busy desktop (doc/sound.md).
    int pulseUnprivilegedBufferFrames = 1024;
    // ALSA: device name and hardware periods.
    std::string alsaDevice = "default";
    int alsaPeriodFrames = 256;
    int alsaPeriods = 3;
    // The output pauses after this much silence and costs no CPU until
    // the next note.
    double idleSeconds = 1.0;
    // Feed the output from real-time threads where the system allows
    // it, so that a busy desktop cannot starve them.
    bool realtime = true;

    bool operator==(const AudioConfig &) const = default;
};
