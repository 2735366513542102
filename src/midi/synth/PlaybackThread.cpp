#include "midi/synth/PlaybackThread.h"

#include "midi/synth/RealtimePriority.h"
#include "midi/synth/SynthMessages.h"

#include <pthread.h>

#include <vector>

PlaybackThread::PlaybackThread(fluid_synth_t *synth, std::unique_ptr<AudioSink> sink,
                               double idleSeconds, bool realtime)
    : synth_(synth), sink_(std::move(sink)), name_(sink_->name()), realtime_(realtime),
      gate_(static_cast<long>(idleSeconds * sink_->sampleRate())),
      thread_(&PlaybackThread::run, this)
{
    pthread_setname_np(thread_.native_handle(), "tonvera-audio");
}

PlaybackThread::~PlaybackThread()
{
    stopping_.store(true);
    sink_->interrupt();
    wakeups_.fetch_add(1);
    wakeups_.notify_one();
    thread_.join();
}

std::string PlaybackThread::name() const
{
    return name_;
}

bool PlaybackThread::post(std::uint32_t message)
{
    if (!messages_.push(message))
        return false;
    wakeups_.fetch_add(1);
    wakeups_.notify_one();
    return true;
}

bool PlaybackThread::failed() const
{
    return failed_.load(std::memory_order_acquire);
}

std::string PlaybackThread::failure() const
{
    return failed() ? failure_ : std::string();
}

void PlaybackThread::run()
{
    if (realtime_)
        RealtimePriority::raise();
    const int frames = sink_->blockFrames();
    std::vector<float> block(2 * static_cast<std::size_t>(frames));
    bool paused = false;
    while (!stopping_.load()) {
        // Read the counter before taking the messages: one posted after
        // this changes the counter, so the wait below cannot sleep past it.
        const std::uint32_t seen = wakeups_.load();
        applyMessages();
        if (gate_.idle() && fluid_synth_get_active_voice_count(synth_) == 0) {
            if (!paused)
                sink_->pause();
            paused = true;
            waitForMessage(seen);
            continue;
        }
        if (paused && !sink_->resume())
            return fail(sink_->error());
        paused = false;
        fluid_synth_write_float(synth_, frames, block.data(), 0, 2, block.data(), 1, 2);
        gate_.update(fluid_synth_get_active_voice_count(synth_),
                     SilenceGate::peakOf(block.data(), block.size()), frames);
        if (!sink_->write(block.data(), frames))
            return fail(sink_->error());
    }
}

void PlaybackThread::applyMessages()
{
    std::uint32_t message = 0;
    while (messages_.pop(message))
        SynthMessages::apply(synth_, message);
}

void PlaybackThread::waitForMessage(std::uint32_t seen)
{
    while (wakeups_.load() == seen)
        wakeups_.wait(seen);
}

void PlaybackThread::fail(const std::string &why)
{
    failure_ = why;
    failed_.store(true, std::memory_order_release);
}
