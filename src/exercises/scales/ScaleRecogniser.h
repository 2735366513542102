#pragma once

#include <vector>

// The scales a played sequence is: the rows whose steps it follows from its
// first note up to the octave above, or (descending) whose steps read
// backwards lead it down to the octave below. A sequence cut short before
// the octave is no scale. Rows in catalogue order; empty when none.
namespace ScaleRecogniser {

std::vector<int> recognise(const std::vector<int> &notes);

} // namespace ScaleRecogniser
