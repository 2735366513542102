#pragma once

#include "midi/message/ShortMessage.h"

#include <chrono>
#include <cstdint>
#include <vector>

// A message that reached a receiving port of the fixture's.
struct ReceivedMessage {
    std::vector<unsigned char> bytes;
    // When our process callback saw the cycle that carried it.
    std::chrono::steady_clock::time_point arrival;
    // Where the sender put it on JACK's frame clock: the cycle's first
    // frame plus offset, its place in the cycle.
    std::uint32_t frame = 0;
    std::uint32_t offset = 0;

    // The bytes as a short message; an empty one (no status) when they are
    // not one.
    ShortMessage shortMessage() const
    {
        if (bytes.empty() || bytes.size() > 3 || ShortMessage::length(bytes[0]) != int(bytes.size()))
            return {};
        return ShortMessage::fromBytes(bytes[0], bytes.size() > 1 ? bytes[1] : 0, bytes.size() > 2 ? bytes[2] : 0);
    }
};
