#pragma once

#include "exercise/ExerciseState.h"

#include <vector>

// What the chords window keeps across a close and a reopen: the question and
// the last practice chord.
struct ChordsState : ExerciseState {
    // The notes of the current question from the root upward; empty before
    // the first question.
    std::vector<int> chordnotes;
    int notecount = 0;
    // The chord type of the current question, 0..19.
    int questchord = 0;
    // The last practice chord, from its root upward. A practice playback
    // never touches the question.
    std::vector<int> playnotes;
    int playcount = 0;

    bool hasQuestion() const { return !chordnotes.empty(); }
};
