#pragma once

#include <array>
#include <cstdint>
#include <optional>

// A sung note begun or ended, at the time it did so in the signal.
struct SungNote {
    bool on = false;
    int note = 0; // MIDI note number
    std::int64_t timeNs = 0;
};

// When a tracked pitch is a sung note: held steady for holdNs within the
// tolerance of one semitone, it is that note from the start of the steady
// stretch; silence, another note or a pitch the tracker loses for longer
// than graceNs ends it, at the start of the lapse. Before the rule, a median
// over a few readings takes out a single odd one (an unvoiced hop, or the
// tracker's jump of an octave), which would otherwise begin a wrong note;
// the grace covers the longer lapses of a held note (a choir's beating
// voices, a run of octave errors). Plain logic, with the readings' times
// handed in.
class SungNoteRule {
public:
    static constexpr std::int64_t holdNs = 150'000'000;
    static constexpr std::int64_t graceNs = 80'000'000;
    // Readings in the median, the middle one's time standing for them: two
    // odd ones in a row are taken out.
    static constexpr int smoothing = 5;
    // How far a held note's pitch may stray beyond the tolerance before it
    // counts as another note: a vibrato of ±30 cents about a note sung a
    // little off stays one note.
    static constexpr double marginCents = 25;

    // 25 or 50 cents about the note's own pitch (50: any pitch nearest it).
    void setToleranceCents(int cents) { toleranceCents_ = cents; }
    int toleranceCents() const { return toleranceCents_; }

    // One reading, in time order: pitch is a MIDI note number with its
    // fraction, read only when voiced.
    std::optional<SungNote> take(bool voiced, double pitch, std::int64_t timeNs);
    // The signal ends (the microphone is let go): a note held ends at the
    // last reading's time.
    std::optional<SungNote> finish();
    std::optional<int> held() const { return held_; }

private:
    struct Reading {
        bool voiced = false;
        double pitch = 0;
        std::int64_t timeNs = 0;
    };
    Reading smoothed() const;
    std::optional<SungNote> judge(const Reading &reading);
    // The steady stretch a new note needs; the note once it is long enough.
    std::optional<SungNote> follow(const Reading &reading);

    int toleranceCents_ = 50;
    std::array<Reading, smoothing> recent_ {};
    int count_ = 0; // readings so far, up to smoothing
    std::size_t next_ = 0; // where the next reading goes in recent_
    std::optional<int> candidate_; // the note of the steady stretch, not yet held long enough
    std::int64_t candidateSinceNs_ = 0;
    std::optional<int> held_;
    std::optional<std::int64_t> lapseSinceNs_; // the held note's pitch is lost
    std::int64_t lastNs_ = 0;
};
