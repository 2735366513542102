#pragma once

#include "midi/message/SingleProducerQueue.h"

#include <cstddef>
#include <cstdint>

// What the microphone's thread hands the GUI thread.
struct VoiceEvent {
    enum Kind : std::uint8_t {
        Heard, // a reading for the view: voiced, note, cents, level
        NoteOn, // a sung note began at timeNs: note
        NoteOff, // and ended
        Failed, // the source went away, or could not be listened to; the
                // capture's failure() says why
    };
    Kind kind = Heard;
    bool voiced = false;
    int note = -1; // nearest MIDI note; -1 for an unvoiced reading
    double cents = 0; // from that note, -50..+50
    double level = 0; // RMS, 0..1
    std::int64_t timeNs = 0; // monotonic clock (std::chrono::steady_clock)
};

// Room for two minutes of the view's readings, so that a GUI thread busy for a
// while loses no note.
class VoiceQueue : public SingleProducerQueue<VoiceEvent, std::size_t(1) << 12> {};
