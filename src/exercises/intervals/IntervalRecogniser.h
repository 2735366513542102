#pragma once

#include <optional>
#include <vector>

// The interval two played notes make: their distance in semitones, either
// way, reduced by whole octaves into 0..12 (a tenth is a 3rd major, a double
// octave an octave). Anything but two notes is no interval.
namespace IntervalRecogniser {

std::optional<int> recognise(const std::vector<int> &notes);

} // namespace IntervalRecogniser
