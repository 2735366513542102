#pragma once

#include "exercise/ExerciseState.h"

#include <vector>

// The question of a catalogue window (intervals, chords, scales, harmony),
// kept across a close and a reopen: the drawn entry of the catalogue and the
// notes it was built into, and the notes of the last practice playback,
// which never change the question.
struct CatalogueState : ExerciseState {
    // The drawn entry: the index of its box and of its answer button; -1
    // before the first question.
    int drawn = -1;
    // The question's notes in the order built, the root first; empty before
    // the first question.
    std::vector<int> notes;
    // The inversion the question sounds in (see ChordInversion): notes stay
    // in root position, and are voiced when played. 0 in the windows that
    // ask no inversions.
    int inversion = 0;
    // The last practice playback's notes as they sounded.
    std::vector<int> practice;

    bool hasQuestion() const { return !notes.empty(); }
    int root() const { return notes.empty() ? 0 : notes.front(); }
};
