#include "midi/synth/PulseOutput.h"

#include "midi/audio/AudioWait.h"
#include "midi/audio/UserText.h"
#include "midi/synth/RealtimePriority.h"
#include "midi/synth/ReportText.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop-api.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <cmath>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr std::size_t bytesPerFrame = 2 * sizeof(float);

// Holds the client thread's lock for one scope (callbacks run with it held).
class Locked {
public:
    explicit Locked(pa_threaded_mainloop *loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    pa_threaded_mainloop *loop_;
};

// The server carries out corks and flushes without us waiting for them.
void release(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

pa_buffer_attr attributesOf(const AdaptiveBuffer::Size &buffer)
{
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(static_cast<std::size_t>(buffer.frames) * bytesPerFrame);
    attr.minreq = static_cast<std::uint32_t>(static_cast<std::size_t>(buffer.requestFrames) * bytesPerFrame);
    // We start the stream ourselves, once its first block is written, and
    // it never stops on its own: when it runs dry the server plays silence
    // and keeps its clock, and what arrives late is cut where it was due.
    // A dropout then loses sound instead of moving the notes on their way
    // by its length.
    attr.prebuf = 0;
    attr.fragsize = static_cast<std::uint32_t>(-1);
    return attr;
}

} // namespace

std::unique_ptr<PulseOutput> PulseOutput::open(double sampleRate, const Buffer &buffer, bool realtime,
    std::chrono::steady_clock::time_point deadline, std::string &error, Stall &stall)
{
    std::unique_ptr<PulseOutput> output(new PulseOutput(sampleRate, buffer));
    stall = Stall::None;
    output->startTimeLimit(deadline);
    const bool connected = output->connect(realtime, error);
    output->stopTimeLimit();
    if (!connected) {
        if (output->timedOut_)
            stall = output->unlinked_ ? Stall::Stream : Stall::Server;
        return nullptr;
    }
    return output;
}

// libpulse gives a server that accepted the connection and then stopped
// answering (a stopped process) half a minute per request: our own limit
// ends the wait instead.
void PulseOutput::startTimeLimit(std::chrono::steady_clock::time_point deadline)
{
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return;
    const auto left
        = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
    timeval when {};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, static_cast<pa_usec_t>(std::max<long long>(left.count(), 0)));
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop_);
    timeLimit_ = api->time_new(api, &when, &PulseOutput::timeUp, this);
}

void PulseOutput::stopTimeLimit()
{
    if (!loop_)
        return;
    const Locked locked(loop_);
    if (timeLimit_)
        pa_threaded_mainloop_get_api(loop_)->time_free(timeLimit_);
    timeLimit_ = nullptr;
}

void PulseOutput::timeUp(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    output->timedOut_ = true;
    api->time_free(event);
    output->timeLimit_ = nullptr;
    pa_threaded_mainloop_signal(output->loop_, 0);
}

PulseOutput::PulseOutput(double sampleRate, const Buffer &buffer)
    : sampleRate_(sampleRate), buffer_(buffer), plan_(planFor(sampleRate, buffer, buffer.frames)),
      bufferFrames_(buffer.frames)
{
}

BufferPlan PulseOutput::planFor(double sampleRate, const Buffer &buffer, int frames)
{
    constexpr int granule = AdaptiveBuffer::granule;
    const int request = frames == buffer.frames ? buffer.requestFrames
                                                : std::max(granule, (frames / 3 + granule / 2) / granule * granule);
    return BufferPlan(AdaptiveBuffer({frames, request}, buffer.maxFrames, std::lround(calmSeconds * sampleRate),
                          std::lround(closeSeconds * sampleRate)),
        sampleRate, marginSeconds, patience);
}

// Without real-time priority a busy desktop keeps the client thread waiting
// up to 10 ms for a CPU (doc/sound.md): such a machine starts from the buffer
// that covers it, instead of learning it through dropouts.
void PulseOutput::startFromPriority()
{
    const RealtimePriority::Kind kind = priority_.load().kind;
    if (kind == RealtimePriority::Kind::Realtime || kind == RealtimePriority::Kind::RealtimeThroughKit)
        return;
    const int frames = std::clamp(buffer_.unprivilegedFrames, buffer_.frames, buffer_.maxFrames);
    if (frames == buffer_.frames)
        return;
    plan_ = planFor(sampleRate_, buffer_, frames);
    bufferFrames_.store(frames);
    unprivilegedFrames_.store(frames);
}

bool PulseOutput::connect(bool realtime, std::string &error)
{
    if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
        error = UserText::translate("PulseOutput", "cannot start the PulseAudio client");
        return false;
    }
    const Locked locked(loop_);
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop_);
    realtime_ = realtime;
    pa_mainloop_api_once(
        api,
        [](pa_mainloop_api *, void *self) {
            auto *output = static_cast<PulseOutput *>(self);
            if (output->realtime_)
                output->priority_.store(RealtimePriority::raise());
        },
        this);
    // The names and icon the desktop's volume control shows for us.
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tonvera");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "tonvera");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    context_ = pa_context_new_with_proplist(api, "Tonvera", properties);
    pa_proplist_free(properties);
    if (!context_) {
        error = UserText::translate("PulseOutput", "cannot start the PulseAudio client");
        return false;
    }
    pa_context_set_state_callback(context_, &PulseOutput::contextChanged, this);
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        error = UserText::translate("PulseOutput", "cannot start the PulseAudio client");
        return false;
    }
    wake_ = api->io_new(api, wakeFd_, PA_IO_EVENT_INPUT, &PulseOutput::woken, this);
    // Only a server that already runs: we never start one for the user.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 || !waitUntilReady(error)) {
        if (error.empty())
            error = pa_strerror(pa_context_errno(context_));
        return false;
    }

    // The client thread has been raised (or refused) by now: it ran the
    // raise before it handled the server's answers.
    startFromPriority();
    // Corked, as after a silence.
    if (!connectStream(true, error))
        return false;
    return waitUntilReady(error);
}

bool PulseOutput::connectStream(bool corked, std::string &error)
{
    const pa_sample_spec format {PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(std::lround(sampleRate_)), 2};
    // The latency asked for in the form PipeWire reads (its pulse service
    // sets its graph's quantum from the request size); PulseAudio keeps it
    // as a plain property.
    const AdaptiveBuffer::Size size = plan_.applied();
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_setf(properties, "node.latency", "%d/%ld", size.requestFrames, std::lround(sampleRate_));
    stream_ = pa_stream_new_with_proplist(context_, "Built-in synthesizer", &format, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream_) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    pa_stream_set_state_callback(stream_, &PulseOutput::streamChanged, this);
    pa_stream_set_write_callback(stream_, &PulseOutput::audioWanted, this);
    pa_stream_set_underflow_callback(stream_, &PulseOutput::underflow, this);
    freshFrames_ = 0;
    readings_ = 0;
    stepBytes_ = 0;
    leftBytes_.reset();
    played_ = false;
    const pa_buffer_attr attr = attributesOf(size);
    // The server sets the sound card's own buffer from ours, so that tlength
    // is the whole latency. The client follows the server's clock between its
    // timing updates, so that each block knows when it will be heard.
    auto flags = PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE;
    if (corked)
        flags |= PA_STREAM_START_CORKED;
    if (pa_stream_connect_playback(stream_, nullptr, &attr, static_cast<pa_stream_flags_t>(flags), nullptr, nullptr)
        < 0) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    return true;
}

// Disconnecting without a drain drops what the server still holds.
void PulseOutput::dropStream()
{
    if (!stream_)
        return;
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

// With the lock held. The server asks for the first block once the stream is
// ready, and the stream starts once it is written; a failure shows as a
// failed output at the next send.
void PulseOutput::reconnect()
{
    std::string error;
    starting_ = true;
    if (!connectStream(true, error) && !failed_.load()) {
        failure_
            = UserText::arg(UserText::translate("PulseOutput", "the sound server refused a new stream (%1)"), {error});
        failed_.store(true, std::memory_order_release);
        return;
    }
    const pa_usec_t later = pa_rtclock_now()
        + static_cast<pa_usec_t>(std::chrono::duration_cast<std::chrono::microseconds>(AudioWait::answerTime).count());
    if (streamWatch_)
        pa_context_rttime_restart(context_, streamWatch_, later);
    else
        streamWatch_ = pa_context_rttime_new(context_, later, &PulseOutput::newStreamLate, this);
}

// A new stream that is still not ready plays nothing, and never will while
// PipeWire has no session manager to connect it: said, so that the user
// learns why the notes are not heard.
void PulseOutput::newStreamLate(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    if (!output->stream_ || pa_stream_get_state(output->stream_) != PA_STREAM_CREATING || output->failed_.load())
        return;
    output->failure_ = output->onPipeWire()
        ? UserText::translate("PulseOutput",
            "the sound server took a new stream but connected it to no output (is its session manager, "
            "WirePlumber, running?)")
        : UserText::arg(UserText::translate("PulseOutput", "the sound server did not take a new stream within %1"),
            {ReportText::seconds(AudioWait::answerTime)});
    output->failed_.store(true, std::memory_order_release);
}

// With the lock held, once the stream is corked after it has been silent
// for silentSeconds already.
void PulseOutput::releaseLater(double silentSeconds)
{
    const double left = std::max(releaseSeconds - silentSeconds, 0.0);
    const pa_usec_t later = pa_rtclock_now() + static_cast<pa_usec_t>(left * 1e6);
    if (releaseTimer_)
        pa_context_rttime_restart(context_, releaseTimer_, later);
    else
        releaseTimer_ = pa_context_rttime_new(context_, later, &PulseOutput::silentLong, this);
}

void PulseOutput::silentLong(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    if (output->corked_.load())
        output->dropStream();
}

bool PulseOutput::waitUntilReady(std::string &error)
{
    for (;;) {
        if (timedOut_) {
            // PipeWire's pulse service answers the stream only once its
            // session manager has linked it to an output: a server that
            // answered everything before did not hang.
            unlinked_ = stream_ && pa_context_get_state(context_) == PA_CONTEXT_READY
                && pa_stream_get_state(stream_) == PA_STREAM_CREATING && onPipeWire();
            error = UserText::translate("PulseOutput", "the sound server does not answer");
            return false;
        }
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

PulseOutput::~PulseOutput()
{
    if (!loop_)
        return;
    {
        const Locked locked(loop_);
        // A close cuts the sound at once.
        dropStream();
        pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop_);
        if (releaseTimer_)
            api->time_free(releaseTimer_);
        if (streamWatch_)
            api->time_free(streamWatch_);
        if (wake_)
            api->io_free(wake_);
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

void PulseOutput::start(SynthRenderer &renderer, double idleSeconds)
{
    const Locked locked(loop_);
    renderer_ = &renderer;
    idleSeconds_ = idleSeconds;
    renderer.start(sampleRate_, idleSeconds, plan_.offsetNs());
}

bool PulseOutput::detach()
{
    const Locked locked(loop_);
    detached_ = renderer_;
    renderer_ = nullptr;
    corked_.store(true);
    // The engine drops the messages not played yet; the client thread is
    // held off by the lock until then, and finds no renderer afterwards.
    if (stream_) {
        flush();
        releaseLater(0.0);
    }
    return true;
}

// Corked first, so that the server does not run dry meanwhile and report an
// underrun; the stream then starts empty.
void PulseOutput::flush()
{
    release(pa_stream_cork(stream_, 1, nullptr, nullptr));
    release(pa_stream_flush(stream_, nullptr, nullptr));
    freshFrames_ = 0;
    readings_ = 0;
    leftBytes_.reset();
}

void PulseOutput::attach() { start(*detached_, idleSeconds_); }

// The client thread renders with the lock held, and finds no renderer after.
void PulseOutput::stopRendering()
{
    const Locked locked(loop_);
    renderer_ = nullptr;
    detached_ = nullptr;
}

std::string PulseOutput::name() const { return "PulseAudio"; }

bool PulseOutput::onPipeWire() const
{
    return serverNamed_.load(std::memory_order_acquire) && serverName_.find("PipeWire") != std::string::npos;
}

// PipeWire's pulse service calls itself "PulseAudio (on PipeWire 0.3.65)".
std::string PulseOutput::serverName() const
{
    return onPipeWire() ? UserText::translate("PulseOutput", "PipeWire (through its PulseAudio service)")
                        : std::string("PulseAudio");
}

void PulseOutput::serverTold(pa_context *, const pa_server_info *info, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    if (!info || !info->server_name || output->serverNamed_.load())
        return;
    output->serverName_ = info->server_name;
    output->serverNamed_.store(true, std::memory_order_release);
}

std::string PulseOutput::priority() const { return priority_.load().text(); }

int PulseOutput::bufferFrames() const { return bufferFrames_.load(); }

bool PulseOutput::post(std::uint32_t message, std::int64_t sentNs)
{
    if (!renderer_ || !renderer_->post(message, sentNs))
        return false;
    // Pairs with the fence in render(): either it sees this message before
    // it corks, or we see the cork and have the client thread lift it. The
    // sender only writes to an eventfd, never waits for the client's lock.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (corked_.load())
        eventfd_write(wakeFd_, 1);
    return true;
}

// On the client thread: a message came while the stream was corked or let go.
void PulseOutput::woken(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *self)
{
    eventfd_t count = 0;
    eventfd_read(fd, &count);
    auto *output = static_cast<PulseOutput *>(self);
    if (!output->corked_.load() || !output->renderer_ || output->failed_.load())
        return;
    output->corked_.store(false);
    if (output->releaseTimer_)
        pa_context_rttime_restart(output->context_, output->releaseTimer_, PA_USEC_INVALID);
    if (!output->stream_) {
        output->reconnect();
        return;
    }
    // The server asked for its buffer while we were corked: fill it, then
    // start. A stream corked since it was connected, that never played, is
    // emptied first: the client's interpolation of the server's clock has
    // run on meanwhile, and its first notes were placed some 6 ms late until
    // the server's next timing, up to a second and a half later. Emptied, it
    // is placed by what was written until the server tells its timing.
    if (!output->played_)
        output->flush();
    output->starting_ = true;
    output->render(pa_stream_writable_size(output->stream_));
}

void PulseOutput::audioWanted(pa_stream *, std::size_t bytes, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    if (!output->corked_.load())
        output->render(bytes);
}

void PulseOutput::render(std::size_t bytes)
{
    if (!renderer_ || bytes == 0 || bytes == static_cast<std::size_t>(-1))
        return;
    if (renderer_->silent()) {
        corked_.store(true);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (renderer_->silent()) {
            // The silence still queued is dropped, so that the next note
            // is not played behind it.
            starting_ = false;
            flush();
            releaseLater(idleSeconds_);
            // Empty and silent: the stream starts afresh at any size.
            const BufferPlan::Step step = plan_.emptied();
            if (step.ask)
                applyBuffer(*step.ask);
            renderer_->setOffset(*step.offsetNs);
            return;
        }
        corked_.store(false);
    }
    const int frames = static_cast<int>(toWrite(bytes) / bytesPerFrame);
    if (frames == 0)
        return;
    block_.resize(2 * static_cast<std::size_t>(frames));
    const std::int64_t heardNs = nextFrameHeardNs();
    renderer_->render(SynthRenderer::Buffer::interleaved(block_.data()), frames, heardNs);
    pa_stream_write(
        stream_, block_.data(), static_cast<std::size_t>(frames) * bytesPerFrame, nullptr, 0, PA_SEEK_RELATIVE);
    if (freshFrames_ == 0)
        freshSinceNs_ = SynthRenderer::nowNs();
    freshFrames_ += frames;
    if (starting_) {
        starting_ = false;
        release(pa_stream_cork(stream_, 0, nullptr, nullptr));
        played_ = true;
    }
    const std::int64_t afterNs = heardNs + std::llround(frames / sampleRate_ * 1e9);
    follow(plan_.played(frames, afterNs - SynthRenderer::nowNs(), renderer_->offsetNs()));
}

// A server may grant a longer queue than asked for, and ask to have it
// filled: PipeWire's pulse service grants 768 frames whatever is asked for
// (three quanta of its graph, 16 ms, at quantum 256, where 384 frames were
// asked for), and every note would wait that much longer. Only what was
// asked for is kept queued, rounded up to whole steps of the server: it takes
// a quantum at a time and asks for each one it took, so a part of a step
// makes no difference to when it runs dry. One quantum alone ran dry four
// times as often as two on a busy machine (40 underruns against 10 in five
// minutes) for a quarter less latency (15 against 20 ms; bench_notes_heard). Until the stream has shown its step the
// whole queue is filled, and so is a queue no longer than asked for
// (PulseAudio's).
std::size_t PulseOutput::keptBytes(const pa_buffer_attr &attr) const
{
    const std::size_t asked = static_cast<std::size_t>(plan_.applied().frames) * bytesPerFrame;
    if (stepBytes_ == 0 || attr.tlength <= asked)
        return attr.tlength;
    const std::size_t step = std::max<std::size_t>(stepBytes_, attr.minreq);
    return std::min<std::size_t>(attr.tlength, (asked + step - 1) / step * step);
}

// The server's step is what one request of it asks for beyond what the last
// one left unwritten.
std::size_t PulseOutput::toWrite(std::size_t bytes)
{
    const pa_buffer_attr *attr = pa_stream_get_buffer_attr(stream_);
    if (!attr)
        return bytes;
    if (leftBytes_ && bytes > *leftBytes_)
        stepBytes_ = std::max(stepBytes_, bytes - *leftBytes_);
    const std::size_t beyond = attr->tlength - keptBytes(*attr);
    const std::size_t write = bytes > beyond ? (bytes - beyond) / bytesPerFrame * bytesPerFrame : 0;
    leftBytes_ = bytes - write;
    return write;
}

void PulseOutput::follow(const BufferPlan::Step &step)
{
    if (step.ask)
        applyBuffer(*step.ask);
    if (step.offsetNs)
        renderer_->requestOffset(*step.offsetNs, step.urgent);
}

// The server's own latency (what it holds and the sink's), as the client
// interpolates it. A stream that starts empty (new, or flushed) has no timing
// until the server's first update, a round trip later: meanwhile it holds
// what was written less what has played since, and the sink adds its own.
// The first notes after a silence are placed on the same time line as the
// rest that way; the server's first request, which looks like a full
// buffer, is only its share of it.
std::int64_t PulseOutput::nextFrameHeardNs()
{
    const std::int64_t now = SynthRenderer::nowNs();
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream_, &latency, &negative) == 0) {
        if (const pa_timing_info *timing = pa_stream_get_timing_info(stream_))
            sinkLatencyNs_ = static_cast<std::int64_t>(timing->sink_usec) * 1000;
        const std::int64_t told = negative ? now - static_cast<std::int64_t>(latency) * 1000
                                           : now + static_cast<std::int64_t>(latency) * 1000;
        return onPipeWire() ? onTimeLine(told) : told;
    }
    double queued = 0.0;
    if (freshFrames_ > 0)
        queued = std::max(static_cast<double>(freshFrames_) - (now - freshSinceNs_) * sampleRate_ / 1e9, 0.0);
    return now + std::llround(queued / sampleRate_ * 1e9) + sinkLatencyNs();
}

// PipeWire's pulse service updates its timing rarely and in whole quanta,
// so the latency the client interpolates from it wanders by a quantum and
// more from block to block (from 22 to 36 ms in one run at quantum 256),
// while the graph takes our frames at its steady clock. Each frame is placed
// by the frames written before it, on a time line fitted to what the client
// tells: the mean of the first readings of the stream, then a slow average,
// which follows a drift of the server's clock against ours. A dropout moves
// nothing on it: the service plays silence where our frames did not come,
// and what comes late is cut where it was due, as on PulseAudio.
std::int64_t PulseOutput::onTimeLine(std::int64_t toldNs)
{
    const double writtenNs = static_cast<double>(freshFrames_) / sampleRate_ * 1e9;
    const double startNs = static_cast<double>(toldNs) - writtenNs;
    readings_ = std::min(readings_ + 1, lineReadings);
    lineStartNs_ = readings_ == 1 ? startNs : lineStartNs_ + (startNs - lineStartNs_) / readings_;
    return std::llround(lineStartNs_ + writtenNs);
}

// As last told; before the first timing of all, what the server set the sink
// to for us: the part of the latency asked for that it does not hold in the
// stream's own queue.
std::int64_t PulseOutput::sinkLatencyNs() const
{
    if (sinkLatencyNs_ >= 0)
        return sinkLatencyNs_;
    const pa_buffer_attr *attr = pa_stream_get_buffer_attr(stream_);
    if (!attr)
        return 0;
    const double queue = static_cast<double>(attr->tlength) / bytesPerFrame;
    return std::llround(std::max(plan_.applied().frames - queue, 0.0) / sampleRate_ * 1e9);
}

void PulseOutput::underflow(pa_stream *, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    if (output->corked_.load())
        return;
    output->underruns_.fetch_add(1);
    if (output->renderer_)
        output->follow(output->plan_.underrun());
}

// The new stream is empty, and nothing has been rendered into it: its offset
// is set at once from what the server granted. The server fills the stream's
// queue (tlength) and keeps the rest of the latency in the sink, at least one
// of its requests (PipeWire's pulse service asks in whole quanta), the part
// asked for beyond the queue where the server set the sink to it.
void PulseOutput::streamReady()
{
    const pa_buffer_attr *attr = pa_stream_get_buffer_attr(stream_);
    if (!attr)
        return;
    const double queue = static_cast<double>(attr->tlength) / bytesPerFrame;
    const double request = static_cast<double>(attr->minreq) / bytesPerFrame;
    const double sink = std::max(plan_.applied().frames - queue, request);
    const BufferPlan::Step step = plan_.granted(std::llround((queue + sink) / sampleRate_ * 1e9));
    if (renderer_)
        renderer_->setOffset(*step.offsetNs);
}

void PulseOutput::applyBuffer(const AdaptiveBuffer::Size &size)
{
    bufferFrames_.store(size.frames);
    const pa_buffer_attr attr = attributesOf(size);
    if (stream_)
        release(pa_stream_set_buffer_attr(stream_, &attr, nullptr, nullptr));
}

void PulseOutput::contextChanged(pa_context *context, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    // Asked ahead of the stream, whose answer then comes after this one.
    if (pa_context_get_state(context) == PA_CONTEXT_READY)
        release(pa_context_get_server_info(context, &PulseOutput::serverTold, self));
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) && !output->failed_.load()) {
        output->failure_
            = std::string("the sound server closed the connection (") + pa_strerror(pa_context_errno(context)) + ")";
        output->failed_.store(true, std::memory_order_release);
    }
    pa_threaded_mainloop_signal(output->loop_, 0);
}

void PulseOutput::streamChanged(pa_stream *stream, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    if (pa_stream_get_state(stream) == PA_STREAM_READY)
        output->streamReady();
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)) && !output->failed_.load()) {
        output->failure_ = UserText::translate("PulseOutput", "the sound server ended our stream");
        output->failed_.store(true, std::memory_order_release);
    }
    pa_threaded_mainloop_signal(output->loop_, 0);
}

bool PulseOutput::failed() const { return failed_.load(std::memory_order_acquire); }

std::string PulseOutput::failure() const { return failed() ? failure_ : std::string(); }
