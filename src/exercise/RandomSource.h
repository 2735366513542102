#pragma once

// Where the exercises take their random draws from. The program uses one
// SystemRandom for all windows; tests hand in a scripted sequence and check
// which entry each value picks.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A value r with 0 <= r < 1, every value equally likely.
    virtual double next() = 0;

    // Draws one entry of a list of count entries, numbered from 1.
    int entry(int count) { return entryFor(next(), count); }
    // Draws a root note from 60 to 71.
    int root() { return rootFor(next()); }

    // floor(r * count) + 1, kept within 1..count.
    static int entryFor(double r, int count);
    // floor(r * 12 + 1) + 59, kept within 60..71.
    static int rootFor(double r);
};
