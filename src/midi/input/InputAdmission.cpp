/*
 * Decides per message whether a filling queue takes it, remembering which notes and pedals were
 * let in as sounding so that their ends still pass when room runs short.
 */
#include "midi/input/InputAdmission.h"

bool InputAdmission::admit(ShortMessage message, std::size_t queued, std::size_t capacity)
{
    if (queued >= capacity)
        return false;
    // reserve is 2064: with a capacity of 4096, roomy holds up to 2031 queued.
    const bool roomy = queued + reserve < capacity;
    const auto channel = static_cast<std::size_t>(message.channel());
    if (message.isNoteOn() || message.isNoteOff()) {
        bool &sounds = sounding_[channel * notes + static_cast<std::size_t>(message.note())];
        if (message.isNoteOff() ? !sounds && !roomy : !roomy)
            return false;
        sounds = message.isNoteOn();
        return true;
    }
    if (message.isControlChange(ShortMessage::SustainPedal)) {
        const bool down = message.value() >= 64;
        if (!roomy && (down || !pedalDown_[channel]))
            return false;
        pedalDown_[channel] = down;
        return true;
    }
    return roomy;
}
