#pragma once

#include <QString>

// The names of the twelve pitch classes, "C", "C#", "D" ... "B", by note
// number modulo 12, in the user's language (German says "Cis" and "H").
class PitchNames {
public:
    static constexpr int count = 12;

    static QString name(int note);
    static int pitchClass(int note) { return ((note % count) + count) % count; }
};
