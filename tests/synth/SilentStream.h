#pragma once

#include <atomic>
#include <string>
#include <thread>

struct pa_simple;

// A second playback stream that plays silence at a relaxed latency, as a
// desktop's other programs do. Without one, a null sink with no stream
// renders seconds ahead and a new stream starts seconds late, which a sound
// card's sink does not do (it rewinds).
class SilentStream {
public:
    explicit SilentStream(double sampleRate, double latencySeconds = 0.04);
    ~SilentStream();
    SilentStream(const SilentStream &) = delete;
    SilentStream &operator=(const SilentStream &) = delete;

    bool running() const { return stream_ != nullptr; }

private:
    void run();

    pa_simple *stream_ = nullptr;
    int blockFrames_;
    std::atomic<bool> stopping_ {false};
    std::thread thread_;
};
