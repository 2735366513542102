#pragma once

#include "exercise/ExerciseHost.h"
#include "exercise/SystemRandom.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/intervals/IntervalsState.h"
#include "exercises/harmony/HarmonyState.h"
#include "exercises/notes/NotesState.h"
#include "exercises/scales/ScalesState.h"

class Midi_interface;

// Builds the exercise windows of the program. It keeps what each exercise
// remembers across a close and a reopen (its question), and the one random
// generator all exercises draw from.
class ExerciseWindows : public ExerciseFactory {
public:
    explicit ExerciseWindows(Midi_interface &midi) : midi_(midi) {}

    QWidget *open(int index, ExerciseHost &host) override;

private:
    Midi_interface &midi_;
    SystemRandom random_;
    NotesState notes_;
    IntervalsState intervals_;
    ChordsState chords_;
    ScalesState scales_;
    HarmonyState harmony_;
};
