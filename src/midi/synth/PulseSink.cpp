#include "midi/synth/PulseSink.h"

#include <pulse/error.h>
#include <pulse/thread-mainloop.h>
#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t bytesPerFrame = 2 * sizeof(float);

// Holds the main loop's lock for one scope.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop *loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    pa_threaded_mainloop *loop_;
};

// The server runs corks and flushes without us waiting for them.
void releaseOperation(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

std::unique_ptr<PulseSink> PulseSink::open(double sampleRate, int bufferFrames,
                                           int requestFrames, std::string &error)
{
    std::unique_ptr<PulseSink> sink(new PulseSink(sampleRate, requestFrames));
    if (!sink->connect(bufferFrames, error))
        return nullptr;
    return sink;
}

PulseSink::PulseSink(double sampleRate, int blockFrames)
    : sampleRate_(sampleRate), blockFrames_(blockFrames)
{
}

bool PulseSink::connect(int bufferFrames, std::string &error)
{
    loop_ = pa_threaded_mainloop_new();
    if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
        error = "cannot start the PulseAudio client";
        return false;
    }
    const Locked locked(loop_);
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Tonvera");
    if (!context_) {
        error = "cannot start the PulseAudio client";
        return false;
    }
    pa_context_set_state_callback(context_, &PulseSink::wakeUp, this);
    // Only a server that already runs: we never start one for the user.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    if (!waitUntilReady(error))
        return false;

    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(std::lround(sampleRate_)), 2};
    stream_ = pa_stream_new(context_, "Built-in synthesizer", &spec, nullptr);
    if (!stream_) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    pa_stream_set_state_callback(stream_, &PulseSink::wakeUpStream, this);
    pa_stream_set_write_callback(stream_, &PulseSink::wakeUpWrite, this);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(bufferFrames) * bytesPerFrame;
    // Playback starts, and restarts after running dry, once the server holds
    // its default share of the buffer, so that the first block never runs dry.
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(blockFrames_) * bytesPerFrame;
    attr.fragsize = static_cast<std::uint32_t>(-1);
    // The server sets the sound card's own buffer from ours, so that
    // tlength is the whole latency. The stream starts paused, as after a
    // silence: the first note starts it.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    return waitUntilReady(error);
}

bool PulseSink::waitUntilReady(std::string &error)
{
    for (;;) {
        const pa_context_state_t context = pa_context_get_state(context_);
        if (!PA_CONTEXT_IS_GOOD(context)) {
            error = pa_strerror(pa_context_errno(context_));
            return false;
        }
        if (context == PA_CONTEXT_READY) {
            if (!stream_)
                return true;
            const pa_stream_state_t stream = pa_stream_get_state(stream_);
            if (!PA_STREAM_IS_GOOD(stream)) {
                error = pa_strerror(pa_context_errno(context_));
                return false;
            }
            if (stream == PA_STREAM_READY)
                return true;
        }
        pa_threaded_mainloop_wait(loop_);
    }
}

void PulseSink::wakeUp(pa_context *, void *self)
{
    pa_threaded_mainloop_signal(static_cast<PulseSink *>(self)->loop_, 0);
}

void PulseSink::wakeUpStream(pa_stream *, void *self)
{
    pa_threaded_mainloop_signal(static_cast<PulseSink *>(self)->loop_, 0);
}

void PulseSink::wakeUpWrite(pa_stream *, std::size_t, void *self)
{
    pa_threaded_mainloop_signal(static_cast<PulseSink *>(self)->loop_, 0);
}

PulseSink::~PulseSink()
{
    if (!loop_)
        return;
    {
        const Locked locked(loop_);
        // Disconnecting without a drain drops what the server still holds:
        // a close cuts the sound at once.
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

std::string PulseSink::name() const
{
    return "PulseAudio";
}

double PulseSink::sampleRate() const
{
    return sampleRate_;
}

int PulseSink::blockFrames() const
{
    return blockFrames_;
}

bool PulseSink::write(const float *interleaved, int frames)
{
    const auto *bytes = reinterpret_cast<const char *>(interleaved);
    std::size_t left = static_cast<std::size_t>(frames) * bytesPerFrame;
    const Locked locked(loop_);
    while (left > 0 && !interrupted_.load()) {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
            error_ = std::string("the sound server stopped taking audio: ")
                + pa_strerror(pa_context_errno(context_));
            return false;
        }
        const std::size_t room = pa_stream_writable_size(stream_);
        if (room == 0 || room == static_cast<std::size_t>(-1)) {
            pa_threaded_mainloop_wait(loop_);
            continue;
        }
        const std::size_t chunk = std::min(room, left);
        if (pa_stream_write(stream_, bytes, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            error_ = std::string("the sound server refused audio: ")
                + pa_strerror(pa_context_errno(context_));
            return false;
        }
        bytes += chunk;
        left -= chunk;
    }
    return true;
}

// A stream left to run dry keeps the server sending requests, which costs
// its client thread a few per cent of a core: cork it instead, with the
// silence it still holds dropped, so that the next note is not queued
// behind it.
void PulseSink::pause()
{
    const Locked locked(loop_);
    releaseOperation(pa_stream_flush(stream_, nullptr, nullptr));
    releaseOperation(pa_stream_cork(stream_, 1, nullptr, nullptr));
}

bool PulseSink::resume()
{
    const Locked locked(loop_);
    releaseOperation(pa_stream_cork(stream_, 0, nullptr, nullptr));
    return true;
}

std::string PulseSink::error() const
{
    return error_;
}

void PulseSink::interrupt()
{
    const Locked locked(loop_);
    interrupted_.store(true);
    pa_threaded_mainloop_signal(loop_, 0);
}
