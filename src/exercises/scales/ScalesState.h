#pragma once

#include "exercise/ExerciseState.h"
#include "exercises/scales/ScaleTable.h"

// What the scales window keeps across a close and a reopen: the question
// and the notes of the last practice playback.
struct ScalesState : ExerciseState {
    // The row of the current question.
    int questscale = 0;
    // The question's notes in playing order; the first is the root, 0 while
    // no question has been drawn. A shorter scale leaves the positions
    // beyond it as they were.
    ScaleTable::Notes scalenotes{};
    // How many positions of scalenotes the question plays; 0 before the
    // first question.
    int notecount = 0;
    ScaleTable::Notes playnotes{};
};
