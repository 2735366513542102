/*
 * Translates key codes and Qt modifiers into commands and mask bits, keeping no state.
 */
#include "exercise/WindowShortcuts.h"

WindowShortcuts::Command WindowShortcuts::command(int keyCode)
{
    switch (keyCode) {
    case 'N': return Command::New;
    case 'R': return Command::Repeat;
    case 'V': return Command::Reveal;
    case 'S': return Command::Reset;
    case 'T': return Command::Statistics;
    // Lower-case codes also end here, and Command::Key is not returned by this function.
    default: return Command::None;
    }
}

int WindowShortcuts::modifierMask(Qt::KeyboardModifiers modifiers)
{
    // Bits add up: Shift with Alt gives 5.
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= shiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= ctrlMask;
    if (modifiers & Qt::AltModifier)
        mask |= altMask;
    return mask;
}
