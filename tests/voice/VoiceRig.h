#pragma once

#include "PrivatePulseServer.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Plays mono samples at rate into the sound server's sink (the one
// PULSE_SERVER names), from now on, on the thread returned; empty where the
// server refused the stream.
std::optional<std::thread> playIntoSink(const std::vector<float> &samples, double rate);

// A sound server of the test's own whose null sink's monitor is the
// microphone: what is played into the sink is what the microphone hears.
// Make one in the test and skip with unavailable() where the server cannot
// start here.
class VoiceRig {
public:
    static constexpr const char *microphone = "bench.monitor";

    explicit VoiceRig(int sampleRate = 48000);
    ~VoiceRig();

    std::string unavailable() const;

    // Plays mono samples at rate into the sink, on a thread of its own,
    // from now on; false where the server refused the stream.
    bool play(const std::vector<float> &samples, double rate);
    // Waits until everything played so far has been played.
    void waitPlayed();

    // Runs pactl against the server; true when it succeeded.
    bool pactl(const std::string &arguments) const;

private:
    std::unique_ptr<PrivatePulseServer> server_;
    std::vector<std::thread> players_;
};
