/*
 * Turns command-line words into settings of the synthesizer's audio output and a SoundFont path
 * into a list to try. A false result leaves the config untouched, so a caller can go on to other
 * options.
 */
#include "AudioOptions.h"

namespace AudioOptions {

// std::stoi throws where the value does not start with a number.
bool take(const std::string &arg, const std::string &value, SynthEngine::AudioConfig &config)
{
    if (arg == "--pulse-buffer")
        config.pulseBufferFrames = std::stoi(value);
    else if (arg == "--pulse-request")
        config.pulseRequestFrames = std::stoi(value);
    else if (arg == "--pulse-max")
        config.pulseMaxBufferFrames = std::stoi(value);
    else
        return false;
    return true;
}

bool chooseOutput(const std::string &name, SynthEngine::AudioConfig &config)
{
    using B = SynthEngine::Backend;
    if (name == "pulse")
        config.order = {B::PulseAudio};
    else if (name == "alsa")
        config.order = {B::Alsa};
    else if (name == "jack")
        config.order = {B::Jack};
    else
        return false;
    return true;
}

std::vector<std::string> soundFonts(const std::string &soundFont)
{
    return soundFont.empty() ? SynthEngine::defaultSoundFonts() : std::vector<std::string> {soundFont};
}

} // namespace AudioOptions
