/*
 * Keeps a playback stream fed with zeros from a thread of its own until destruction. The blocking
 * write paces the loop, so it needs no sleep. If the stream cannot be opened, no thread starts and
 * the destructor returns at once.
 */
#include "SilentStream.h"

#include <pulse/simple.h>

#include <vector>

SilentStream::SilentStream(double sampleRate, double latencySeconds)
    : blockFrames_(static_cast<int>(sampleRate * latencySeconds / 4))
{
    const pa_sample_spec format {PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sampleRate), 2};
    pa_buffer_attr attr;
    attr.maxlength = attr.prebuf = attr.fragsize = static_cast<std::uint32_t>(-1);
    // Four blocks in bytes: at 48000 Hz and 0.04 s a block is 480 frames, so 15360.
    attr.tlength = static_cast<std::uint32_t>(4 * blockFrames_ * 2 * sizeof(float));
    attr.minreq = static_cast<std::uint32_t>(blockFrames_ * 2 * sizeof(float));
    int code = 0;
    stream_ = pa_simple_new(
        nullptr, "Tonvera bench", PA_STREAM_PLAYBACK, nullptr, "silence", &format, nullptr, &attr, &code);
    if (stream_)
        thread_ = std::thread(&SilentStream::run, this);
}

SilentStream::~SilentStream()
{
    if (!stream_)
        return;
    stopping_.store(true);
    // Joined before the free, because run() still writes to the stream.
    thread_.join();
    pa_simple_free(stream_);
}

void SilentStream::run()
{
    const std::vector<float> silence(2 * static_cast<std::size_t>(blockFrames_), 0.0f);
    int code = 0;
    while (!stopping_.load())
        if (pa_simple_write(stream_, silence.data(), silence.size() * sizeof(float), &code) < 0)
            return;
}
