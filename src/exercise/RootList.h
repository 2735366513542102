#pragma once

#include <QString>

// The root list of the catalogue windows: entry 0 "Random", then "Fixed C"
// to "Fixed B". Entry 0 draws a root from 60 to 71; entry n is the note
// 59 + n, so "Fixed C" is 60, the C of octave "5th".
class RandomSource;

class RootList {
public:
    static constexpr int entryCount = 13;
    static constexpr int randomEntry = 0;

    // "Random", "Fixed C", ... "Fixed B", in the user's language, the
    // notes named in the program's system (PitchNames).
    static QString caption(int entry);

    // The root an entry stands for; "Random" draws one now.
    static int root(int entry, RandomSource &random);

    // The octave rule: a root of 66 or more is lowered by an octave, so
    // that questions start from 54 to 65 and their top notes stay in a
    // comfortable range.
    static int lowered(int root);
};
