#pragma once

#include <vector>

// The key a question is heard in, set before it: a cadence (I-IV-V7-I, or
// i-iv-V7-i in a minor key, each chord in root position over its bass) or a
// drone (the tonic and its fifth held low), and the rule of when it sounds.
// Plain logic: notes as MIDI note numbers, no sound.
namespace KeyContext {

enum class Kind { None, Cadence, Drone };
// Every question: before every question and every Repeat. KeyChanges: before
// the first question, then only where the key differs from the last one
// heard. RepeatOnly: before a Repeat, never before a New question.
enum class When { EveryQuestion, KeyChanges, RepeatOnly };

struct Key {
    int tonic = 0; // pitch class, 0 (C) .. 11 (B)
    bool minor = false;

    bool operator==(const Key &) const = default;
};

using Chord = std::vector<int>;

// The bass is kept between these two notes (E1 .. B2).
constexpr int lowestBass = 28;
constexpr int highestBass = 47;
// How far the cadence's highest note lies above its bass.
constexpr int cadenceSpan = 21;
// The beat of the context, in milliseconds: the length of one of the
// cadence's chords, and of the pause after the cadence or after the drone's
// entry, before the question. The user sets it; at start 700 ms (about 86
// beats a minute).
constexpr int slowestBeatMs = 1500;
constexpr int fastestBeatMs = 150;
constexpr int startBeatMs = 700;

// The tonic under a question whose lowest note is lowest: the highest bass
// in range that keeps the whole cadence below that note, or, where none
// does, the lowest.
int bass(const Key &key, int lowest);
// The cadence's four chords, the bass first in each.
std::vector<Chord> cadence(const Key &key, int lowest);
// The drone: the bass and the fifth above it.
std::vector<int> drone(const Key &key, int lowest);

// Whether the context sounds, asked once for each New and each Repeat, in
// their order; it keeps the key last heard.
class Rule {
public:
    enum class Event { New, Repeat };

    explicit Rule(When when = When::EveryQuestion) : when_(when) {}

    When when() const { return when_; }
    bool sounds(Event event, const Key &key);

private:
    When when_;
    bool heard_ = false;
    Key last_;
};

} // namespace KeyContext
