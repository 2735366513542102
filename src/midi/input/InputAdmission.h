#pragma once

#include "midi/message/ShortMessage.h"

#include <array>
#include <cstddef>

// Which messages a queue of input still takes as it fills, where they
// arrive: a stream denser than the GUI thread reads (a sequencer's flood)
// loses note-ons, never the note-off of a note it let in. Above the mark,
// capacity less one slot for every note and pedal that can sound, only the
// end of a note (or of a pedal) that sounds goes in. While above it nothing
// starts to sound, so the ends owed fit in the slots kept for them: a note
// that goes in always ends.
class InputAdmission {
public:
    static constexpr int channels = 16;
    static constexpr int notes = 128;
    static constexpr std::size_t reserve = std::size_t(channels) * notes + channels;

    // Whether message may join queued others in a queue of capacity; a
    // message let in counts as queued from then on.
    bool admit(ShortMessage message, std::size_t queued, std::size_t capacity);

private:
    std::array<bool, std::size_t(channels) * notes> sounding_ {};
    std::array<bool, channels> pedalDown_ {};
};
