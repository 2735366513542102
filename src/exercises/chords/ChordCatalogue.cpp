/*
 * Holds the chord types as one constant table and derives the rest from it: the pitch classes over
 * the root, the inversions each type is asked in and the sets the preset buttons tick. A row's
 * position is the index callers use, so moving a row renumbers boxes, answers and recognised
 * chords together. The derived lists are built on their first call and then kept, and the
 * inversions draw on the root positions. A first call must therefore come after the table itself
 * has been constructed at program start.
 */
#include "exercises/chords/ChordCatalogue.h"

#include "exercise/ChordInversion.h"
#include "exercise/StepNotes.h"

#include <QtGlobal>

namespace {

// "dim" is the diminished triad without a seventh; the "13" chord leaves out
// the eleventh, so its last step goes from the ninth (14) to the thirteenth
// (21).
// clang-format off
const std::array<ChordType, ChordCatalogue::count> types{{
    {QT_TRANSLATE_NOOP("ChordCatalogue", "maj"),   {4, 3},          true,  true,  QT_TRANSLATE_NOOP("ChordCatalogue", "major")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "min"),   {3, 4},          true,  true,  QT_TRANSLATE_NOOP("ChordCatalogue", "minor")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "7"),     {4, 3, 3},       false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "maj7"),  {4, 3, 4},       false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "major seventh")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "min7"),  {3, 4, 3},       false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "minor seventh")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "sus4"),  {5, 2},          false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "suspended fourth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "7sus4"), {5, 2, 3},       false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, suspended fourth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "6"),     {4, 3, 2},       false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "major sixth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "min6"),  {3, 4, 2},       false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "minor sixth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "9"),     {4, 3, 3, 4},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant ninth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "min9"),  {3, 4, 3, 4},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "minor ninth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "dim"),   {3, 3},          true,  false, QT_TRANSLATE_NOOP("ChordCatalogue", "diminished")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "aug"),   {4, 4},          true,  false, QT_TRANSLATE_NOOP("ChordCatalogue", "augmented")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "maj9"),  {4, 3, 4, 3},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "major ninth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "7-5"),   {4, 2, 4},       false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, flat fifth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "7+5"),   {4, 4, 2},       false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, sharp fifth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "7+9"),   {4, 3, 3, 5},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, sharp ninth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "7-9"),   {4, 3, 3, 3},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, flat ninth")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "11"),    {4, 3, 3, 4, 3}, false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "eleventh")},
    {QT_TRANSLATE_NOOP("ChordCatalogue", "13"),    {4, 3, 3, 4, 7}, false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "thirteenth")},
}};
// clang-format on

BoxPreset::Boxes typesWhere(bool ChordType::*member)
{
    // The member pointer chooses which flag is read, so one loop serves two presets: triad
    // collects rows 0, 1, 11 and 12 (maj, min, dim, aug), main collects rows 0 to 6. A new row
    // joins a preset through its flags alone.
    BoxPreset::Boxes set = 0;
    for (int type = 0; type < ChordCatalogue::count; ++type)
        if (types[static_cast<std::size_t>(type)].*member)
            set |= BoxPreset::of({type});
    return set;
}

} // namespace

const std::array<ChordType, ChordCatalogue::count> &ChordCatalogue::all() { return types; }

const std::vector<PitchClassSet> &ChordCatalogue::rootPositions()
{
    // Kept in row order, so a position here is a type's index. Steps {4, 3, 3, 4} of "9" reach 0,
    // 4, 7, 10 and 14, and as pitch classes the 14 counts as 2.
    static const std::vector<PitchClassSet> sets = [] {
        std::vector<PitchClassSet> made;
        for (const ChordType &type : types)
            made.push_back(PitchClassSet::ofSteps(type.steps));
        return made;
    }();
    return sets;
}

const std::vector<int> &ChordCatalogue::inversions(int index)
{
    // Root 0 is enough because inversions do not depend on the key: maj goes in as 0, 4, 7. The
    // first call also builds rootPositions(), which must not call back into this method, since
    // re-entering a static's initialisation is undefined.
    static const std::vector<std::vector<int>> rows = [] {
        std::vector<std::vector<int>> made;
        for (const ChordType &type : types)
            made.push_back(ChordInversion::of(StepNotes::build(0, type.steps), rootPositions()));
        return made;
    }();
    // at() throws std::out_of_range for an index past the last row, and for a negative one too,
    // which the cast turns into a huge value.
    return rows.at(static_cast<std::size_t>(index));
}

const std::vector<BoxPreset> &ChordCatalogue::presets()
{
    // The chords window fetches and applies these by position through its Preset enum, so a change
    // of order here has to be made there as well.
    static const std::vector<BoxPreset> buttons {
        BoxPreset::exactly("All", QT_TRANSLATE_NOOP("BoxPreset", "All"), BoxPreset::range(0, count - 1), count),
        BoxPreset::exactly("None", QT_TRANSLATE_NOOP("BoxPreset", "None"), 0, count),
        BoxPreset::exactly("Triads", QT_TRANSLATE_NOOP("BoxPreset", "Triads"), typesWhere(&ChordType::triad), count),
        BoxPreset::exactly("mainbutton", QT_TRANSLATE_NOOP("BoxPreset", "Main"), typesWhere(&ChordType::main), count),
    };
    return buttons;
}
