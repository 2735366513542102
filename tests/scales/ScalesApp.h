#pragma once

#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "ScriptedRandom.h"
#include "TestExerciseHost.h"
#include "exercises/scales/ScalesState.h"
#include "midi/Midi_interface.h"

class Formscales;

// What the application gives the scales window: a recording MIDI output
// (opened, log cleared), scripted draws, a host and the state that outlives
// the window. open() builds and loads the window as the real factory does.
class ScalesApp : public ExerciseFactory {
public:
    ScalesApp();

    QWidget *open(int index, ExerciseHost &host) override;
    Formscales *open();

    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi{service, boxes};
    ScriptedRandom random;
    TestExerciseHost host;
    ScalesState state;
};
