#pragma once

#include <Qt>

// The keyboard shortcuts of the notes window. Key codes are those of the
// letter keys (the code of the capital letter, 'N' is 78); the modifier mask
// has 1 for Shift, 2 for Ctrl and 4 for Alt. The Ctrl column of the table
// applies when Ctrl is the only modifier: Ctrl with Shift or Alt counts as
// no Ctrl at all.
class NoteShortcuts {
public:
    static constexpr int shiftMask = 1;
    static constexpr int ctrlMask = 2;
    static constexpr int altMask = 4;

    enum class Command { None, New, Repeat, Reveal, Reset, Key };
    struct Action {
        Command command = Command::None;
        int key = -1; // the piano key, 0..11, for Command::Key
        bool operator==(const Action &) const = default;
    };

    static Action action(int keyCode, int modifierMask);
    // True for the keys of the table, whatever the modifiers.
    static bool handles(int keyCode);
    static int modifierMask(Qt::KeyboardModifiers modifiers);
};
