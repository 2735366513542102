#include "VoiceRig.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstdlib>
#include <future>

VoiceRig::VoiceRig(int sampleRate) : server_(std::make_unique<PrivatePulseServer>(sampleRate)) {}

VoiceRig::~VoiceRig() { waitPlayed(); }

std::string VoiceRig::unavailable() const
{
    return server_->running() ? std::string() : "no sound server of our own here: " + server_->error();
}

bool VoiceRig::play(const std::vector<float> &samples, double rate)
{
    std::promise<bool> opened;
    std::future<bool> result = opened.get_future();
    players_.emplace_back([samples, rate, opened = std::move(opened)]() mutable {
        const pa_sample_spec format {PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(rate), 1};
        int error = 0;
        pa_simple *stream = pa_simple_new(nullptr, "Singer", PA_STREAM_PLAYBACK, PrivatePulseServer::sinkName,
            "Sung note", &format, nullptr, nullptr, &error);
        opened.set_value(stream != nullptr);
        if (!stream)
            return;
        pa_simple_write(stream, samples.data(), samples.size() * sizeof(float), &error);
        pa_simple_drain(stream, &error);
        pa_simple_free(stream);
    });
    return result.get();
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
