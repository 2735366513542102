#pragma once

// Real-time scheduling for the threads that feed the sound card, where the
// system allows it (rtprio limit, as jackd's package sets up for the audio
// group, or CAP_SYS_NICE). Without it a busy desktop can starve the audio
// thread for longer than the buffer lasts.
class RealtimePriority {
public:
    // For the calling thread. False, and nothing changed, when not allowed.
    static bool raise();

    // Below JACK's (70 and up) and FluidSynth's own drivers (60), above the
    // sound server's client-facing threads; any of it beats every normal
    // thread.
    static constexpr int priority = 20;
};
