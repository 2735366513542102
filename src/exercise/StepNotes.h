#pragma once

#include <vector>

// Builds the notes of a chord or scale from its root and its steps, the
// distance in semitones from each note to the next, upward: the root
// first, then each note the step above the one before.
namespace StepNotes {

std::vector<int> build(int root, const std::vector<int> &steps);

} // namespace StepNotes
