#include "exercise/SystemRandom.h"

#include <array>

namespace {

std::mt19937_64 seededFromSystem()
{
    std::random_device device;
    std::array<std::uint32_t, 8> words {};
    for (std::uint32_t &word : words)
        word = device();
    std::seed_seq seeds(words.begin(), words.end());
    return std::mt19937_64(seeds);
}

} // namespace

SystemRandom::SystemRandom() : engine_(seededFromSystem()) {}

SystemRandom::SystemRandom(std::uint64_t seed) : engine_(seed) {}

double SystemRandom::next()
{
    // The top 53 bits as a fraction: every double of the form k / 2^53, and
    // never 1.0 (std::generate_canonical may round up to 1.0).
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}
