#pragma once

#include "exercise/RunStatistics.h"

#include <array>
#include <vector>

// The piano keys the user enters for a group of notes, one key per note in
// the order the notes were played.
class AnswerGroup {
public:
    static constexpr int maxNotes = 10;

    // Enters the next key (a pitch class). True when it completes a group of
    // notecount keys: the keys stay readable and the next key starts a new
    // group. A question of no notes is complete with every key.
    bool enter(int key, int notecount);
    // Drops the keys of an unfinished group.
    void clear() { answerpos = 0; }

    // Right when, for every note of the question, the key at its position
    // names its pitch class: order matters, the octave does not. A note not
    // drawn yet cannot have been named.
    bool matches(const std::vector<int> &questnotes, int notecount) const;
    // The group position by position, for the statistics: the pitch class
    // asked and the key entered for every note drawn.
    std::vector<RunStatistics::Answer> positions(const std::vector<int> &questnotes, int notecount) const;

    // The keys of the group, positions from 0.
    std::array<int, maxNotes> answerkeys {};
    // How many keys of the current group have been entered.
    int answerpos = 0;
};
