/*
 * Keeps notes as bits modulo the octave, so sets built from played notes and from steps compare
 * directly, and picks the row a match answers.
 */
#include "exercise/PitchClassSet.h"

#include <algorithm>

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

bool PitchClassSet::contains(int semitones) const { return (bits_ >> reduced(semitones) & 1u) != 0; }

PitchClassSet PitchClassSet::over(int semitones) const
{
    const int shift = reduced(semitones);
    // Rotates the twelve bits down: {0, 4, 7} over 4 becomes {8, 0, 3}. The mask drops what the
    // left shift pushes past bit 11.
    constexpr unsigned all = (1u << octave) - 1;
    PitchClassSet set;
    set.bits_ = static_cast<std::uint16_t>(((bits_ >> shift) | (bits_ << (octave - shift))) & all);
    return set;
}

// The remainder of a negative number is negative in C++, so -1 becomes 11 only after the octave is
// added.
int PitchClassSet::reduced(int semitones) { return ((semitones % octave) + octave) % octave; }

void PitchClassSet::add(int semitones) { bits_ = static_cast<std::uint16_t>(bits_ | 1u << reduced(semitones)); }

int pickPlayedRow(const std::vector<int> &rows, int drawn)
{
    if (std::find(rows.begin(), rows.end(), drawn) != rows.end())
        return drawn;
    return rows.size() == 1 ? rows.front() : -1;
}
