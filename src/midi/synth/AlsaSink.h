#pragma once

#include "midi/synth/AudioSink.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _snd_pcm snd_pcm_t;

// A playback stream on an ALSA device: "default" is the sound server's
// plugin when a server runs, otherwise the sound card (through dmix).
class AlsaSink : public AudioSink {
public:
    // Null, with error set, when the device cannot be opened as asked.
    static std::unique_ptr<AlsaSink> open(
        const std::string &device, double sampleRate, int periodFrames, int periods, std::string &error);
    ~AlsaSink() override;

    std::string name() const override;
    double sampleRate() const override;
    int blockFrames() const override;
    double latencySeconds() const override;
    std::int64_t nextFrameHeardNs() override;
    bool write(const float *interleaved, int frames) override;
    void pause() override;
    bool resume() override;
    std::string error() const override;
    void interrupt() override;

private:
    AlsaSink(snd_pcm_t *pcm, std::string device, double sampleRate, int periodFrames, int bufferFrames, bool s16);
    bool writeFrames(const void *data, int frames, std::size_t frameBytes);
    void waitForRoom();

    snd_pcm_t *pcm_;
    std::string device_;
    double sampleRate_;
    int periodFrames_;
    int bufferFrames_;
    // Frames queued beyond our buffer (a sound server's own, behind its
    // plugin), as last seen while the stream ran.
    std::atomic<long> beyondBuffer_ {0};
    bool s16_;
    std::vector<short> converted_;
    std::string error_;
    int wakeFd_;
    std::atomic<bool> interrupted_ {false};
};
