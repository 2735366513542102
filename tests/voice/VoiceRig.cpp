/*
 * Feeds samples to the sink of a private sound server, one thread per stream, and keeps those
 * threads until waitPlayed joins them.
 */
#include "VoiceRig.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstdlib>

VoiceRig::VoiceRig(int sampleRate) : server_(std::make_unique<PrivatePulseServer>(sampleRate)) {}

// Joins the players while server_ still exists: members are destroyed only after this body, and
// destroying a joinable std::thread would end the program.
VoiceRig::~VoiceRig() { waitPlayed(); }

std::string VoiceRig::unavailable() const
{
    return server_->running() ? std::string() : "no sound server of our own here: " + server_->error();
}

bool VoiceRig::play(const std::vector<float> &samples, double rate)
{
    std::optional<std::thread> player = playIntoSink(samples, rate);
    if (player)
        players_.push_back(std::move(*player));
    return player.has_value();
}

std::optional<std::thread> playIntoSink(const std::vector<float> &samples, double rate)
{
    const pa_sample_spec format {PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(rate), 1};
    int error = 0;
    pa_simple *stream = pa_simple_new(nullptr, "Singer", PA_STREAM_PLAYBACK, PrivatePulseServer::sinkName, "Sung note",
        &format, nullptr, nullptr, &error);
    if (!stream)
        return std::nullopt;
    // The stream is already open here, so a refusal has reached the caller; the thread holds its
    // own copy of the samples and frees the stream once drained.
    return std::thread([stream, samples] {
        int error = 0;
        pa_simple_write(stream, samples.data(), samples.size() * sizeof(float), &error);
        pa_simple_drain(stream, &error);
        pa_simple_free(stream);
    });
}

void VoiceRig::waitPlayed()
{
    for (std::thread &player : players_)
        player.join();
    players_.clear();
}

bool VoiceRig::pactl(const std::string &arguments) const
{
    return std::system(("pactl " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}
