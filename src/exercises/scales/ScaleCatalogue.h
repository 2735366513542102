#pragma once

#include "exercise/BoxPreset.h"

#include <vector>

// The eighteen scales and modes of the scales window, one row each: the
// caption of its check box, its steps in semitones from note to note (they
// add up to an octave, so every row is played from the root up to the
// octave above), and the name Reveal gives it. The row index is also the
// index of its check box and of its answer button.
struct ScaleRow {
    const char *caption;
    std::vector<int> steps;
    const char *revealName;
};

class ScaleCatalogue {
public:
    static constexpr int rowCount = 18;
    // Rows 0..12 are the scales, rows 13..17 the modes.
    static constexpr int firstMode = 13;
    // The most steps of any row (the chromatic scale).
    static constexpr int maxSteps = 12;

    static const ScaleRow &row(int index);

    // The buttons under the boxes, in their order: "All  Scales" and "All
    // Modes" tick their group and leave the other as it is, "None" unticks
    // every row, "Main Scales" leaves exactly rows 0 to 6 ticked.
    static const std::vector<BoxPreset> &presets();
};
