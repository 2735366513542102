#include "midi/synth/PlaybackThread.h"

#include "midi/synth/RealtimePriority.h"

#include <pthread.h>

#include <cmath>
#include <vector>

PlaybackThread::PlaybackThread(
    SynthRenderer &renderer, std::unique_ptr<AudioSink> sink, double idleSeconds, bool realtime)
    : renderer_(renderer), sink_(std::move(sink)), name_(sink_->name()), realtime_(realtime)
{
    renderer_.start(sink_->sampleRate(), idleSeconds, std::llround((sink_->latencySeconds() + marginSeconds) * 1e9));
    thread_ = std::thread(&PlaybackThread::run, this);
    pthread_setname_np(thread_.native_handle(), "tonvera-audio");
}

// The sink, closed with it, may wait for its device or server.
PlaybackThread::~PlaybackThread() { stopRendering(); }

// The interrupted sink returns at once from a write held up by its device.
void PlaybackThread::stopRendering()
{
    if (!thread_.joinable())
        return;
    stopping_.store(true);
    sink_->interrupt();
    wakeups_.fetch_add(1);
    wakeups_.notify_one();
    thread_.join();
}

std::string PlaybackThread::name() const { return name_; }

bool PlaybackThread::post(std::uint32_t message, std::int64_t sentNs)
{
    // Queued before the counter rises, so the woken loop finds the message.
    if (!renderer_.post(message, sentNs))
        return false;
    wakeups_.fetch_add(1);
    wakeups_.notify_one();
    return true;
}

int PlaybackThread::bufferFrames() const
{
    return static_cast<int>(std::lround(sink_->latencySeconds() * sink_->sampleRate()));
}

std::string PlaybackThread::priority() const { return priority_.load().text(); }

bool PlaybackThread::failed() const { return failed_.load(std::memory_order_acquire); }

std::string PlaybackThread::failure() const { return failed() ? failure_ : std::string(); }

void PlaybackThread::run()
{
    if (realtime_)
        priority_.store(RealtimePriority::raise());
    const int frames = sink_->blockFrames();
    std::vector<float> block(2 * static_cast<std::size_t>(frames));
    bool paused = false;
    while (!stopping_.load()) {
        // Read the counter before looking for messages: one posted after
        // this changes the counter, so the wait below cannot sleep past it.
        const std::uint32_t seen = wakeups_.load();
        if (renderer_.silent()) {
            if (!paused)
                sink_->pause();
            paused = true;
            waitForMessage(seen);
            continue;
        }
        if (paused && !sink_->resume())
            return fail(sink_->error());
        paused = false;
        const std::int64_t heard = sink_->nextFrameHeardNs();
        // A sound server behind the device shows its own latency only once
        // the stream runs.
        const auto offset = std::llround((sink_->latencySeconds() + marginSeconds) * 1e9);
        // The offset only grows here: 10 ms of latency gives 12 ms, a later 20 ms raises it to 22,
        // and a drop back leaves it there.
        if (offset > renderer_.offsetNs())
            renderer_.setOffset(offset);
        renderer_.render(SynthRenderer::Buffer::interleaved(block.data()), frames, heard);
        if (!sink_->write(block.data(), frames))
            return fail(sink_->error());
    }
}

void PlaybackThread::waitForMessage(std::uint32_t seen)
{
    while (wakeups_.load() == seen)
        wakeups_.wait(seen);
}

void PlaybackThread::fail(const std::string &why)
{
    // Text first, then the flag: the release store pairs with the acquire in failed(), so
    // failure() reads a finished string.
    failure_ = why;
    failed_.store(true, std::memory_order_release);
}
