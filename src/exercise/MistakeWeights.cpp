/*
 * Turns judged answers into a draw that leans towards mistakes. record() keeps the miss counts,
 * weight() sums them afresh on every call, and draw() walks the running sums.
 */
#include "exercise/MistakeWeights.h"

#include "exercise/RandomSource.h"
#include "exercise/Selection.h"

void MistakeWeights::record(int asked, int answered)
{
    if (asked != answered) {
        ++misses_[asked][answered];
        run_[asked] = 0;
        return;
    }
    // The run also grows for entries without misses. Forgiving erases only what was asked here;
    // misses where this entry was the wrong answer to another stay.
    if (++run_[asked] >= forgivingRun) {
        misses_.erase(asked);
        run_[asked] = 0;
    }
}

void MistakeWeights::clear()
{
    misses_.clear();
    run_.clear();
}

double MistakeWeights::weight(int entry) const
{
    double weight = normalWeight;
    for (const auto &[asked, answers] : misses_)
        for (const auto &[answered, count] : answers) {
            if (asked == entry)
                weight += askedWeight * count;
            if (answered == entry)
                weight += takenForWeight * count;
        }
    return weight;
}

int MistakeWeights::draw(const Selection &selection, RandomSource &random) const
{
    const std::vector<int> &entries = selection.indexes();
    double total = 0;
    for (int entry : entries)
        total += weight(entry);
    // With weights 1 and 3 and r = 0.5 the target is 2: the sum 1 does not exceed it, 4 does, so
    // the second entry is drawn.
    const double target = random.next() * total;
    double sum = 0;
    for (int entry : entries) {
        sum += weight(entry);
        if (target < sum)
            return entry;
    }
    // Covers a target that rounding has brought up to the total.
    return entries.back();
}
