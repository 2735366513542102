#include "midi/synth/JackOutput.h"

#include "midi/synth/SynthMessages.h"

#include <jack/jack.h>

#include <algorithm>
#include <cstring>

std::unique_ptr<JackOutput> JackOutput::open(std::string &error)
{
    jack_status_t status{};
    jack_client_t *client = jack_client_open("Tonvera", JackNoStartServer, &status);
    if (!client) {
        error = (status & JackServerFailed) ? "no JACK server is running"
                                            : "the JACK server refused a client";
        return nullptr;
    }
    std::unique_ptr<JackOutput> output(new JackOutput(client));
    output->left_ = jack_port_register(client, "out_left", JACK_DEFAULT_AUDIO_TYPE,
                                       JackPortIsOutput, 0);
    output->right_ = jack_port_register(client, "out_right", JACK_DEFAULT_AUDIO_TYPE,
                                        JackPortIsOutput, 0);
    if (!output->left_ || !output->right_) {
        error = "the JACK server refused our output ports";
        return nullptr;
    }
    return output;
}

JackOutput::JackOutput(jack_client_t *client) : client_(client) {}

JackOutput::~JackOutput()
{
    // Once the server has shut us down, libjack frees this client itself
    // when the process opens its next JACK client (the MIDI port list does):
    // closing it here could then touch freed memory, so it is left to libjack.
    if (!failed_.load())
        jack_client_close(client_);
}

double JackOutput::sampleRate() const
{
    return jack_get_sample_rate(client_);
}

bool JackOutput::start(fluid_synth_t *synth, double idleSeconds, std::string &error)
{
    synth_ = synth;
    gate_.emplace(static_cast<long>(idleSeconds * sampleRate()));
    jack_set_process_callback(client_, &JackOutput::process, this);
    jack_on_shutdown(client_, &JackOutput::shutDown, this);
    if (jack_activate(client_) != 0) {
        error = "the JACK server did not start our client";
        return false;
    }
    connectToSpeakers();
    return true;
}

void JackOutput::connectToSpeakers()
{
    const char **speakers = jack_get_ports(client_, nullptr, JACK_DEFAULT_AUDIO_TYPE,
                                           JackPortIsPhysical | JackPortIsInput);
    if (!speakers)
        return;
    if (speakers[0]) {
        jack_connect(client_, jack_port_name(left_), speakers[0]);
        jack_connect(client_, jack_port_name(right_), speakers[1] ? speakers[1] : speakers[0]);
    }
    jack_free(speakers);
}

int JackOutput::process(unsigned frames, void *self)
{
    static_cast<JackOutput *>(self)->render(frames);
    return 0;
}

void JackOutput::render(unsigned frames)
{
    auto *left = static_cast<float *>(jack_port_get_buffer(left_, frames));
    auto *right = static_cast<float *>(jack_port_get_buffer(right_, frames));
    std::uint32_t message = 0;
    while (messages_.pop(message))
        SynthMessages::apply(synth_, message);
    if (gate_->idle() && fluid_synth_get_active_voice_count(synth_) == 0) {
        std::memset(left, 0, frames * sizeof(float));
        std::memset(right, 0, frames * sizeof(float));
        return;
    }
    const int count = static_cast<int>(frames);
    fluid_synth_write_float(synth_, count, left, 0, 1, right, 0, 1);
    const float peak = std::max(SilenceGate::peakOf(left, frames), SilenceGate::peakOf(right, frames));
    gate_->update(fluid_synth_get_active_voice_count(synth_), peak, count);
}

void JackOutput::shutDown(void *self)
{
    static_cast<JackOutput *>(self)->failed_.store(true);
}

std::string JackOutput::name() const
{
    return "JACK";
}

// JACK's thread takes the messages at the start of every period.
bool JackOutput::post(std::uint32_t message)
{
    return messages_.push(message);
}

bool JackOutput::failed() const
{
    return failed_.load();
}

std::string JackOutput::failure() const
{
    return failed() ? "the JACK server has shut down" : std::string();
}
