#pragma once

#include "exercise/WindowShortcuts.h"

// The keyboard shortcuts of the notes window: those of every exercise window
// and the note letters, which answer on the piano keys. The Ctrl column of
// the table applies when Ctrl is the only modifier: Ctrl with Shift or Alt
// counts as no Ctrl at all.
class NoteShortcuts {
public:
    static constexpr int shiftMask = WindowShortcuts::shiftMask;
    static constexpr int ctrlMask = WindowShortcuts::ctrlMask;
    static constexpr int altMask = WindowShortcuts::altMask;

    using Command = WindowShortcuts::Command;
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
