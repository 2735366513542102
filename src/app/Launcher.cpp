/*
 * Holds the table of exercises and the lookups on it. A row's position is its launcher index,
 * which the main window and the factory use as a subscript too, so reordering rows changes which
 * exercise an index means.
 */
#include "app/Launcher.h"

#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"
#include "exercises/harmony/HarmonyState.h"
#include "exercises/harmony/formarmonia.h"
#include "exercises/intervals/IntervalsState.h"
#include "exercises/intervals/formintervalli.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/formmelody.h"
#include "exercises/scales/Formscales.h"
#include "exercises/scales/ScalesState.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// The lambdas capture nothing, so they convert to the plain function pointers of the row. The cast
// to State is unchecked: newWindow must be given a state made by newState of the same row.
template <typename Window, typename State>
constexpr Launcher::Exercise exercise(const char *icon, int mainWidthTwips, Qt::Key digit)
{
    return {.vocabulary = Window::exercise,
        .icon = icon,
        .mainWidthTwips = mainWidthTwips,
        .shortcut = Qt::CTRL | digit,
        .newState = []() -> std::unique_ptr<ExerciseState> { return std::make_unique<State>(); },
        .newWindow = [](ExerciseState &state, const ExerciseContext &context) -> ExerciseWindow * {
            return new Window(static_cast<State &>(state), context);
        }};
}

} // namespace

constexpr std::array<Launcher::Exercise, Launcher::count> Launcher::exercises = {{
    exercise<formmelody, NotesState>(":/icons/melody.svg", 7275, Qt::Key_1),
    exercise<formintervalli, IntervalsState>(":/icons/intervals.svg", 6585, Qt::Key_2),
    exercise<Formchords, ChordsState>(":/icons/chords.svg", 7065, Qt::Key_3),
    exercise<Formscales, ScalesState>(":/icons/scale.svg", 6705, Qt::Key_4),
    exercise<formarmonia, HarmonyState>(":/icons/harmony.svg", 5655, Qt::Key_5),
}};

// Compares the text of the window names, not addresses, so the names must differ between rows. An
// unknown name throws.
int Launcher::indexOf(const ExerciseVocabulary &vocabulary)
{
    for (int i = 0; i < count; ++i)
        if (std::strcmp(exercises[static_cast<std::size_t>(i)].vocabulary.windowName, vocabulary.windowName) == 0)
            return i;
    throw std::out_of_range(std::string("no exercise in the launcher with the window ") + vocabulary.windowName);
}

// With five rows, othersThan(2) gives 0, 1, 3, 4.
std::vector<int> Launcher::othersThan(int index)
{
    std::vector<int> others;
    for (int other = 0; other < count; ++other)
        if (other != index)
            others.push_back(other);
    return others;
}

// at() throws on an index outside the table, a negative one included, since the cast makes it
// huge.
const char *Launcher::caption(int index)
{
    return exercises.at(static_cast<std::size_t>(index)).vocabulary.windowTitle;
}

const char *Launcher::window(int index) { return exercises.at(static_cast<std::size_t>(index)).vocabulary.windowName; }
