/*
 * Opens the MIDI output before clearing the log, so notesSent() starts from empty.
 */
#include "ExerciseApp.h"

#include "Controls.h"

ExerciseApp::ExerciseApp()
{
    midi.ToggleMidiOut();
    service.clear();
}

std::vector<int> ExerciseApp::notesSent() const { return controls::notesOf(service); }
