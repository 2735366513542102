#pragma once

#include "exercises/harmony/KeySteps.h"

#include <vector>

// A key of the harmony exercise: a tonic and a mode. Its scale runs over
// one and a half octaves (keynotes), and each of its seven degrees carries
// the triad that the scale forms on it.
struct HarmonyKey {
    static constexpr int tonicCount = 12;
    static constexpr int degreeCount = 7;
    // One and a half octaves: the tonic and ten scale steps above it.
    static constexpr int keyNoteCount = KeySteps::stepCount;

    int tonic = 60;
    KeyMode mode = KeyMode::Major;

    // The key chosen in the window: tonic list entry 0..11 ("Fixed C" to
    // "Fixed B") gives 60..71, and tonics of 66 or more are lowered by 12
    // so that every question starts from 54..65.
    static HarmonyKey chosen(int tonicEntry, KeyMode mode);

    // The scale from the tonic upward: position 1 (index 0) is the tonic,
    // each next note one step of the mode's scale above the last.
    std::vector<int> keynotes(const KeySteps &steps) const;

    // The triad of a degree (0..6 for I..VII) in close position upward from
    // its root: root, third and fifth, and with twoRoots the root an octave
    // lower as a fourth note.
    std::vector<int> degreeChord(const KeySteps &steps, int degree, bool twoRoots) const;
    // The inversions a degree's triad is asked in (ChordInversion::of() over
    // the key's seven triads): every triad of a major or minor key has both.
    std::vector<int> inversions(const KeySteps &steps, int degree) const;
    // A degreeChord() in an inversion: the triad voiced, and with "2 roots"
    // the bass doubled an octave below in place of the root, which would put
    // the chord back in root position.
    static std::vector<int> voiced(const std::vector<int> &chord, int inversion);

    // The quality that Reveal names for a chord whose root is that note, by
    // its distance from the tonic: " maj", " min", " dim", " mag" (the major
    // triads on VI and VII of a minor key), or nothing for a distance on
    // which no degree of the key stands. English; HarmonyNames gives it in
    // the user's language.
    const char *quality(int root) const;

    bool operator==(const HarmonyKey &) const = default;
};
