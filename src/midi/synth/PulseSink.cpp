#include "midi/synth/PulseSink.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cmath>

namespace {

constexpr std::uint32_t bytesPerFrame = 2 * sizeof(float);

} // namespace

std::unique_ptr<PulseSink> PulseSink::open(double sampleRate, int bufferFrames,
                                           int requestFrames, std::string &error)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(std::lround(sampleRate)), 2};
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(bufferFrames) * bytesPerFrame;
    // Playback starts (and restarts after a pause) once a full buffer is
    // queued, so that the first block never runs dry.
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(requestFrames) * bytesPerFrame;
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int code = 0;
    pa_simple *stream = pa_simple_new(nullptr, "Tonvera", PA_STREAM_PLAYBACK, nullptr,
                                      "Built-in synthesizer", &spec, nullptr, &attr, &code);
    if (!stream) {
        error = pa_strerror(code);
        return nullptr;
    }
    return std::unique_ptr<PulseSink>(new PulseSink(stream, sampleRate, requestFrames));
}

PulseSink::PulseSink(pa_simple *stream, double sampleRate, int blockFrames)
    : stream_(stream), sampleRate_(sampleRate), blockFrames_(blockFrames)
{
}

PulseSink::~PulseSink()
{
    // Freeing without a drain drops what the server still holds: a close
    // cuts the sound at once.
    pa_simple_free(stream_);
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
    int code = 0;
    if (pa_simple_write(stream_, interleaved, static_cast<std::size_t>(frames) * bytesPerFrame,
                        &code) < 0) {
        error_ = std::string("the sound server stopped taking audio: ") + pa_strerror(code);
        return false;
    }
    return true;
}

// Nothing to do: once nothing is written the stream runs dry and the server
// waits, at no cost, for a full buffer before it plays again.
void PulseSink::pause() {}

bool PulseSink::resume()
{
    return true;
}

std::string PulseSink::error() const
{
    return error_;
}
