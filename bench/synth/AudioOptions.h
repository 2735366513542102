#pragma once

#include "midi/synth/SynthEngine.h"

#include <string>
#include <vector>

// What the benchmarks of the synthesizer read alike from their command
// lines.
namespace AudioOptions {

// --pulse-buffer F, --pulse-request F and --pulse-max F, in frames: true
// when arg is one of them, and its value is set.
bool take(const std::string &arg, const std::string &value, SynthEngine::AudioConfig &config);
// pulse, alsa or jack: that output alone is tried. False for another name.
bool chooseOutput(const std::string &name, SynthEngine::AudioConfig &config);
// The SoundFont given, or the usual ones where none is.
std::vector<std::string> soundFonts(const std::string &soundFont);

} // namespace AudioOptions
