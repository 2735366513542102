#pragma once

#include <vector>

// The chord types a played group can be: the rows whose notes above the root
// are the played pitch classes with the lowest note as root; when none
// matches so, the rows that match with another played note as root (an
// inversion). Octaves and doublings do not count. Rows in catalogue order,
// each once; empty when nothing matches.
namespace ChordRecogniser {

std::vector<int> recognise(const std::vector<int> &notes);

} // namespace ChordRecogniser
