/*
 * Records a source as interleaved stereo floats on a worker thread, noting after each fragment the
 * frame count so far and the steady-clock time. The lookups search those pairs to turn a frame
 * into a time or a time into a frame. The worker fills samples and arrivals without a lock, so
 * read them after stop() has joined it.
 */
#include "MonitorRecorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <sys/syscall.h>
#include <unistd.h>

MonitorRecorder::MonitorRecorder(const std::string &source, double sampleRate, int fragmentFrames)
    : sampleRate_(sampleRate), fragmentFrames_(fragmentFrames)
{
    const pa_sample_spec format {PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sampleRate), 2};
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = attr.prebuf = attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(fragmentFrames * 2 * sizeof(float));
    int code = 0;
    stream_ = pa_simple_new(
        nullptr, "Tonvera bench recorder", PA_STREAM_RECORD, source.c_str(), "monitor", &format, nullptr, &attr, &code);
    if (!stream_) {
        error_ = pa_strerror(code);
        return;
    }
    samples_.reserve(static_cast<std::size_t>(sampleRate * 2 * 240));
    thread_ = std::thread(&MonitorRecorder::run, this);
    // Waits for run() to publish its id, so that threadId() is set once the constructor returns.
    while (threadId_.load() == 0)
        std::this_thread::yield();
}

MonitorRecorder::~MonitorRecorder() { stop(); }

void MonitorRecorder::stop()
{
    // Also the way out when the stream never opened or was stopped before, which lets the
    // destructor call this again. The join comes before the free because run() reads from the
    // stream.
    if (!thread_.joinable())
        return;
    stopping_.store(true);
    thread_.join();
    pa_simple_free(stream_);
    stream_ = nullptr;
}

void MonitorRecorder::run()
{
    threadId_.store(static_cast<long>(syscall(SYS_gettid)));
    std::vector<float> fragment(2 * static_cast<std::size_t>(fragmentFrames_));
    long frames = 0;
    while (!stopping_.load()) {
        int code = 0;
        if (pa_simple_read(stream_, fragment.data(), fragment.size() * sizeof(float), &code) < 0) {
            error_ = pa_strerror(code);
            return;
        }
        const Clock::time_point now = Clock::now();
        samples_.insert(samples_.end(), fragment.begin(), fragment.end());
        frames += fragmentFrames_;
        arrivals_.emplace_back(frames, now);
    }
}

MonitorRecorder::Clock::time_point MonitorRecorder::timeOfFrame(long frame) const
{
    const auto it = std::upper_bound(
        arrivals_.begin(), arrivals_.end(), frame, [](long f, const auto &a) { return f < a.first; });
    if (it == arrivals_.end())
        return Clock::time_point::max();
    // With arrivals (96, t1) and (192, t2) at 48000 Hz, frame 100 falls in the second fragment, 92
    // frames or about 1.9 ms before t2.
    const double after = (it->first - frame) / sampleRate_;
    return it->second - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(after));
}

long MonitorRecorder::firstFrameAfter(Clock::time_point time) const
{
    long frame = 0;
    for (const auto &[count, arrival] : arrivals_) {
        if (arrival > time)
            break;
        frame = count;
    }
    return frame;
}
