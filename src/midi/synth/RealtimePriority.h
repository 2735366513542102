#pragma once

#include <string>

// The scheduling of the threads that feed the sound card: without it a busy
// desktop can starve an audio thread for longer than its buffer lasts.
// Real-time scheduling where the system allows it to the program itself
// (rtprio limit, as jackd's package sets up for the audio group, or
// CAP_SYS_NICE), else through RTKit, as the desktop's own audio programs get
// it; failing both, the highest nice level allowed.
class RealtimePriority {
public:
    enum class Kind : int { Normal, Nice, NiceThroughKit, RealtimeThroughKit, Realtime };
    struct Grant {
        Kind kind = Kind::Normal;
        int level = 0; // the real-time priority, or the nice level
        // E.g. "real-time priority 20 through RTKit".
        std::string text() const;
    };

    // For the calling thread; never lowers it.
    static Grant raise();
    // The same for a thread the system does not let raise itself.
    static Grant raiseWithoutPermission();

    // Below JACK's (70 and up) and FluidSynth's own drivers (60), above the
    // sound server's client-facing threads; any of it beats every normal
    // thread.
    static constexpr int priority = 20;
};
