#pragma once

#include "exercise/RandomSource.h"

#include <vector>

// Hands out the given values of r in order, starting again at the first
// after the last.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> script = {0.0});

    double next() override;
    void setScript(std::vector<double> script);
    // The r that draws entry k (from 0) of a list of n: the middle of its
    // share.
    static double picking(int k, int n) { return (k + 0.5) / n; }

    int draws = 0;

private:
    std::vector<double> script_;
    std::size_t position_ = 0;
};
