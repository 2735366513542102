#pragma once

#include "midi/synth/AudioOutput.h"
#include "midi/synth/MessageQueue.h"
#include "midi/synth/SilenceGate.h"

#include <fluidsynth.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

// Two output ports on a JACK server that is already running (never one
// started for us), connected to the first physical playback ports. JACK's
// own thread renders the synthesizer, and alone touches it while it runs;
// while silent it only writes zeros.
class JackOutput : public AudioOutput {
public:
    // Null, with error set, when no JACK server is running.
    static std::unique_ptr<JackOutput> open(std::string &error);
    ~JackOutput() override;

    // The server's rate: the synthesizer must be set to it before start().
    double sampleRate() const;
    bool start(fluid_synth_t *synth, double idleSeconds, std::string &error);

    std::string name() const override;
    bool post(std::uint32_t message) override;
    bool failed() const override;
    std::string failure() const override;

private:
    explicit JackOutput(jack_client_t *client);
    static int process(unsigned frames, void *self);
    static void shutDown(void *self);
    void render(unsigned frames);
    void connectToSpeakers();

    jack_client_t *client_;
    jack_port_t *left_ = nullptr;
    jack_port_t *right_ = nullptr;
    fluid_synth_t *synth_ = nullptr;
    std::optional<SilenceGate> gate_; // set before activation, then JACK's thread only
    MessageQueue messages_;
    std::atomic<bool> failed_{false};
};
