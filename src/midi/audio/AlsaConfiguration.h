#pragma once

#include <chrono>
#include <string>

// ALSA reads its configuration once per process, at the first call that
// needs it, holding a lock that every later ALSA call waits for. Part of
// that configuration is a hook of the PulseAudio plugin that asks the sound
// server whether it runs, and waits for its answer: a stopped server holds
// every ALSA call of the process, the MIDI sequencer's included. So the
// configuration is read on a thread of its own, and ALSA is used only once
// that has finished.
class AlsaConfiguration {
public:
    // Starts reading the configuration in the background (once); returns at once.
    static void preload();
    // True once the configuration has been read, waiting for it until deadline.
    static bool ready(std::chrono::steady_clock::time_point deadline);
    // True once it has been read, without waiting.
    static bool ready();
    // True when ALSA's device `name` plays through the PulseAudio plugin,
    // that is through the sound server. False when unknown; call only once
    // ready() is true.
    static bool goesThroughSoundServer(const std::string &name);
};
