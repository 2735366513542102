#pragma once

#include "exercise/Selection.h"

#include <array>
#include <vector>

class MistakeWeights;
class RandomSource;

// The notes a question can draw: every ticked octave with every ticked pitch
// class. Pitch classes run 0..11 from C to B (the index of the note box and
// of the piano key); octave box k stands for octave number k + 1, and pitch
// class p of octave n is note 12 * n + p, so octave 5 holds 60..71.
class NotePool {
public:
    static constexpr int pitchClassCount = 12;
    static constexpr int octaveCount = 10;

    using OctaveTicks = std::array<bool, octaveCount>;
    using PitchClassTicks = std::array<bool, pitchClassCount>;

    NotePool(const OctaveTicks &octaves, const PitchClassTicks &pitchClasses);
    // The boxes as the window's columns give them, one entry per box.
    NotePool(const std::vector<bool> &octaves, const std::vector<bool> &pitchClasses);

    // The octave numbers of the ticked boxes, ascending.
    const std::vector<int> &octaves() const { return octaves_.indexes(); }
    // The ticked pitch classes, ascending.
    const std::vector<int> &pitchClasses() const { return pitchClasses_.indexes(); }
    // True when no octave or no pitch class is ticked: nothing to ask.
    bool isEmpty() const;

    // One note: an octave, then a pitch class, each drawn as entry
    // floor(r * n) + 1 of its list, so every ticked octave and every ticked
    // pitch class is equally likely whatever the other. Returns the note as
    // it sounds (soundedNote). The pool must not be empty.
    int draw(RandomSource &random) const;
    // The same with the pitch class drawn by the weights of the user's
    // mistakes; the octave as above.
    int draw(RandomSource &random, const MistakeWeights &weights) const;

    // Every note the pool can sound, ascending, each once.
    std::vector<int> notes() const;

    static int noteNumber(int octave, int pitchClass) { return 12 * octave + pitchClass; }
    // MIDI carries notes up to 127. The top four notes of octave 10 (128 to
    // 131) sound one octave lower; their pitch class, which is what the user
    // names, stays right.
    static int soundedNote(int note);

private:
    Selection octaves_;
    Selection pitchClasses_;
};
