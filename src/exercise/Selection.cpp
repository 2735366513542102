/*
 * Gathers the ticked indexes and draws one of them: ticks {false, true, true} with offset 1 give 2
 * and 3.
 */
#include "exercise/Selection.h"

#include "exercise/RandomSource.h"

Selection::Selection(const std::vector<bool> &ticked, int offset)
{
    for (std::size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i])
            indexes_.push_back(static_cast<int>(i) + offset);
}

int Selection::draw(RandomSource &random) const
{
    const int entry = random.entry(static_cast<int>(indexes_.size()));
    // entry counts from 1, the vector from 0.
    return indexes_[static_cast<std::size_t>(entry - 1)];
}
