#pragma once

#include "midi/message/ShortMessage.h"
#include "midi/message/SingleProducerQueue.h"

#include <cstddef>
#include <cstdint>

// One message as it arrived from a keyboard, with the moment it arrived in
// nanoseconds of the monotonic clock (std::chrono::steady_clock).
struct InputEvent {
    ShortMessage message;
    std::int64_t arrivalNs = 0;
    // The port it came from, in its back-end's terms (see JackMidiIn and
    // AlsaMidiIn); 0 where the back-end could not tell.
    std::uintptr_t source = 0;
};

// Messages from a MIDI back-end's real-time thread to the GUI thread. Room
// for seconds of the densest stream a keyboard can send, so a GUI thread that
// is busy for a moment loses nothing.
class InputQueue : public SingleProducerQueue<InputEvent, std::size_t(1) << 15> {};
