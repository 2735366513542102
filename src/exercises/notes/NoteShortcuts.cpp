#include "exercises/notes/NoteShortcuts.h"

#include <algorithm>
#include <array>

namespace {

using Command = NoteShortcuts::Command;

struct Shortcut {
    char letter;
    Command command;
    int key;         // without Ctrl
    int keyWithCtrl; // Ctrl sharpens C, D, F, G and A; E and B have no sharp
};

// clang-format off
constexpr std::array<Shortcut, 11> shortcuts{{
    {'N', Command::New, -1, -1},
    {'R', Command::Repeat, -1, -1},
    {'V', Command::Reveal, -1, -1},
    {'S', Command::Reset, -1, -1},
    {'C', Command::Key, 0, 1},
    {'D', Command::Key, 2, 3},
    {'E', Command::Key, 4, 4},
    {'F', Command::Key, 5, 6},
    {'G', Command::Key, 7, 8},
    {'A', Command::Key, 9, 10},
    {'B', Command::Key, 11, 11},
}};
// clang-format on

const Shortcut *find(int keyCode)
{
    const auto it = std::find_if(shortcuts.begin(), shortcuts.end(),
                                 [keyCode](const Shortcut &s) { return s.letter == keyCode; });
    return it == shortcuts.end() ? nullptr : &*it;
}

} // namespace

NoteShortcuts::Action NoteShortcuts::action(int keyCode, int modifierMask)
{
    const Shortcut *shortcut = find(keyCode);
    if (!shortcut)
        return {};
    if (shortcut->command != Command::Key)
        return {shortcut->command, -1};
    return {Command::Key, modifierMask == ctrlMask ? shortcut->keyWithCtrl : shortcut->key};
}

bool NoteShortcuts::handles(int keyCode)
{
    return find(keyCode) != nullptr;
}

int NoteShortcuts::modifierMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= shiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= ctrlMask;
    if (modifiers & Qt::AltModifier)
        mask |= altMask;
    return mask;
}
