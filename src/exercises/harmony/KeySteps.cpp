/*
 * Holds the step patterns of the two modes, one column each, and hands them out singly or as a
 * scale.
 */
#include "exercises/harmony/KeySteps.h"

#include <stdexcept>
#include <string>

namespace {

// clang-format off
constexpr std::array<std::int16_t, KeySteps::stepCount> majorSteps{2, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2};
// The first seven steps add up to 12, and the last four start the pattern again.
constexpr std::array<std::int16_t, KeySteps::stepCount> minorSteps{2, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2};
// clang-format on

std::size_t column(KeyMode mode) { return mode == KeyMode::Major ? 0 : 1; }

} // namespace

void KeySteps::FillKeySteps()
{
    columns_[column(KeyMode::Major)] = majorSteps;
    columns_[column(KeyMode::Minor)] = minorSteps;
}

int KeySteps::step(KeyMode mode, int j) const
{
    if (j < 1 || j > stepCount)
        throw std::out_of_range("no key step " + std::to_string(j));
    return columns_[column(mode)][static_cast<std::size_t>(j - 1)];
}

std::vector<int> KeySteps::scaleSteps(KeyMode mode) const
{
    const auto &steps = columns_[column(mode)];
    // Leaves out the last step: ten steps give eleven notes, and the fifth of VII is the eleventh.
    return std::vector<int>(steps.begin(), steps.end() - 1);
}
