#pragma once

#include "exercise/ExerciseState.h"
#include "exercises/notes/AnswerGroup.h"

#include <vector>

// What the notes window keeps across a close and a reopen: the question and
// the keys entered for it.
struct NotesState : ExerciseState {
    // The notes of the current question as they sounded, in the order
    // played; while New is still playing a group, the notes played so far.
    std::vector<int> questnotes;
    // The number of notes of the current question, 1..10 (also while its
    // group is still being played); 0 before the first question.
    int notecount = 0;
    AnswerGroup answer;
};
