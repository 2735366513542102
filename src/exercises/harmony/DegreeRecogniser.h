#pragma once

#include "exercises/harmony/HarmonyKey.h"

#include <optional>
#include <vector>

// The degree (0..6 for I..VII) whose triad in key has exactly the played
// pitch classes, in any inversion and with any doubling; none when the
// played notes are no triad of the key.
namespace DegreeRecogniser {

std::optional<int> recognise(const std::vector<int> &notes, const HarmonyKey &key, const KeySteps &steps);

} // namespace DegreeRecogniser
