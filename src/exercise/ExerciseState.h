#pragma once

#include "exercise/MistakeWeights.h"
#include "exercise/RunStatistics.h"

// The part of an exercise window that outlives the window: the application
// keeps one per exercise and hands it to every window it builds for that
// exercise, so the stored question survives a close and a reopen while the
// controls and the score are built afresh. Each exercise extends it with its
// own question (its notes, the drawn item). The run's statistics and the
// weights of "Favour my mistakes" live here too, for the same reason.
struct ExerciseState {
    virtual ~ExerciseState() = default;

    // True while no question is open for judging.
    bool answered = true;
    // Changes with every new question, so that a playback that waits can
    // tell that a New has replaced its question meanwhile.
    unsigned serial = 0;

    RunStatistics statistics;
    MistakeWeights weights;
    // When the playback of the open question ended, on the exercise clock.
    double playedAt = 0;
};
