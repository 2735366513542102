/*
 * Holds the two preset tables behind the buttons under the note and octave boxes. Each table is
 * built on the first call of its function and shared by reference from then on.
 */
#include "exercises/notes/NotePreset.h"

#include "exercises/notes/NotePool.h"

#include <QtGlobal>

namespace {

// These constants share their names with the two functions below, where a plain name would find
// the function; hence the leading :: there.
constexpr int notes = NotePool::pitchClassCount;
constexpr int octaves = NotePool::octaveCount;

// C, D, E, F, G, A, B.
constexpr BoxPreset::Boxes whiteKeys = BoxPreset::of({0, 2, 4, 5, 7, 9, 11});

} // namespace

const std::vector<BoxPreset> &NotePreset::notes()
{
    // The order is part of the contract: formmelody fetches the buttons and applies the presets by
    // position, 0 for ALL, 1 for C major, 2 for NONE.
    static const std::vector<BoxPreset> presets {
        BoxPreset::exactly(
            "Command13", QT_TRANSLATE_NOOP("BoxPreset", "ALL"), BoxPreset::range(0, ::notes - 1), ::notes),
        BoxPreset::exactly("Command14", QT_TRANSLATE_NOOP("BoxPreset", "C major"), whiteKeys, ::notes),
        BoxPreset::exactly("Command15", QT_TRANSLATE_NOOP("BoxPreset", "NONE"), 0, ::notes),
    };
    return presets;
}

const std::vector<BoxPreset> &NotePreset::octaves()
{
    // Ranges are box indexes, one less than the octave number.
    static const std::vector<BoxPreset> presets {
        BoxPreset::exactly(
            "Command16", QT_TRANSLATE_NOOP("BoxPreset", "ALL"), BoxPreset::range(0, ::octaves - 1), ::octaves),
        BoxPreset::exactly("Command17", QT_TRANSLATE_NOOP("BoxPreset", "NONE"), 0, ::octaves),
        // Octaves 4 to 7: notes 48 to 95.
        BoxPreset::exactly("Command18", QT_TRANSLATE_NOOP("BoxPreset", "Guitar"), BoxPreset::range(3, 6), ::octaves),
        // Octaves 3 to 8: notes 36 to 107.
        BoxPreset::exactly("Command19", QT_TRANSLATE_NOOP("BoxPreset", "Piano"), BoxPreset::range(2, 7), ::octaves),
    };
    return presets;
}
