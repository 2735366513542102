/*
 * Folds notes or steps into bits through add(), so that comparing two sets is comparing two
 * integers.
 */
#include "exercise/PitchClassSet.h"

#include <algorithm>

namespace {

constexpr int octave = 12;

} // namespace

PitchClassSet PitchClassSet::of(const std::vector<int> &notes, int reference)
{
    PitchClassSet set;
    for (int note : notes)
        set.add(note - reference);
    return set;
}

PitchClassSet PitchClassSet::ofSteps(const std::vector<int> &steps)
{
    PitchClassSet set;
    int above = 0;
    set.add(above);
    for (int step : steps)
        set.add(above += step);
    return set;
}

void PitchClassSet::add(int semitones)
{
    // The second modulo brings negative distances into 0..11: -3 % 12 is -3, adding 12 gives 9, so
    // bit 9 is set.
    bits_ = static_cast<std::uint16_t>(bits_ | 1u << (((semitones % octave) + octave) % octave));
}

int pickPlayedRow(const std::vector<int> &rows, int drawn)
{
    if (std::find(rows.begin(), rows.end(), drawn) != rows.end())
        return drawn;
    return rows.size() == 1 ? rows.front() : -1;
}
