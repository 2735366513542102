#pragma once

#include "midi/synth/AudioOutput.h"
#include "midi/synth/AudioSink.h"
#include "midi/synth/RealtimePriority.h"
#include "midi/synth/SynthRenderer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

// Renders the synthesizer into an AudioSink on a thread of its own, the only
// thread that touches the synthesizer while it runs. After a stretch of
// silence it pauses the sink and sleeps until the next note, so that an open
// synthesizer with nothing to play costs no CPU.
class PlaybackThread : public AudioOutput {
public:
    // realtime: run the audio thread with real-time priority where allowed.
    PlaybackThread(SynthRenderer &renderer, std::unique_ptr<AudioSink> sink, double idleSeconds, bool realtime);
    ~PlaybackThread() override;

    // What a message waits beyond the sink's latency: the timing's own
    // error (measured in bench/synth).
    static constexpr double marginSeconds = 0.002;

    std::string name() const override;
    bool post(std::uint32_t message, std::int64_t sentNs) override;
    int bufferFrames() const override;
    std::string priority() const override;
    void stopRendering() override;
    bool failed() const override;
    std::string failure() const override;

private:
    void run();
    void waitForMessage(std::uint32_t seen);
    void fail(const std::string &why);

    SynthRenderer &renderer_;
    std::unique_ptr<AudioSink> sink_;
    const std::string name_;
    const bool realtime_;
    std::atomic<RealtimePriority::Grant> priority_ {};
    std::atomic<bool> stopping_ {false};
    std::atomic<std::uint32_t> wakeups_ {0};
    std::atomic<bool> failed_ {false};
    std::string failure_; // written once by the audio thread before failed_
    std::thread thread_;
};
