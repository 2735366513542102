/*
 * Brings up the scales exercise for tests: the constructor toggles MIDI output, then clears the
 * service's record; opening builds the window and loads it.
 */
#include "ScalesApp.h"

#include "exercises/scales/Formscales.h"

ScalesApp::ScalesApp()
{
    midi.ToggleMidiOut();
    service.clear();
}

QWidget *ScalesApp::open(int, ExerciseHost &exerciseHost)
{
    auto *window = new Formscales(state, ExerciseContext{midi, random, exerciseHost});
    window->Form_Load();
    return window;
}

Formscales *ScalesApp::open()
{
    // The cast holds because the overload above creates a Formscales whatever number it is given.
    return static_cast<Formscales *>(open(Formscales::exercise, host));
}
