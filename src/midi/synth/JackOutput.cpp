#include "midi/synth/JackOutput.h"

#include "midi/audio/JackPresence.h"
#include "midi/audio/UserText.h"

#include <jack/jack.h>

#include <cmath>
#include <cstring>

std::unique_ptr<JackOutput> JackOutput::open(std::string &error)
{
    if (!JackPresence::serverMayRun()) {
        error = UserText::translate("JackOutput", "no JACK server is running");
        return nullptr;
    }
    jack_status_t status {};
    jack_client_t *client = jack_client_open("Tonvera", JackNoStartServer, &status);
    if (!client) {
        error = (status & JackServerFailed) ? UserText::translate("JackOutput", "no JACK server is running")
                                            : UserText::translate("JackOutput", "the JACK server refused a client");
        return nullptr;
    }
    std::unique_ptr<JackOutput> output(new JackOutput(client));
    output->left_ = jack_port_register(client, "out_left", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    output->right_ = jack_port_register(client, "out_right", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    if (!output->left_ || !output->right_) {
        error = UserText::translate("JackOutput", "the JACK server refused our output ports");
        return nullptr;
    }
    // Activated here, where a wait for the server costs the window nothing;
    // until start() the periods are silent.
    jack_set_process_callback(client, &JackOutput::process, output.get());
    jack_set_buffer_size_callback(
        client,
        [](jack_nframes_t, void *self) {
            static_cast<JackOutput *>(self)->changed_.store(true);
            return 0;
        },
        output.get());
    jack_set_latency_callback(
        client,
        [](jack_latency_callback_mode_t mode, void *self) {
            if (mode == JackPlaybackLatency)
                static_cast<JackOutput *>(self)->changed_.store(true);
        },
        output.get());
    jack_on_shutdown(client, &JackOutput::shutDown, output.get());
    if (jack_activate(client) != 0) {
        error = UserText::translate("JackOutput", "the JACK server did not start our client");
        return nullptr;
    }
    output->connectToSpeakers();
    return output;
}

JackOutput::JackOutput(jack_client_t *client) : client_(client) {}

JackOutput::~JackOutput()
{
    // Once the server has shut us down, libjack frees this client itself
    // when the process opens its next JACK client (the MIDI port list does):
    // closing it here could then touch freed memory, so it is left to libjack.
    // Its thread gets no period after the shutdown, but may still be in the
    // one the shutdown interrupted, reading the synthesizer.
    if (!failed_.load()) {
        jack_client_close(client_);
        return;
    }
    const std::lock_guard<std::mutex> waited(rendering_);
}

double JackOutput::sampleRate() const { return jack_get_sample_rate(client_); }

// Connected to the speakers, the ports know their latency.
void JackOutput::start(SynthRenderer &renderer, double idleSeconds)
{
    const std::lock_guard<std::mutex> waited(rendering_);
    renderer.start(sampleRate(), idleSeconds, offsetNs());
    renderer_ = &renderer;
}

// A message waits for the next period at most; what that period renders is
// heard a period later and the ports' latency after that.
std::int64_t JackOutput::offsetNs() const
{
    return std::llround((bufferFrames() / sampleRate() + marginSeconds) * 1e9);
}

unsigned JackOutput::playbackLatency() const
{
    jack_latency_range_t range {};
    jack_port_get_latency_range(left_, JackPlaybackLatency, &range);
    return range.max;
}

int JackOutput::bufferFrames() const { return static_cast<int>(2 * jack_get_buffer_size(client_) + playbackLatency()); }

void JackOutput::connectToSpeakers()
{
    const char **speakers
        = jack_get_ports(client_, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsPhysical | JackPortIsInput);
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
    auto *output = static_cast<JackOutput *>(self);
    // Never waits: only stopRendering() and the destructor take it, and a
    // period they hold up is left silent.
    const std::unique_lock<std::mutex> lock(output->rendering_, std::try_to_lock);
    if (lock.owns_lock())
        output->render(frames);
    return 0;
}

void JackOutput::render(unsigned frames)
{
    auto *left = static_cast<float *>(jack_port_get_buffer(left_, frames));
    auto *right = static_cast<float *>(jack_port_get_buffer(right_, frames));
    if (!renderer_ || renderer_->silent()) {
        // Nothing plays: the next note starts a new time line at once.
        if (renderer_ && changed_.exchange(false))
            renderer_->setOffset(offsetNs());
        std::memset(left, 0, frames * sizeof(float));
        std::memset(right, 0, frames * sizeof(float));
        return;
    }
    // A longer period would place every note late until the change: it is
    // taken at the first period with nothing waiting.
    if (changed_.exchange(false))
        renderer_->requestOffset(offsetNs(), offsetNs() > renderer_->offsetNs());
    renderer_->render({left, right, 1}, static_cast<int>(frames), nextPeriodHeardNs());
}

// What this period renders is played from the start of the next one, and
// reaches the speakers after the ports' latency. JACK's clock is turned
// into ours each time, so that neither needs to be the other.
std::int64_t JackOutput::nextPeriodHeardNs()
{
    const std::int64_t now = SynthRenderer::nowNs();
    const jack_time_t jackNow = jack_get_time();
    const jack_time_t nextPeriod
        = jack_frames_to_time(client_, jack_last_frame_time(client_) + jack_get_buffer_size(client_));
    const auto latency = std::llround(playbackLatency() / sampleRate() * 1e9);
    return now + (static_cast<std::int64_t>(nextPeriod) - static_cast<std::int64_t>(jackNow)) * 1000 + latency;
}

void JackOutput::stopRendering()
{
    const std::lock_guard<std::mutex> waited(rendering_);
    renderer_ = nullptr;
}

void JackOutput::shutDown(void *self) { static_cast<JackOutput *>(self)->failed_.store(true); }

std::string JackOutput::name() const { return "JACK"; }

// JACK's thread takes the messages at the start of every period.
bool JackOutput::post(std::uint32_t message, std::int64_t sentNs) { return renderer_->post(message, sentNs); }

bool JackOutput::failed() const { return failed_.load(); }

std::string JackOutput::failure() const
{
    return failed() ? UserText::translate("JackOutput", "the JACK server has shut down") : std::string();
}
