/*
 * Counts the frames rendered since the last block that reached the threshold.
 */
#include "midi/synth/SilenceGate.h"

#include <cmath>
#include <cstddef>

SilenceGate::SilenceGate(long holdFrames) : holdFrames_(holdFrames), silentFrames_(holdFrames) {}

void SilenceGate::update(float peak, int frames)
{
    // Counting stops at the hold: with 1000 held, blocks of 64 end at 1024 and stay there.
    if (peak >= threshold)
        silentFrames_ = 0;
    else if (silentFrames_ < holdFrames_)
        silentFrames_ += frames;
}

float SilenceGate::peakOf(const float *samples, int count, int step)
{
    float peak = 0.0f;
    for (int i = 0; i < count; ++i)
        peak = std::fmax(peak, std::fabs(samples[static_cast<std::ptrdiff_t>(i) * step]));
    return peak;
}
