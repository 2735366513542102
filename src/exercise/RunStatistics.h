#pragma once

#include <map>
#include <optional>
#include <vector>

// What the verdicts of one run say about each entry of a window's catalogue
// (a note name, an interval, a chord type, a scale, a degree): how often it
// was asked, how often it was given as the answer, how often rightly, how
// long the answers took, and what it was taken for. Entries are the
// catalogue's indexes (the answer buttons' numbers). Kept for the run only.
class RunStatistics {
public:
    // One judged answer: the entry asked and the entry answered; right when
    // they are the same.
    struct Answer {
        int asked;
        int answered;
        bool operator==(const Answer &) const = default;
    };

    // Counts the answers of one verdict (several for a group of notes, one
    // per position), all of them given seconds after the question's playback
    // ended.
    void record(const std::vector<Answer> &answers, double seconds);
    void clear();
    bool isEmpty() const { return entries_.empty(); }

    int asked(int entry) const;
    int answered(int entry) const;
    int right(int entry) const;
    // How often entry asked was answered as entry answered.
    int confusions(int asked, int answered) const;
    // The share of right answers in percent, rounded down as the score
    // panel's percentage; none for an entry never asked.
    std::optional<int> percentage(int entry) const;
    // The median answer time in seconds; none for an entry never asked.
    std::optional<double> medianSeconds(int entry) const;

    // The entries asked at least once, in catalogue order.
    std::vector<int> askedEntries() const;
    // The same, the lowest share of right answers first; among equal shares
    // the one asked more often first, then catalogue order.
    std::vector<int> weakestFirst() const;
    // The entries asked or answered at least once, in catalogue order: the
    // columns of the confusion grid.
    std::vector<int> seenEntries() const;

private:
    struct Entry {
        int asked = 0;
        int right = 0;
        std::vector<double> seconds;
        std::map<int, int> answeredAs;
    };

    std::map<int, Entry> entries_;
    std::map<int, int> answered_;
};
