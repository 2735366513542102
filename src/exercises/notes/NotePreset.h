#pragma once

#include "exercise/BoxPreset.h"

#include <vector>

// The preset buttons under the note and octave boxes. Each sets every box of
// its column: the boxes of its set end ticked, all others unticked.
namespace NotePreset {

// Command13 to Command15: ALL, C major, NONE.
const std::vector<BoxPreset> &notes();
// Command16 to Command19: ALL, NONE, Guitar, Piano.
const std::vector<BoxPreset> &octaves();

} // namespace NotePreset
