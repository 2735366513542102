#pragma once

#include "exercise/RandomSource.h"

#include <cstdint>
#include <random>

// The program's one random generator, seeded once from the system's entropy
// source. Seeding once keeps successive draws independent: draws made one
// right after the other (an octave and then a note) take any combination.
class SystemRandom : public RandomSource {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed);

    double next() override;

private:
    std::mt19937_64 engine_;
};
