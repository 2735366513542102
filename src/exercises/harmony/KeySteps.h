#pragma once

#include <array>
#include <cstdint>
#include <vector>

enum class KeyMode { Major, Minor };

// The scales of the two modes a key can have, as the steps in semitones from
// one scale note to the next, upward from the tonic: eleven steps, which
// make one and a half octaves. Every step is 0 until FillKeySteps() has run.
class KeySteps {
public:
    static constexpr int stepCount = 11;

    // Writes the major and the (natural) minor scale.
    void FillKeySteps();

    // Step j, 1..stepCount, of the mode's scale.
    int step(KeyMode mode, int j) const;
    // The steps a question is built from: 1..stepCount - 1, which lead from
    // the tonic to the top note a degree chord can reach.
    std::vector<int> scaleSteps(KeyMode mode) const;

private:
    std::array<std::array<std::int16_t, stepCount>, 2> columns_ {};
};
