#pragma once

#include <string>

// The General MIDI instruments as the settings window lists them: program
// number counted from 1, a blank and the name. The paired instruments end in
// a blank where a number would tell the pair apart. The names are in the
// user's language.
namespace InstrumentNames {
constexpr int count = 128;
std::string entry(int program); // program 0..127
} // namespace InstrumentNames
