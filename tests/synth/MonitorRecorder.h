#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_simple;

// Records a PulseAudio source (a sink's monitor) on a thread of its own, in
// small fragments, and keeps the arrival time of each, so that a recorded
// frame can be placed on the steady clock.
class MonitorRecorder {
public:
    using Clock = std::chrono::steady_clock;

    MonitorRecorder(const std::string &source, double sampleRate, int fragmentFrames);
    ~MonitorRecorder();

    bool running() const { return stream_ != nullptr; }
    const std::string &error() const { return error_; }
    // The recorder's thread, to leave out of CPU figures.
    long threadId() const { return threadId_.load(); }

    // Stops and hands over everything recorded (interleaved stereo).
    void stop();
    const std::vector<float> &samples() const { return samples_; }
    // When frame n reached us: the arrival of its fragment, less the frames
    // after it in that fragment. Later than the moment the server mixed it
    // by the delivery of one fragment at most.
    Clock::time_point timeOfFrame(long frame) const;
    // The first frame that arrived after the given time: no sound made
    // after that time can be in an earlier frame.
    long firstFrameAfter(Clock::time_point time) const;
    double sampleRate() const { return sampleRate_; }

private:
    void run();

    pa_simple *stream_ = nullptr;
    double sampleRate_;
    int fragmentFrames_;
    std::string error_;
    std::atomic<bool> stopping_ {false};
    std::atomic<long> threadId_ {0};
    std::vector<float> samples_;
    std::vector<std::pair<long, Clock::time_point>> arrivals_; // frames so far, time
    std::thread thread_;
};
