#pragma once

#include "exercise/ExerciseHost.h"
#include "exercise/SystemRandom.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/harmony/HarmonyState.h"
#include "exercises/intervals/IntervalsState.h"
#include "exercises/notes/NotesState.h"
#include "exercises/scales/ScalesState.h"

class MidiInput;
class Midi_interface;

// Builds the exercise windows of the program. It keeps what each exercise
// remembers across a close and a reopen (its question), and the one random
// generator all exercises draw from.
class ExerciseWindows : public ExerciseFactory {
public:
    // random: where the exercises draw from; the system's generator when
    // none is given (tests hand in a seeded or scripted one).
    explicit ExerciseWindows(Midi_interface &midi, RandomSource *random = nullptr)
        : midi_(midi), random_(random ? *random : systemRandom_)
    {
    }

    QWidget *open(int index, ExerciseHost &host) override;
    // The windows built from now on answer what is played on it.
    void listenTo(MidiInput &input) { input_ = &input; }

private:
    Midi_interface &midi_;
    SystemRandom systemRandom_;
    RandomSource &random_;
    MidiInput *input_ = nullptr;
    NotesState notes_;
    IntervalsState intervals_;
    ChordsState chords_;
    ScalesState scales_;
    HarmonyState harmony_;
};
