#include "exercises/notes/NotePreset.h"

namespace {

constexpr unsigned boxes(int first, int last)
{
    unsigned mask = 0;
    for (int box = first; box <= last; ++box)
        mask |= 1U << box;
    return mask;
}

// C, D, E, F, G, A, B.
constexpr unsigned whiteKeys = 1U << 0 | 1U << 2 | 1U << 4 | 1U << 5 | 1U << 7 | 1U << 9 | 1U << 11;

using Boxes = NotePreset::Boxes;

constexpr std::array<NotePreset, NotePreset::count> presets{{
    {"Command13", "ALL", Boxes::Notes, boxes(0, 11)},
    {"Command14", "C major", Boxes::Notes, whiteKeys},
    {"Command15", "NONE", Boxes::Notes, 0},
    {"Command16", "ALL", Boxes::Octaves, boxes(0, 9)},
    {"Command17", "NONE", Boxes::Octaves, 0},
    // Octaves 4 to 7: notes 48 to 95.
    {"Command18", "Guitar", Boxes::Octaves, boxes(3, 6)},
    // Octaves 3 to 8: notes 36 to 107.
    {"Command19", "Piano", Boxes::Octaves, boxes(2, 7)},
}};

} // namespace

const std::array<NotePreset, NotePreset::count> &NotePreset::all()
{
    return presets;
}
