#pragma once

#include <map>

class RandomSource;
class Selection;

// How much more often "Favour my mistakes" asks an entry, from this run's
// answers. Every entry weighs 1. Each wrong answer adds 2 to the weight of
// the entry asked and 1 to the weight of the entry it was taken for. Five
// right answers running to an entry forgive its wrong answers: it, and what
// it was taken for, lose what those answers added.
class MistakeWeights {
public:
    static constexpr double normalWeight = 1;
    static constexpr double askedWeight = 2;
    static constexpr double takenForWeight = 1;
    static constexpr int forgivingRun = 5;

    void record(int asked, int answered);
    void clear();

    double weight(int entry) const;

    // One of the selection's entries, each with the chance its weight
    // gives it, from one value r: the first entry whose running sum of
    // weights exceeds r times the total. The selection must not be empty.
    int draw(const Selection &selection, RandomSource &random) const;

private:
    // The wrong answers not forgiven yet: asked entry, entry answered, count.
    std::map<int, std::map<int, int>> misses_;
    // The right answers running to each entry since its last wrong one.
    std::map<int, int> run_;
};
