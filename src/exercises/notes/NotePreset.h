#pragma once

#include <array>

// The seven preset buttons under the note and octave boxes. Each sets every
// box of its array: the boxes of its set end ticked, all others unticked.
struct NotePreset {
    enum class Boxes { Notes, Octaves };

    const char *button;  // objectName of the button
    const char *caption;
    Boxes boxes;
    unsigned ticked;     // bit k set: box k ends ticked

    bool ticks(int box) const { return (ticked >> box) & 1U; }

    static constexpr int count = 7;
    // In the order of their buttons, Command13 to Command19.
    static const std::array<NotePreset, count> &all();
    static const NotePreset &of(int index) { return all()[static_cast<std::size_t>(index)]; }
};
