#pragma once

#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "ScriptedRandom.h"
#include "TestExerciseHost.h"
#include "exercises/notes/NotesState.h"
#include "midi/Midi_interface.h"

class formmelody;

// What the application gives the notes window: a recording MIDI output
// (opened, log cleared), scripted draws, a host and the state that outlives
// the window. open() builds and loads the window as the real factory does.
class NotesApp : public ExerciseFactory {
public:
    NotesApp();

    QWidget *open(int index, ExerciseHost &host) override;
    formmelody *open();

    // The note numbers of the note-ons sent since the log was last cleared.
    std::vector<int> notesSent() const;

    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi{service, boxes};
    ScriptedRandom random;
    TestExerciseHost host;
    NotesState state;
};
