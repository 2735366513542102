#pragma once

#include "midi/message/ShortMessage.h"

// What a keyboard sends that the program reads: channel messages on any of
// the 16 channels, of one to three bytes as their status says. Clock,
// active sensing, system exclusive and the other system messages are
// dropped where they arrive.
inline bool isReadInput(const unsigned char *bytes, unsigned size)
{
    if (size == 0 || size > 3)
        return false;
    for (unsigned i = 1; i < size; ++i)
        if (bytes[i] >= 0x80)
            return false;
    const ShortMessage message = ShortMessage::fromBytes(bytes[0], size > 1 ? bytes[1] : 0, size > 2 ? bytes[2] : 0);
    return message.isChannelMessage() && ShortMessage::length(message.status()) == static_cast<int>(size);
}
