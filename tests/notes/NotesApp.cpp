/*
 * Opens the notes window for tests with the MIDI output already toggled, and reads back the notes
 * it sent.
 */
#include "NotesApp.h"

#include "exercises/notes/formmelody.h"

NotesApp::NotesApp()
{
    midi.ToggleMidiOut();
    // Forgets what the toggle sent, so notesSent() starts from the window's own messages.
    service.clear();
}

QWidget *NotesApp::open(int, ExerciseHost &exerciseHost)
{
    auto *window = new formmelody(state, ExerciseContext{midi, random, exerciseHost});
    window->Form_Load();
    return window;
}

formmelody *NotesApp::open()
{
    return static_cast<formmelody *>(open(formmelody::exercise, host));
}

std::vector<int> NotesApp::notesSent() const
{
    std::vector<int> notes;
    for (std::uint32_t packed : service.sent())
        if ((packed & 0xF0) == 0x90)
            notes.push_back(static_cast<int>((packed >> 8) & 0x7F));
    return notes;
}
