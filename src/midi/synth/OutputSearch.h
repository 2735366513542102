#pragma once

#include "midi/synth/AudioConfig.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class SynthPlayer;

// Keeps the synthesizer's player connected to an audio output: opens one
// along the routes, and while none answers (none at the start, or the one in
// use stopped) looks for one on a thread of its own, once a second, so that a
// server that does not answer never holds the window. That thread only tries
// the routes: the output that answered is opened again, at once, from the
// thread that owns the synthesizer (an output must start rendering as soon as
// it is connected). Says what happened to the audio output once, until an
// output is had again.
class OutputSearch {
public:
    OutputSearch() = default;
    ~OutputSearch();
    OutputSearch(const OutputSearch &) = delete;
    OutputSearch &operator=(const OutputSearch &) = delete;

    // At open(): the player gets an output, or the search starts. True when
    // it got the output the search had found (each channel's instrument is
    // then to be selected again).
    bool open(SynthPlayer &player, const AudioConfig &config);
    // While the player has no output: opens the one the search has found,
    // if it has. True when it did (see open()).
    bool take(SynthPlayer &player, const AudioConfig &config);
    // The player's output has stopped working: it is let go, said once, and
    // looked for again.
    void lost(SynthPlayer &player, const AudioConfig &config);

    // Why the player has no output, for the last open or loss.
    std::string error() const { return error_; }
    // Once: that the synthesizer plays into nothing for now. Empty otherwise.
    std::string takeNotice();

private:
    bool connect(SynthPlayer &player, const AudioConfig &config);
    void startProbing(const AudioConfig &config);
    void probeLoop();

    std::string error_;
    // Said once, until an output is had again: the synthesizer plays into
    // nothing for now.
    bool noticeGiven_ = false;
    std::string notice_;

    std::mutex mutex_;
    std::condition_variable wake_;
    AudioConfig config_;
    bool wanted_ = false;
    bool stop_ = false;
    bool answered_ = false; // an output could be connected
    std::thread thread_;
};
