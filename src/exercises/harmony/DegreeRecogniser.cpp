/*
 * Builds the triad of each degree in turn and returns the first whose pitch classes equal the
 * played ones.
 */
#include "exercises/harmony/DegreeRecogniser.h"

#include "exercise/PitchClassSet.h"

std::optional<int> DegreeRecogniser::recognise(
    const std::vector<int> &notes, const HarmonyKey &key, const KeySteps &steps)
{
    // Both sets are taken above 0, so actual pitch classes are compared, not distances from a
    // chord root.
    const PitchClassSet played = PitchClassSet::of(notes, 0);
    for (int degree = 0; degree < HarmonyKey::degreeCount; ++degree)
        if (PitchClassSet::of(key.degreeChord(steps, degree, false), 0) == played)
            return degree;
    return std::nullopt;
}
