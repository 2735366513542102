#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

// Groups the notes played on a MIDI keyboard into the answers an exercise
// expects: one note, two notes (together or one after the other), a chord,
// or a sequence. Time is handed in with every call (any monotonic origin),
// so the rules can be checked without a clock; the caller asks deadline()
// when to call expire().
//
// A group holds its note numbers in the order of their note-ons, doublings
// included, and never more than tooMany of them.
class NoteGrouper {
public:
    using Time = std::chrono::microseconds;
    using Group = std::vector<int>;

    enum class Rule {
        // Every note-on is a group of its own.
        Single,
        // Two notes or more: closed like a chord once there are two; a first
        // note alone waits for the second as long as a sequence would.
        Pair,
        // Notes whose note-ons fall within chordWindow of each other: closed
        // chordWindow after the last note-on, or when every key is up.
        Chord,
        // Notes one after the other, closed with the first note's octave
        // (above or below it) or sequencePause after the last note-on.
        Sequence,
        // Two notes one after the other, as a voice sings them: closed on the
        // second note-on; a first note alone waits as long as a sequence
        // would.
        Succession,
    };

    // The rule a voice answers by where a keyboard answers by rule: one
    // voice sings no two notes together, so a pair is sung in turn and a
    // chord as an arpeggio.
    static constexpr Rule sungRule(Rule rule)
    {
        switch (rule) {
        case Rule::Pair: return Rule::Succession;
        case Rule::Chord: return Rule::Sequence;
        case Rule::Single:
        case Rule::Sequence:
        case Rule::Succession: break;
        }
        return rule;
    }

    static constexpr Time chordWindow = std::chrono::milliseconds(60);
    static constexpr Time sequencePause = std::chrono::seconds(2);
    // More notes than a pair of hands plays as one answer: ten fingers, each
    // on two neighbouring keys at most, and the longest scale up to its
    // octave is thirteen notes. What a sequencer or a flood of MIDI plays
    // into one group goes past it; such a group keeps its first tooMany
    // notes, takes no more, and closes as its rule says. It answers nothing.
    static constexpr std::size_t tooMany = 21;
    static bool answersNothing(const Group &group) { return group.size() >= tooMany; }

    explicit NoteGrouper(Rule rule) : rule_(rule) {}

    Rule rule() const { return rule_; }

    // Each returns the group it closed, if any. A note-on that comes after
    // the open group's deadline first closes that group.
    std::optional<Group> noteOn(int note, Time now);
    std::optional<Group> noteOff(int note, Time now);
    std::optional<Group> expire(Time now);
    // When the open group closes unless more is played; none without one.
    std::optional<Time> deadline() const;
    // A new question from now on: the open group answers nothing, nor do
    // notes played before now but handed in later, nor the rest of a chord
    // under way (keys down, and note-ons within chordWindow of the one
    // before), which no one plays in answer to a question that has only just
    // begun. Keys held stay held: a chord of the new question still closes
    // when they are up.
    void startOver(Time now);

private:
    bool allKeysUp() const;
    std::optional<Group> take();

    Rule rule_;
    Group notes_;
    // The last note-on of a group, none before the first.
    std::optional<Time> last_;
    // Note-ons before this belong to the question before.
    Time unheardUntil_ = Time::min();
    std::array<int, 128> held_ {};
};
