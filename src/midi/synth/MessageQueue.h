#pragma once

#include "midi/message/SingleProducerQueue.h"

#include <cstdint>

// A packed MIDI message and the moment it was sent, in nanoseconds of the
// monotonic clock (std::chrono::steady_clock).
struct TimedMessage {
    std::uint32_t packed = 0;
    std::int64_t sentNs = 0;
};

// MIDI messages from the GUI thread to the audio thread, without a
// lock: the audio thread alone plays them, so a GUI thread preempted in the
// middle of a call can never hold up the audio (FluidSynth's own API lock has
// no priority inheritance). The one exception is the engine loading an
// instrument's samples on a channel no message reaches, once per program
// change, which the program sends after opening, while nothing plays. Room
// for more than a chord sequence can send within one audio block.
class MessageQueue : public SingleProducerQueue<TimedMessage, 4096> {};
