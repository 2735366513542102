/*
 * Makes one state for each launcher row at construction and builds every window on the state of
 * its index, so a reopened window gets the same state object as the one before.
 */
#include "app/ExerciseWindows.h"

#include "exercise/ExerciseContext.h"
#include "exercise/ExerciseWindow.h"

ExerciseWindows::ExerciseWindows(Midi_interface &midi, RandomSource *random)
    : midi_(midi), random_(random ? *random : systemRandom_)
{
    for (std::size_t i = 0; i < states_.size(); ++i)
        states_[i] = Launcher::exercises[i].newState();
}

QWidget *ExerciseWindows::open(int index, ExerciseHost &host)
{
    // Checked before the index is used as an array subscript.
    if (index < 0 || index >= Launcher::count)
        return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    const ExerciseContext context {
        .midi = midi_, .random = random_, .host = host, .input = input_, .microphone = microphone_};
    ExerciseWindow *window = Launcher::exercises[slot].newWindow(*states_[slot], context);
    window->Form_Load();
    return window;
}
