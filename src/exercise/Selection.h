#pragma once

#include <vector>

class RandomSource;

// The entries a question can be drawn from: the indexes of the ticked boxes
// of one column, in ascending order (each plus an offset, for columns whose
// first box stands for something other than 0).
class Selection {
public:
    explicit Selection(const std::vector<bool> &ticked, int offset = 0);

    const std::vector<int> &indexes() const { return indexes_; }
    bool isEmpty() const { return indexes_.empty(); }

    // One entry, drawn as entry floor(r * n) + 1 of the n in the list, so
    // that every ticked box is equally likely. The selection must not be
    // empty.
    int draw(RandomSource &random) const;

private:
    std::vector<int> indexes_;
};
