#pragma once

#include "FixtureExercise.h"
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "ScriptedRandom.h"
#include "TestExerciseHost.h"
#include "midi/Midi_interface.h"

#include <array>

// What the application gives the exercise windows, for the fixture
// exercise: a recording MIDI output (opened, log cleared), scripted draws, a
// host, and the per-exercise states that outlive the windows. open() builds
// and loads a window as the real factory does.
class FixtureApp : public ExerciseFactory {
public:
    explicit FixtureApp(FixtureExercise::Wait playbackWait = FixtureExercise::Wait::None);

    QWidget *open(int index, ExerciseHost &host) override;
    FixtureExercise *open(int index);

    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi{service, boxes};
    ScriptedRandom random;
    TestExerciseHost host;
    std::array<FixtureState, 5> states;
    FixtureExercise::Wait playbackWait;
};
