#pragma once

#include "midi/synth/AudioOutput.h"
#include "midi/synth/SynthRenderer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

// Two output ports on a JACK server that is already running (never one
// started for us), connected to the first physical playback ports. JACK's
// own thread renders the synthesizer, and alone touches it while it runs;
// while silent it only writes zeros. The offset follows the server's period
// and the ports' latency, also when they change while it plays.
class JackOutput : public AudioOutput {
public:
    // Null, with error set, when no JACK server is running or it did not
    // take our client; otherwise running, silent until start().
    static std::unique_ptr<JackOutput> open(std::string &error);
    ~JackOutput() override;

    // The server's rate: the synthesizer must be set to it before start().
    double sampleRate() const;
    // Renders through renderer from the next period on; never waits for the
    // server.
    void start(SynthRenderer &renderer, double idleSeconds);

    // What a message waits beyond two periods and the ports' latency: a
    // period may start late.
    static constexpr double marginSeconds = 0.001;

    std::string name() const override;
    bool post(std::uint32_t message, std::int64_t sentNs) override;
    int bufferFrames() const override;
    void stopRendering() override;
    bool failed() const override;
    std::string failure() const override;

private:
    explicit JackOutput(jack_client_t *client);
    static int process(unsigned frames, void *self);
    static void shutDown(void *self);
    void render(unsigned frames);
    std::int64_t nextPeriodHeardNs();
    unsigned playbackLatency() const;
    std::int64_t offsetNs() const;
    void connectToSpeakers();

    jack_client_t *client_;
    jack_port_t *left_ = nullptr;
    jack_port_t *right_ = nullptr;
    SynthRenderer *renderer_ = nullptr; // set before activation, cleared by stopRendering()
    std::atomic<bool> failed_ {false};
    // The period or the ports' latency changed: JACK's thread sets the
    // renderer's offset from them at its next period.
    std::atomic<bool> changed_ {false};
    // Held by JACK's thread while it renders a period; stopRendering() and
    // the destructor wait on it for a period under way (one the server's
    // shutdown interrupted, for the destructor).
    std::mutex rendering_;
};
