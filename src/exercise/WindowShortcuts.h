#pragma once

#include <Qt>

// The letter keys that drive every exercise window, whatever control has the
// focus: N New, R Repeat, V Reveal, S Reset, T Statistics, with any modifiers. Key codes
// are those of the letter keys (the code of the capital letter, 'N' is 78);
// the modifier mask has 1 for Shift, 2 for Ctrl and 4 for Alt.
class WindowShortcuts {
public:
    static constexpr int shiftMask = 1;
    static constexpr int ctrlMask = 2;
    static constexpr int altMask = 4;

    // Key stands for the answer keys of a window that has them (the notes
    // window's letters).
    enum class Command { None, New, Repeat, Reveal, Reset, Statistics, Key };

    static Command command(int keyCode);
    static int modifierMask(Qt::KeyboardModifiers modifiers);
};
