#include "exercises/intervals/IntervalRecogniser.h"

#include <cstdlib>

std::optional<int> IntervalRecogniser::recognise(const std::vector<int> &notes)
{
    constexpr int octave = 12;
    if (notes.size() != 2)
        return std::nullopt;
    const int distance = std::abs(notes[1] - notes[0]);
    // Only a unison stays 0: every whole number of octaves is an octave.
    return distance == 0 ? 0 : (distance - 1) % octave + 1;
}
