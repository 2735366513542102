/*
 * Holds the fixed table of scales and the presets that tick groups of them. Both are built during
 * static initialisation and handed out by reference, so a reference stays valid while the program
 * runs, but static initialisers in other files must not rely on them.
 */
#include "exercises/scales/ScaleCatalogue.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// The spellings are the program's own ("Armonic", "Cromatic", "Doric").
const std::array<ScaleRow, ScaleCatalogue::rowCount> rows {{
    {"Major", {2, 2, 1, 2, 2, 2, 1}, "major"},
    {"Minor", {2, 1, 2, 2, 1, 2, 2}, "minor"},
    {"Armonic Minor", {2, 1, 2, 2, 1, 3, 1}, "armonic minor"},
    {"Melodic Minor", {2, 1, 2, 2, 2, 2, 1}, "melodic minor"},
    {"Major Pentatonic", {2, 2, 3, 2, 3}, "major pentatonic"},
    {"Minor Pentatonic", {3, 2, 2, 3, 2}, "minor pentatonic"},
    {"Diminished", {2, 1, 2, 1, 2, 1, 2, 1}, "diminished"},
    {"Exatonal", {2, 2, 2, 2, 2, 2}, "exatonal"},
    {"Cromatic", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "cromatic"},
    {"Major Neapolitan", {1, 2, 2, 2, 2, 2, 1}, "major neapolitan"},
    {"Minor Neapolitan", {1, 2, 2, 2, 1, 3, 1}, "minor neapolitan"},
    {"Enigmatic", {1, 3, 2, 2, 2, 1, 1}, "enigmatic"},
    {"Ungarian", {2, 1, 3, 1, 1, 3, 1}, "ungarian"},
    {"Doric", {2, 1, 2, 2, 2, 1, 2}, "doric"},
    {"Frigian", {1, 2, 2, 2, 1, 2, 2}, "frigian"},
    {"Lydian", {2, 2, 2, 1, 2, 2, 1}, "lydian"},
    {"Mixolydian", {2, 2, 1, 2, 2, 1, 2}, "mixolydian"},
    {"Locrian", {1, 2, 2, 1, 2, 2, 2}, "locrian"},
}};

// With firstMode 13 the scales end at row 12 and the modes at row 17.
constexpr int lastScale = ScaleCatalogue::firstMode - 1;
constexpr int lastRow = ScaleCatalogue::rowCount - 1;

// The order must match the Preset enum in Formscales.cpp, which picks buttons by position. The
// entries made by exactly take the row count because they settle every box, ticked or not.
const std::vector<BoxPreset> presetButtons {
    {"Allscales", "All  Scales", BoxPreset::range(0, lastScale), 0},
    BoxPreset::exactly("Nonescales", "None", 0, ScaleCatalogue::rowCount),
    BoxPreset::exactly("Main", "Main Scales", BoxPreset::range(0, 6), ScaleCatalogue::rowCount),
    {"Allmodes", "All Modes", BoxPreset::range(ScaleCatalogue::firstMode, lastRow), 0},
};

} // namespace

const ScaleRow &ScaleCatalogue::row(int index)
{
    // The test for negative values comes before the cast, which would turn -1 into a huge index,
    // and operator[] does not check.
    if (index < 0 || index >= rowCount)
        throw std::out_of_range("no scale in row " + std::to_string(index));
    return rows[static_cast<std::size_t>(index)];
}

const std::vector<BoxPreset> &ScaleCatalogue::presets() { return presetButtons; }
