#include "midi/voice/LowPass.h"

#include <cmath>
#include <numbers>

LowPass::LowPass(double cutoffHz, double sampleRate)
{
    // The two pole pairs of a 4th-order Butterworth: Q = 1 / (2 cos θ) for
    // θ = π/8 and 3π/8.
    constexpr std::array<double, 2> qs {0.54119610, 1.30656296};
    const double w0 = 2 * std::numbers::pi * cutoffHz / sampleRate;
    const double cosW0 = std::cos(w0);
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        const double alpha = std::sin(w0) / (2 * qs[i]);
        const double a0 = 1 + alpha;
        Biquad &stage = stages_[i];
        stage.b0 = (1 - cosW0) / 2 / a0;
        stage.b1 = (1 - cosW0) / a0;
        stage.b2 = stage.b0;
        stage.a1 = -2 * cosW0 / a0;
        stage.a2 = (1 - alpha) / a0;
    }
}

double LowPass::Biquad::process(double x)
{
    // Transposed direct form II: the state stays small, without the
    // round-off of the direct forms at a low cutoff.
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

float LowPass::process(float sample)
{
    double y = sample;
    for (Biquad &stage : stages_)
        y = stage.process(y);
    return static_cast<float>(y);
}

void LowPass::reset()
{
    for (Biquad &stage : stages_)
        stage.z1 = stage.z2 = 0;
}
