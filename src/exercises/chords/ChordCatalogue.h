#pragma once

#include "exercise/BoxPreset.h"
#include "exercise/PitchClassSet.h"

#include <array>
#include <vector>

// The twenty chord types of the chords window. A type's index is the index
// of its check box, of its answer button and of its name in the reveal.
// Each type is a list of steps, the distance in semitones from each note to
// the next, from the root upward, in close position.
struct ChordType {
    const char *name; // the check box's caption and the revealed name
    std::vector<int> steps;
    bool triad; // ticked by "Triads"
    bool main; // ticked by "Main"
    // The type in words, as a screen reader names its box and answer button
    // after the short name ("7: dominant seventh"); translated in the
    // context "ChordCatalogue".
    const char *spoken;
};

class ChordCatalogue {
public:
    static constexpr int count = 20;

    static const std::array<ChordType, count> &all();
    static const ChordType &of(int index) { return all().at(static_cast<std::size_t>(index)); }
    // Each type's pitch classes over its root, by index.
    static const std::vector<PitchClassSet> &rootPositions();
    // The inversions a type is asked in (ChordInversion::of() over the whole
    // catalogue), 0 for root position first.
    static const std::vector<int> &inversions(int index);

    // The buttons under the boxes, top to bottom: All, None, Triads (the
    // four triads) and mainbutton (the seven "Main" types). Each leaves
    // exactly its set ticked.
    static const std::vector<BoxPreset> &presets();
};
