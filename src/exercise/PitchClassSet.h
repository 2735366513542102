#pragma once

#include <cstdint>
#include <vector>

// A set of pitch classes as twelve bits, bit i for the pitch class i
// semitones above a reference note: how the recognisers compare what was
// played with a catalogue row, whatever the octaves and doublings.
class PitchClassSet {
public:
    PitchClassSet() = default;

    // The pitch classes of notes, counted from reference.
    static PitchClassSet of(const std::vector<int> &notes, int reference);
    // The pitch classes of a row of steps (from note to note) upward from its
    // root, the root included.
    static PitchClassSet ofSteps(const std::vector<int> &steps);

    // Whether the pitch class semitones above the reference is in the set.
    bool contains(int semitones) const;
    // The same pitch classes counted from the one semitones above the
    // reference: how a chord looks over another of its notes as root.
    PitchClassSet over(int semitones) const;

    bool operator==(const PitchClassSet &) const = default;

    static constexpr int octave = 12;

private:
    static int reduced(int semitones);
    void add(int semitones);

    std::uint16_t bits_ = 0;
};

// Which entry a played group answers, of the rows that match it: the
// question's own when it is among them (rows that sound the same are the
// same answer to the ear), otherwise the one row that matches; -1 when
// none or several match.
int pickPlayedRow(const std::vector<int> &rows, int drawn);
