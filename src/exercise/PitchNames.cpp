#include "exercise/PitchNames.h"

#include <array>

namespace {

constexpr std::array<const char *, PitchNames::count> names {
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

} // namespace

QString PitchNames::name(int note) { return QString::fromLatin1(names[static_cast<std::size_t>(pitchClass(note))]); }
