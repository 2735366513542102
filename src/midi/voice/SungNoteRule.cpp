/*
 * Turns a stream of pitch readings into the starts and ends of sung notes. take() keeps the latest
 * readings in a ring, judge() weighs their median against the held note, and follow() times the
 * steady stretch that may become the next one. A call returns one event at most, and a held note's
 * off comes before the next note's on. Event times lie in the past, since a note is recognised
 * only after it has lasted long enough.
 */
#include "midi/voice/SungNoteRule.h"

#include <algorithm>
#include <cmath>

std::optional<SungNote> SungNoteRule::take(bool voiced, double pitch, std::int64_t timeNs)
{
    recent_[next_] = {voiced, pitch, timeNs};
    next_ = (next_ + 1) % recent_.size();
    count_ = std::min(count_ + 1, smoothing);
    if (count_ < smoothing)
        return std::nullopt;
    return judge(smoothed());
}

std::optional<SungNote> SungNoteRule::finish()
{
    candidate_.reset();
    if (!held_)
        return std::nullopt;
    const SungNote off {false, *held_, lapseSinceNs_.value_or(lastNs_)};
    held_.reset();
    lapseSinceNs_.reset();
    return off;
}

// Voiced when most of the readings are; then the median of the voiced ones.
SungNoteRule::Reading SungNoteRule::smoothed() const
{
    std::array<double, smoothing> pitches {};
    std::size_t voiced = 0;
    for (const Reading &reading : recent_) {
        if (reading.voiced)
            pitches[voiced++] = reading.pitch;
    }
    // next_ points at the oldest reading by now, so two slots further on is the middle one in
    // time: with next_ at 1, slot 3.
    const Reading &middle = recent_[(next_ + smoothing / 2) % recent_.size()];
    if (voiced <= smoothing / 2)
        return {false, 0, middle.timeNs};
    const auto median = pitches.begin() + static_cast<std::ptrdiff_t>(voiced / 2);
    std::nth_element(pitches.begin(), median, pitches.begin() + static_cast<std::ptrdiff_t>(voiced));
    return {true, *median, middle.timeNs};
}

std::optional<SungNote> SungNoteRule::judge(const Reading &reading)
{
    lastNs_ = reading.timeNs;
    if (!held_)
        return follow(reading);
    // At a tolerance of 50 the band is 0.75 semitones: with 60 held, 60.7 stays in the note and
    // 60.8 begins a lapse.
    const double band = (toleranceCents_ + marginCents) / 100.0;
    if (reading.voiced && std::abs(reading.pitch - *held_) <= band) {
        lapseSinceNs_.reset();
        candidate_.reset();
        return std::nullopt;
    }
    if (!lapseSinceNs_)
        lapseSinceNs_ = reading.timeNs;
    // A note sung next is timed from its own start, inside the lapse; it
    // needs longer than the grace, so the held note has ended by then.
    follow(reading);
    if (reading.timeNs - *lapseSinceNs_ < graceNs)
        return std::nullopt;
    // candidate_ is kept here: a lapse from 0 ms with a new pitch steady from 20 ms gives an off
    // stamped 0 and later, from 170 ms, an on stamped 20.
    const SungNote off {false, *held_, *lapseSinceNs_};
    held_.reset();
    lapseSinceNs_.reset();
    return off;
}

std::optional<SungNote> SungNoteRule::follow(const Reading &reading)
{
    const double tolerance = toleranceCents_ / 100.0;
    const int nearest = static_cast<int>(std::lround(reading.pitch));
    if (!reading.voiced || std::abs(reading.pitch - nearest) > tolerance) {
        candidate_.reset();
        return std::nullopt;
    }
    if (candidate_ != nearest) {
        candidate_ = nearest;
        candidateSinceNs_ = reading.timeNs;
    }
    if (held_ || reading.timeNs - candidateSinceNs_ < holdNs)
        return std::nullopt;
    held_ = nearest;
    candidate_.reset();
    return SungNote {true, nearest, candidateSinceNs_};
}
