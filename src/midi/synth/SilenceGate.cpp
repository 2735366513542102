#include "midi/synth/SilenceGate.h"

#include <cmath>

SilenceGate::SilenceGate(long holdFrames) : holdFrames_(holdFrames), silentFrames_(holdFrames) {}

void SilenceGate::update(int activeVoices, float peak, int frames)
{
    if (activeVoices > 0 || peak >= threshold)
        silentFrames_ = 0;
    else if (silentFrames_ < holdFrames_)
        silentFrames_ += frames;
}

float SilenceGate::peakOf(const float *samples, std::size_t count)
{
    float peak = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
        peak = std::fmax(peak, std::fabs(samples[i]));
    return peak;
}
