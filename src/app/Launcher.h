#pragma once

#include "exercise/ExerciseVocabulary.h"

#include <array>

// The five exercises as the launcher shows them, in launcher order. A
// button's caption is its exercise window's title, the window's name that of
// the exercise table.
namespace Launcher {

struct Entry {
    const char *icon;       // resource path of the button's picture
    int mainWidthTwips;     // main window width while this exercise is shown
};

constexpr int count = 5;
constexpr int mainHeightTwips = 10050;
constexpr int twipsPerPixel = 15;

constexpr std::array<Entry, count> entries = {{
    {":/icons/melody.svg", 7275},
    {":/icons/intervals.svg", 6585},
    {":/icons/chords.svg", 7065},
    {":/icons/scale.svg", 6705},
    {":/icons/harmony.svg", 5655},
}};
static_assert(count == ExerciseVocabulary::count);

// Under the button's picture.
inline const char *caption(int index) { return ExerciseVocabulary::of(index).windowTitle; }
// objectName of the exercise window.
inline const char *window(int index) { return ExerciseVocabulary::of(index).windowName; }

constexpr int pixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

} // namespace Launcher
