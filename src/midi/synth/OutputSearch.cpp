#include "midi/synth/OutputSearch.h"

#include "midi/synth/AudioConnection.h"
#include "midi/synth/AudioOutput.h"
#include "midi/synth/SynthPlayer.h"

#include <chrono>
#include <utility>

namespace {

// How often the synthesizer looks for an audio output while it has none.
constexpr std::chrono::seconds probeInterval {1};

} // namespace

OutputSearch::~OutputSearch()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

bool OutputSearch::open(SynthPlayer &player, const AudioConfig &config)
{
    player.disconnect();
    // While the search for an output runs, it is asked; else the output
    // is opened here, and the search starts if none answers.
    bool searching = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        searching = wanted_;
    }
    bool found = false;
    if (searching)
        found = take(player, config);
    else if (!connect(player, config))
        startProbing(config);
    if (!player.output() && !noticeGiven_) {
        notice_ = error_;
        noticeGiven_ = true;
    }
    return found;
}

bool OutputSearch::take(SynthPlayer &player, const AudioConfig &config)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!wanted_ || !answered_)
            return false;
        wanted_ = false;
        answered_ = false;
    }
    player.renderer().reset();
    if (connect(player, config)) {
        noticeGiven_ = false;
        return true;
    }
    startProbing(config);
    return false;
}

void OutputSearch::lost(SynthPlayer &player, const AudioConfig &config)
{
    // Said once; the output is looked for again, and meanwhile every
    // message is taken.
    error_ = "The audio output of the built-in synthesizer (" + player.output()->name()
        + ") stopped: " + player.output()->failure() + ".\n" + AudioConnection::restartAdvice(player.backend())
        + ": the built-in synthesizer connects to it again by itself as soon as it answers (it tries "
          "every second), and plays from there. To play through another device meanwhile, choose it in "
          "Options.";
    player.dropFailed();
    noticeGiven_ = true;
    startProbing(config);
}

std::string OutputSearch::takeNotice() { return std::exchange(notice_, std::string()); }

bool OutputSearch::connect(SynthPlayer &player, const AudioConfig &config)
{
    AudioConnection connection = AudioConnection::connect(config);
    if (player.start(connection, config))
        return true;
    error_ = connection.failureText();
    return false;
}

void OutputSearch::startProbing(const AudioConfig &config)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        config_ = config;
        wanted_ = true;
    }
    wake_.notify_all();
    if (!thread_.joinable())
        thread_ = std::thread([this] { probeLoop(); });
}

void OutputSearch::probeLoop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        wake_.wait(lock, [this] { return stop_ || (wanted_ && !answered_); });
        if (stop_)
            break;
        const AudioConfig wanted = config_;
        lock.unlock();
        const bool answered = AudioConnection::connect(wanted).connected();
        lock.lock();
        answered_ = answered_ || (answered && wanted_);
        wake_.wait_for(lock, probeInterval, [this] { return stop_; });
    }
}
