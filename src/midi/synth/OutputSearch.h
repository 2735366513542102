#pragma once

#include "midi/synth/AudioConfig.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class AudioOutput;
class SynthPlayer;

// Keeps the synthesizer's player connected to an audio output without its
// owner's thread ever waiting for a server: every opening along the routes,
// and every closing of an output let go, runs on a thread of the search's
// own, so that a server that does not answer never holds the window. While
// none answers (none at the start, or the one in use stopped) it tries the
// routes once a second. The output it found waits, connected and silent,
// until the owner's thread starts it (an output renders through the
// synthesizer, which only that thread may hand over). Says what happened to
// the audio output once, until an output is had again.
class OutputSearch {
public:
    using Clock = std::chrono::steady_clock;

    OutputSearch();
    // Waits for the search's thread at most AudioWait::closeTime: a thread
    // still held by a server then ends on its own, touching nothing of ours.
    ~OutputSearch();
    OutputSearch(const OutputSearch &) = delete;
    OutputSearch &operator=(const OutputSearch &) = delete;

    // Called on the search's thread (never after it is replaced) whenever
    // the owner has something to take: an output found, or the end of the
    // first search since start() with none.
    void setWake(std::function<void()> wake);

    // Looks for an output with config, unless it already does (or found
    // one) with that config; again: a new search all the same.
    void start(const AudioConfig &config, bool again = false);
    // The player gets the output found, if there is one, and starts it. True
    // when it did (each channel's instrument is then to be selected again).
    bool take(SynthPlayer &player, const AudioConfig &config);
    // The player's output has stopped working: it is let go, said once, and
    // looked for again.
    void lost(SynthPlayer &player, const AudioConfig &config);
    // Closes an output (stopped already) or a connection on the search's
    // thread.
    void dispose(std::unique_ptr<AudioOutput> output);
    // The search since the last start() has tried every route and none
    // answered.
    bool failed() const;
    // Tests and benchmarks: until the search since the last start() has
    // found an output or failed, or until the time is up.
    bool waitForAnswer(Clock::time_point until) const;

    // Why the player has no output, for the last search or loss.
    std::string error() const { return error_; }
    // Once: that the synthesizer plays into nothing for now. Empty otherwise.
    std::string takeNotice();

private:
    struct Shared;

    void startThread();

    std::string error_;
    // Said once, until an output is had again: the synthesizer plays into
    // nothing for now.
    bool noticeGiven_ = false;
    std::string notice_;
    std::shared_ptr<Shared> shared_;
};
