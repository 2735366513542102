#pragma once

#include "midi/message/ShortMessage.h"

#include <cstddef>
#include <optional>

// What a keyboard sends that the program reads: channel messages on any of
// the 16 channels, of one to three bytes as their status says. Clock,
// active sensing, system exclusive and the other system messages are
// dropped where they arrive, as is anything with a stray status byte among
// its data. The size is taken as the back-end gives it: narrowed to 32 bits,
// an event of 2^32 + 1 bytes would pass for a one-byte message.
inline std::optional<ShortMessage> readInput(const unsigned char *bytes, std::size_t size)
{
    if (size == 0 || size > 3)
        return std::nullopt;
    for (std::size_t i = 1; i < size; ++i)
        if (bytes[i] >= 0x80)
            return std::nullopt;
    const ShortMessage message = ShortMessage::fromBytes(bytes[0], size > 1 ? bytes[1] : 0, size > 2 ? bytes[2] : 0);
    if (!message.isChannelMessage() || ShortMessage::length(message.status()) != static_cast<int>(size))
        return std::nullopt;
    return message;
}
