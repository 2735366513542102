#include "midi/synth/PlaybackThread.h"

#include <pthread.h>

#include <vector>

PlaybackThread::PlaybackThread(fluid_synth_t *synth, std::unique_ptr<AudioSink> sink,
                               double idleSeconds)
    : synth_(synth), sink_(std::move(sink)), name_(sink_->name()),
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

void PlaybackThread::wake()
{
    wakeups_.fetch_add(1);
    wakeups_.notify_one();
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
    const int frames = sink_->blockFrames();
    std::vector<float> block(2 * static_cast<std::size_t>(frames));
    while (!stopping_.load()) {
        // Read the counter before looking at the voices: a note that starts
        // after this either shows as a voice or changes the counter, so the
        // wait below cannot sleep through it.
        const std::uint32_t seen = wakeups_.load();
        if (gate_.idle() && fluid_synth_get_active_voice_count(synth_) == 0) {
            sink_->pause();
            waitForNote(seen);
            if (stopping_.load())
                return;
            if (!sink_->resume())
                return fail(sink_->error());
            gate_.reset();
            continue;
        }
        fluid_synth_write_float(synth_, frames, block.data(), 0, 2, block.data(), 1, 2);
        gate_.update(fluid_synth_get_active_voice_count(synth_),
                     SilenceGate::peakOf(block.data(), block.size()), frames);
        if (!sink_->write(block.data(), frames))
            return fail(sink_->error());
    }
}

void PlaybackThread::waitForNote(std::uint32_t seen)
{
    while (wakeups_.load() == seen)
        wakeups_.wait(seen);
}

void PlaybackThread::fail(const std::string &why)
{
    failure_ = why;
    failed_.store(true, std::memory_order_release);
}
