#pragma once

#include <chrono>
#include <optional>

// The beat of one playback's sequence of notes (note-on, wait, note-on,
// wait...). Even a sleep wakes some tens of microseconds late (and a busy
// machine can add milliseconds), so each wait, timed from its own start,
// would begin that much after the deadline of the one before, and a 13-note
// scale would end behind its time. A wait that follows the end of the last
// one directly, with no more than a note-on between, therefore counts from
// that wait's deadline: the notes keep to the beat, and one late note does
// not delay the rest. A wait that ended far too late (the machine stalled)
// is not caught up with, which would crowd the next notes.
//
// The playback that owns the sequence owns its beat, so waits of other
// playbacks, and waits of no playback, neither follow it nor move it.
class Beat {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto followsDirectly = std::chrono::milliseconds(2);
    static constexpr auto catchUpAtMost = std::chrono::milliseconds(10);

    // The deadline of a wait of the given length that starts at now.
    Clock::time_point deadline(Clock::time_point now, Clock::duration length) const;
    // The wait with that deadline reached it, and ended at ended.
    void reached(Clock::time_point deadline, Clock::time_point ended);
    // The wait was cut short: the next one counts from its own start.
    void broken();

private:
    struct Wait {
        Clock::time_point deadline;
        Clock::time_point ended;
    };
    std::optional<Wait> last_;
};
