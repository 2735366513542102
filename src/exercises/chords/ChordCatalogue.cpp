#include "exercises/chords/ChordCatalogue.h"

#include <QtGlobal>

namespace {

// "dim" is the diminished triad without a seventh; the "13" chord leaves out
// the eleventh, so its last step goes from the ninth (14) to the thirteenth
// (21).
// clang-format off
const std::array<ChordType, ChordCatalogue::count> types{{
    {"maj",   {4, 3},          true,  true,  QT_TRANSLATE_NOOP("ChordCatalogue", "major")},
    {"min",   {3, 4},          true,  true,  QT_TRANSLATE_NOOP("ChordCatalogue", "minor")},
    {"7",     {4, 3, 3},       false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh")},
    {"maj7",  {4, 3, 4},       false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "major seventh")},
    {"min7",  {3, 4, 3},       false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "minor seventh")},
    {"sus4",  {5, 2},          false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "suspended fourth")},
    {"7sus4", {5, 2, 3},       false, true,  QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, suspended fourth")},
    {"6",     {4, 3, 2},       false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "major sixth")},
    {"min6",  {3, 4, 2},       false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "minor sixth")},
    {"9",     {4, 3, 3, 4},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant ninth")},
    {"min9",  {3, 4, 3, 4},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "minor ninth")},
    {"dim",   {3, 3},          true,  false, QT_TRANSLATE_NOOP("ChordCatalogue", "diminished")},
    {"aug",   {4, 4},          true,  false, QT_TRANSLATE_NOOP("ChordCatalogue", "augmented")},
    {"maj9",  {4, 3, 4, 3},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "major ninth")},
    {"7-5",   {4, 2, 4},       false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, flat fifth")},
    {"7+5",   {4, 4, 2},       false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, sharp fifth")},
    {"7+9",   {4, 3, 3, 5},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, sharp ninth")},
    {"7-9",   {4, 3, 3, 3},    false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "dominant seventh, flat ninth")},
    {"11",    {4, 3, 3, 4, 3}, false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "eleventh")},
    {"13",    {4, 3, 3, 4, 7}, false, false, QT_TRANSLATE_NOOP("ChordCatalogue", "thirteenth")},
}};
// clang-format on

BoxPreset::Boxes typesWhere(bool ChordType::*member)
{
    BoxPreset::Boxes set = 0;
    for (int type = 0; type < ChordCatalogue::count; ++type)
        if (types[static_cast<std::size_t>(type)].*member)
            set |= BoxPreset::of({type});
    return set;
}

} // namespace

const std::array<ChordType, ChordCatalogue::count> &ChordCatalogue::all() { return types; }

const std::vector<BoxPreset> &ChordCatalogue::presets()
{
    static const std::vector<BoxPreset> buttons {
        BoxPreset::exactly("All", "All", BoxPreset::range(0, count - 1), count),
        BoxPreset::exactly("None", "None", 0, count),
        BoxPreset::exactly("Triads", "Triads", typesWhere(&ChordType::triad), count),
        BoxPreset::exactly("mainbutton", "Main", typesWhere(&ChordType::main), count),
    };
    return buttons;
}
