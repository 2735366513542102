#pragma once

#include <array>

// The five exercises as the launcher shows them, in launcher order.
namespace Launcher {

struct Entry {
    const char *caption;    // under the button's picture
    const char *window;     // objectName of the exercise window
    const char *icon;       // resource path of the button's picture
    int mainWidthTwips;     // main window width while this exercise is shown
};

constexpr int count = 5;
constexpr int mainHeightTwips = 10050;
constexpr int twipsPerPixel = 15;

constexpr std::array<Entry, count> entries = {{
    {"Melody", "formmelody", ":/icons/melody.svg", 7275},
    {"Intervals", "formintervalli", ":/icons/intervals.svg", 6585},
    {"Chords", "Formchords", ":/icons/chords.svg", 7065},
    {"Scale", "Formscales", ":/icons/scale.svg", 6705},
    {"Armony", "formarmonia", ":/icons/harmony.svg", 5655},
}};

constexpr int pixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

} // namespace Launcher
