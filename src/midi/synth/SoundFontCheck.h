#pragma once

#include <atomic>
#include <chrono>
#include <string>

// A SoundFont from anywhere (one the user chose, one of the user's folders)
// is first read by a short-lived process of its own, and only one that
// passed is loaded into this process: FluidSynth's SoundFont parser runs
// outside the sanitizers' sight, and a damaged or crafted file that makes it
// crash or hang then takes down only that process. The application starts
// the process (SoundFontProbe is what runs in it); the synthesizer only asks.
class SoundFontCheck {
public:
    virtual ~SoundFontCheck() = default;

    // Empty when the file passed, else why it is not used, in the user's
    // words. Returns within limit(), and soon after abandoned is set (the
    // search has given up on the file), with the process ended either way.
    virtual std::string check(const std::string &path, const std::atomic<bool> &abandoned) = 0;
    virtual std::chrono::milliseconds limit() const = 0;
};
