#include "exercises/notes/NotePreset.h"

#include "exercises/notes/NotePool.h"

namespace {

constexpr int notes = NotePool::pitchClassCount;
constexpr int octaves = NotePool::octaveCount;

// C, D, E, F, G, A, B.
constexpr BoxPreset::Boxes whiteKeys = BoxPreset::of({0, 2, 4, 5, 7, 9, 11});

} // namespace

const std::vector<BoxPreset> &NotePreset::notes()
{
    static const std::vector<BoxPreset> presets {
        BoxPreset::exactly("Command13", "ALL", BoxPreset::range(0, ::notes - 1), ::notes),
        BoxPreset::exactly("Command14", "C major", whiteKeys, ::notes),
        BoxPreset::exactly("Command15", "NONE", 0, ::notes),
    };
    return presets;
}

const std::vector<BoxPreset> &NotePreset::octaves()
{
    static const std::vector<BoxPreset> presets {
        BoxPreset::exactly("Command16", "ALL", BoxPreset::range(0, ::octaves - 1), ::octaves),
        BoxPreset::exactly("Command17", "NONE", 0, ::octaves),
        // Octaves 4 to 7: notes 48 to 95.
        BoxPreset::exactly("Command18", "Guitar", BoxPreset::range(3, 6), ::octaves),
        // Octaves 3 to 8: notes 36 to 107.
        BoxPreset::exactly("Command19", "Piano", BoxPreset::range(2, 7), ::octaves),
    };
    return presets;
}
