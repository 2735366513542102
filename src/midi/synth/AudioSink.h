#pragma once

#include <cstdint>
#include <string>

// A stream of the desktop's audio that takes blocks of interleaved stereo
// float audio and blocks while its buffer is full. Used by one thread only,
// except interrupt().
class AudioSink {
public:
    virtual ~AudioSink() = default;

    virtual std::string name() const = 0;
    virtual double sampleRate() const = 0;
    // The frames to hand over per write().
    virtual int blockFrames() const = 0;
    // The longest time from a write() to its first frame heard, once the
    // stream runs.
    virtual double latencySeconds() const = 0;
    // Waits until a block can be written without waiting, then tells when
    // the first frame written next will be heard, in nanoseconds of the
    // monotonic clock.
    virtual std::int64_t nextFrameHeardNs() = 0;
    // False, with error() set, when the stream has stopped working.
    virtual bool write(const float *interleaved, int frames) = 0;
    // The synthesizer is silent: stop the stream so that it costs nothing.
    virtual void pause() = 0;
    // Called before the first write() after pause().
    virtual bool resume() = 0;
    virtual std::string error() const = 0;
    // From any thread: a blocked write() returns at once, and every later
    // one too, so that the stream can be closed without waiting for a
    // stalled sound server or device.
    virtual void interrupt() = 0;
};
