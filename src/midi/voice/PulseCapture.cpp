/*
 * Records one channel from a PulseAudio source and turns it into voice events, on the thread of
 * PulseAudio's own main loop. Control runs through callbacks: a ready context opens the stream, a
 * ready stream creates the analysis at the rate it got, and arriving data is then stamped with its
 * time, analysed and queued. The owner's thread only connects and shuts down; settings and the
 * failure flag cross between threads as atomics. The first failure ends the analysis and is queued
 * as an event after the notes it closes.
 */
#include "midi/voice/PulseCapture.h"

#include "midi/audio/UserText.h"
#include "midi/voice/VoiceAnalysis.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <chrono>
#include <cmath>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Success means only that connecting has begun: a server that refuses or a source that is missing
// shows up later, through a Failed event and failure(). On an early error the half-built capture
// is destroyed here, and shutDown() releases whatever connect() had made.
std::unique_ptr<PulseCapture> PulseCapture::start(
    const std::string &source, std::function<void()> wake, std::string &error)
{
    std::unique_ptr<PulseCapture> capture(new PulseCapture(source, std::move(wake)));
    if (!capture->connect(error))
        return nullptr;
    return capture;
}

PulseCapture::PulseCapture(std::string source, std::function<void()> wake)
    : source_(std::move(source)), wake_(std::move(wake))
{
    found_.reserve(64);
}

PulseCapture::~PulseCapture() { shutDown(); }

// May run twice, or after a connect() that stopped halfway: a null loop_ ends it at once, and
// stream and context are each checked. The stream goes before the context it belongs to, and the
// loop last.
void PulseCapture::shutDown()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    stopping_ = true;
    if (stream_) {
        // Callbacks are removed before disconnecting, because the disconnect itself changes the
        // state and would otherwise be reported as a failure.
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_read_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    // The lock must be released before the stop, which waits for the loop's thread to end; that
    // thread needs the lock to get there.
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

bool PulseCapture::connect(std::string &error)
{
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) {
        error = UserText::translate("PulseCapture", "cannot start the PulseAudio client");
        return false;
    }
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop_);
    // The names and icon the desktop's volume control shows for us.
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tonvera");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "tonvera");
    context_ = pa_context_new_with_proplist(api, "Tonvera", properties);
    pa_proplist_free(properties);
    if (!context_) {
        error = UserText::translate("PulseCapture", "cannot start the PulseAudio client");
        return false;
    }
    pa_context_set_state_callback(context_, &PulseCapture::contextChanged, this);
    // Only a server that already runs: we never start one for the user.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    // The loop starts only after the context is set up, so nothing above needs the loop's lock.
    if (pa_threaded_mainloop_start(loop_) < 0) {
        error = UserText::translate("PulseCapture", "cannot start the PulseAudio client");
        return false;
    }
    return true;
}

void PulseCapture::contextChanged(pa_context *context, void *self)
{
    auto *capture = static_cast<PulseCapture *>(self);
    // Stored at every change, since the first one can come from within pa_context_connect(), on
    // the caller's thread, before the loop's thread exists; later ones put the loop's thread in
    // its place.
    capture->threadId_.store(static_cast<long>(syscall(SYS_gettid)));
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: capture->openStream(); break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: capture->fail(pa_strerror(pa_context_errno(context))); break;
    default: break;
    }
}

void PulseCapture::openStream()
{
    // The rate is the source's own (PA_STREAM_FIX_RATE): no resampling
    // before the tracker, which works at either rate.
    const pa_sample_spec format {PA_SAMPLE_FLOAT32NE, 48000, 1};
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_setf(properties, "node.latency", "%d/%d", fragmentFrames, 48000);
    stream_ = pa_stream_new_with_proplist(context_, "Microphone", &format, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream_) {
        fail(pa_strerror(pa_context_errno(context_)));
        return;
    }
    pa_stream_set_state_callback(stream_, &PulseCapture::streamChanged, this);
    pa_stream_set_read_callback(stream_, &PulseCapture::dataReady, this);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = attr.prebuf = attr.minreq = static_cast<std::uint32_t>(-1);
    // In bytes, the amount the server should deliver at a time; the fields set to -1 are left to
    // the server or concern playback only.
    attr.fragsize = static_cast<std::uint32_t>(fragmentFrames * sizeof(float));
    auto flags
        = PA_STREAM_ADJUST_LATENCY | PA_STREAM_FIX_RATE | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE;
    // A source chosen by name that goes away ends the stream, and is told;
    // the default source's stream moves on with the default.
    if (!source_.empty())
        flags |= PA_STREAM_DONT_MOVE;
    if (pa_stream_connect_record(
            stream_, source_.empty() ? nullptr : source_.c_str(), &attr, static_cast<pa_stream_flags_t>(flags))
        < 0)
        fail(pa_strerror(pa_context_errno(context_)));
}

void PulseCapture::streamChanged(pa_stream *stream, void *self)
{
    auto *capture = static_cast<PulseCapture *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
        // Asked of the stream, not taken from the 48000 requested, since the source's own rate may
        // have replaced it. Frame counts become times through this rate.
        const double rate = pa_stream_get_sample_spec(stream)->rate;
        capture->analysis_ = std::make_unique<VoiceAnalysis>(rate);
        capture->sampleRate_.store(rate);
        if (!capture->analysis_->valid())
            capture->fail(UserText::translate("PulseCapture", "the pitch cannot be tracked at this rate"));
        break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        capture->fail(capture->source_.empty() ? pa_strerror(pa_context_errno(capture->context_))
                                               : UserText::translate("PulseCapture", "the source is gone"));
        break;
    default: break;
    }
}

void PulseCapture::dataReady(pa_stream *, std::size_t, void *self) { static_cast<PulseCapture *>(self)->read(); }

void PulseCapture::read()
{
    // Until the stream is ready there is no analysis to feed.
    if (!analysis_)
        return;
    const void *data = nullptr;
    std::size_t bytes = 0;
    while (pa_stream_readable_size(stream_) > 0) {
        // With zero bytes the buffer is empty and there is nothing to drop, unlike a hole, which
        // has a length and must be dropped below.
        if (pa_stream_peek(stream_, &data, &bytes) < 0 || bytes == 0)
            return;
        // The server's record latency, from the first frame read to now.
        pa_usec_t latency = 0;
        int negative = 0;
        const std::int64_t now = nowNs();
        const std::size_t frames = bytes / sizeof(float);
        // Without a usable latency the last frame is taken to have arrived just now: 480 frames at
        // 48000 Hz put the first one 10 ms back.
        std::int64_t firstNs = now - std::llround(static_cast<double>(frames) / analysis_->sampleRate() * 1e9);
        // The latency is in microseconds, the event times in nanoseconds.
        if (pa_stream_get_latency(stream_, &latency, &negative) == 0 && !negative)
            firstNs = now - static_cast<std::int64_t>(latency) * 1000;
        // A hole (data null) is a stretch the server has no audio for.
        if (data && !failed_.load()) {
            // Settings changed on another thread are picked up here, between two pieces of audio,
            // so that the analysis is touched only by the thread that feeds it.
            if (const int tolerance = tolerance_.load(); tolerance != toleranceSeen_)
                analysis_->setToleranceCents(toleranceSeen_ = tolerance);
            if (const int sensitivity = sensitivity_.load(); sensitivity != sensitivitySeen_)
                analysis_->setSensitivity(sensitivitySeen_ = sensitivity);
            found_.clear();
            analysis_->feed(static_cast<const float *>(data), frames, firstNs, found_);
            for (const VoiceEvent &event : found_)
                push(event);
        }
        pa_stream_drop(stream_);
    }
}

// Heard events are thinned to one per heardIntervalNs; other kinds are always offered to the
// queue. A full queue loses the event, which is counted, and wakes no one.
void PulseCapture::push(const VoiceEvent &event)
{
    if (event.kind == VoiceEvent::Heard) {
        if (event.timeNs - lastHeardNs_ < heardIntervalNs)
            return;
        lastHeardNs_ = event.timeNs;
    }
    if (!events_.push(event)) {
        dropped_.fetch_add(1);
        return;
    }
    if (wake_)
        wake_();
}

// Only the first failure counts, and none once shutting down has begun.
void PulseCapture::fail(const std::string &why)
{
    if (stopping_ || failed_.load())
        return;
    // The text is written before the flag is set, and failure() reads it only after seeing the
    // flag, so another thread never reads a half-written string. The text does not change
    // afterwards.
    failure_ = why;
    failed_.store(true);
    // A note held ends where the signal does.
    if (analysis_) {
        found_.clear();
        analysis_->finish(found_);
        for (const VoiceEvent &event : found_)
            push(event);
    }
    VoiceEvent failed;
    failed.kind = VoiceEvent::Failed;
    failed.timeNs = nowNs();
    push(failed);
}

std::string PulseCapture::failure() const { return failed_.load() ? failure_ : std::string(); }
