#pragma once

#include "ManualClock.h"
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "ScriptedRandom.h"
#include "TestExerciseHost.h"
#include "app/ExerciseFactory.h"
#include "exercise/ExerciseContext.h"
#include "exercise/ExerciseState.h"
#include "midi/Midi_interface.h"

#include <vector>

// What the application gives the exercise windows, for window tests: a
// recording MIDI output (opened, log cleared), scripted draws, a clock moved
// by hand and a host.
class ExerciseApp : public ExerciseFactory {
public:
    ExerciseApp();

    ExerciseContext context(ExerciseHost &exerciseHost) { return {midi, random, exerciseHost, clock}; }

    // The note numbers of the note-ons sent since the log was last cleared.
    std::vector<int> notesSent() const;

    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi {service, boxes};
    ScriptedRandom random;
    ManualClock clock;
    TestExerciseHost host;
};

class ExerciseWindow;

// The same for one exercise window with its state, whichever window it is,
// for the tests that run over several windows.
class OneWindowApp : public ExerciseApp {
public:
    // Builds and loads the window.
    virtual ExerciseWindow *openWindow() = 0;
    virtual const ExerciseState &windowState() const = 0;
};

// One exercise window with its state, built as the program's factory builds
// it: open() builds and loads the window.
template <typename Window, typename State> class WindowApp : public OneWindowApp {
public:
    QWidget *open(int, ExerciseHost &exerciseHost) override { return open(exerciseHost); }
    Window *open() { return open(host); }
    ExerciseWindow *openWindow() override { return open(); }
    const ExerciseState &windowState() const override { return state; }

    State state;

private:
    Window *open(ExerciseHost &exerciseHost)
    {
        auto *window = new Window(state, context(exerciseHost));
        window->Form_Load();
        return window;
    }
};
