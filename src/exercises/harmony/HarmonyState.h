#pragma once

#include "exercise/ExerciseState.h"
#include "exercises/harmony/HarmonyKey.h"

#include <vector>

// What the harmony window keeps across a close and a reopen: the current
// question, drawn by New or set by a practice press.
struct HarmonyState : ExerciseState {
    // Root, third, fifth and, with "2 roots", the root an octave lower;
    // empty before the first question.
    std::vector<int> chordnotes;
    // The degree of the current question, 0..6 for I..VII.
    int questdegree = 0;
    // The key the question was built in. Reveal names the quality from it,
    // so that choosing another key before answering does not change what
    // the chord heard is called.
    HarmonyKey questkey;
};
