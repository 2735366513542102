/*
 * Translates a key press into a command of the notes window or a piano key. The shared window
 * shortcuts are looked up first and the note letters second, so a code found in both is a window
 * command. action() and handles() use the same two lookups and therefore agree on which keys
 * count.
 */
#include "exercises/notes/NoteShortcuts.h"

#include <algorithm>
#include <array>

namespace {

using Command = NoteShortcuts::Command;

struct NoteKey {
    char letter;
    int key; // without Ctrl
    int keyWithCtrl; // Ctrl sharpens C, D, F, G and A; E and B have no sharp
};

// clang-format off
constexpr std::array<NoteKey, 7> noteKeys{{
    {'C', 0, 1},
    {'D', 2, 3},
    {'E', 4, 4},
    {'F', 5, 6},
    {'G', 7, 8},
    {'A', 9, 10},
    {'B', 11, 11},
}};
// clang-format on

const NoteKey *find(int keyCode)
{
    // Qt's codes for the letter keys equal the ASCII codes of the capitals, so one comparison
    // serves with or without Shift.
    const auto it
        = std::find_if(noteKeys.begin(), noteKeys.end(), [keyCode](const NoteKey &k) { return k.letter == keyCode; });
    return it == noteKeys.end() ? nullptr : &*it;
}

} // namespace

NoteShortcuts::Action NoteShortcuts::action(int keyCode, int modifierMask)
{
    const Command command = WindowShortcuts::command(keyCode);
    if (command != Command::None)
        return {command, -1};
    const NoteKey *noteKey = find(keyCode);
    if (!noteKey)
        return {};
    // The whole mask is compared, not one bit: Ctrl alone with C gives key 1, Ctrl and Shift with
    // C gives 0.
    return {Command::Key, modifierMask == ctrlMask ? noteKey->keyWithCtrl : noteKey->key};
}

bool NoteShortcuts::handles(int keyCode)
{
    return WindowShortcuts::command(keyCode) != Command::None || find(keyCode) != nullptr;
}

int NoteShortcuts::modifierMask(Qt::KeyboardModifiers modifiers) { return WindowShortcuts::modifierMask(modifiers); }
