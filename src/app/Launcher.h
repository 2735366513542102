#pragma once

#include <QKeyCombination>

#include <array>
#include <memory>
#include <vector>

class ExerciseWindow;
struct ExerciseContext;
struct ExerciseState;
struct ExerciseVocabulary;

// The registry of the exercises: each one in launcher order, with what the
// launcher, the main window and the factory need of it. An exercise is known
// to the program by its row here: adding one takes its folder, its icon and
// its row (and the count), and nothing in the exercise base.
namespace Launcher {

struct Exercise {
    // Its window's names, captions and rules. The launcher button's caption
    // is the window's title.
    const ExerciseVocabulary &vocabulary;
    const char *icon; // resource path of the button's picture
    int mainWidthTwips; // main window width while this exercise is shown
    QKeyCombination shortcut; // the button's key
    // What the exercise keeps across a close and a reopen of its window.
    std::unique_ptr<ExerciseState> (*newState)();
    // Its window, built on that state (one newState() made).
    ExerciseWindow *(*newWindow)(ExerciseState &state, const ExerciseContext &context);
};

constexpr int count = 5;
constexpr int mainHeightTwips = 10050;
constexpr int twipsPerPixel = 15;

extern const std::array<Exercise, count> exercises;

// The launcher index of the exercise whose vocabulary that is.
int indexOf(const ExerciseVocabulary &vocabulary);

// What opening the exercise of index closes: the other exercises, in
// launcher order.
std::vector<int> othersThan(int index);

// Under the button's picture.
const char *caption(int index);
// objectName of the exercise window.
const char *window(int index);

constexpr int pixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

} // namespace Launcher
