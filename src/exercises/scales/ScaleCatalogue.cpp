/*
 * Holds the fixed data of the scales window: one table of rows and one list of presets, both
 * handed out by reference. The order of the rows is part of the data, because the presets pick
 * rows by number and firstMode splits scales from modes. Both tables hold vectors built at program
 * start, so the initialiser of a static object in another source file must not call row() or
 * presets().
 */
#include "exercises/scales/ScaleCatalogue.h"

#include <QtGlobal>

#include <array>
#include <stdexcept>
#include <string>

namespace {

// The spellings are the program's own ("Armonic", "Cromatic", "Doric").
const std::array<ScaleRow, ScaleCatalogue::rowCount> rows {{
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Major"), {2, 2, 1, 2, 2, 2, 1}, QT_TRANSLATE_NOOP("ScaleCatalogue", "major")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Minor"), {2, 1, 2, 2, 1, 2, 2}, QT_TRANSLATE_NOOP("ScaleCatalogue", "minor")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Armonic Minor"), {2, 1, 2, 2, 1, 3, 1},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "armonic minor")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Melodic Minor"), {2, 1, 2, 2, 2, 2, 1},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "melodic minor")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Major Pentatonic"), {2, 2, 3, 2, 3},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "major pentatonic")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Minor Pentatonic"), {3, 2, 2, 3, 2},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "minor pentatonic")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Diminished"), {2, 1, 2, 1, 2, 1, 2, 1},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "diminished")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Exatonal"), {2, 2, 2, 2, 2, 2},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "exatonal")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Cromatic"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "cromatic")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Major Neapolitan"), {1, 2, 2, 2, 2, 2, 1},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "major neapolitan")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Minor Neapolitan"), {1, 2, 2, 2, 1, 3, 1},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "minor neapolitan")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Enigmatic"), {1, 3, 2, 2, 2, 1, 1},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "enigmatic")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Ungarian"), {2, 1, 3, 1, 1, 3, 1},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "ungarian")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Doric"), {2, 1, 2, 2, 2, 1, 2}, QT_TRANSLATE_NOOP("ScaleCatalogue", "doric")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Frigian"), {1, 2, 2, 2, 1, 2, 2},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "frigian")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Lydian"), {2, 2, 2, 1, 2, 2, 1},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "lydian")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Mixolydian"), {2, 2, 1, 2, 2, 1, 2},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "mixolydian")},
    {QT_TRANSLATE_NOOP("ScaleCatalogue", "Locrian"), {1, 2, 2, 1, 2, 2, 2},
        QT_TRANSLATE_NOOP("ScaleCatalogue", "locrian")},
}};

// With firstMode at 13 this is 12, the row of "Ungarian"; a scale added before the modes means
// raising both firstMode and rowCount.
constexpr int lastScale = ScaleCatalogue::firstMode - 1;
constexpr int lastRow = ScaleCatalogue::rowCount - 1;

// The order must match the Preset enum in Formscales.cpp, which finds the buttons by position. The
// group presets follow firstMode and rowCount, but "Main" has its rows written out: 0 to 6, from
// "Major" to "Diminished", so a row inserted among these changes what it ticks. The double blank
// in "All  Scales" belongs to the text a translation is looked up by.
const std::vector<BoxPreset> presetButtons {
    {"Allscales", QT_TRANSLATE_NOOP("BoxPreset", "All  Scales"), BoxPreset::range(0, lastScale), 0},
    BoxPreset::exactly("Nonescales", QT_TRANSLATE_NOOP("BoxPreset", "None"), 0, ScaleCatalogue::rowCount),
    BoxPreset::exactly(
        "Main", QT_TRANSLATE_NOOP("BoxPreset", "Main Scales"), BoxPreset::range(0, 6), ScaleCatalogue::rowCount),
    {"Allmodes", QT_TRANSLATE_NOOP("BoxPreset", "All Modes"), BoxPreset::range(ScaleCatalogue::firstMode, lastRow), 0},
};

} // namespace

// The reference stays good for the whole run, since the table is constant and is not rebuilt.
const ScaleRow &ScaleCatalogue::row(int index)
{
    // Tested before the cast below, which would turn -1 into a huge index; row 18 is the first one
    // refused at the upper end.
    if (index < 0 || index >= rowCount)
        throw std::out_of_range("no scale in row " + std::to_string(index));
    return rows[static_cast<std::size_t>(index)];
}

const std::vector<BoxPreset> &ScaleCatalogue::presets() { return presetButtons; }
