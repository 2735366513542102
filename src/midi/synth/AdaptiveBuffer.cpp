#include "midi/synth/AdaptiveBuffer.h"

#include <algorithm>

AdaptiveBuffer::AdaptiveBuffer(Size initial, int maxFrames, long calmFrames) : steps_ {initial}, calmFrames_(calmFrames)
{
    // Half as much again each step, with requests of a third of it, so that
    // the server asks three times per buffer.
    while (steps_.back().frames < maxFrames) {
        const int frames = std::min(maxFrames, (steps_.back().frames * 3 / 2 + granule - 1) / granule * granule);
        steps_.push_back({frames, std::max(granule, (frames / 3 + granule / 2) / granule * granule)});
    }
}

bool AdaptiveBuffer::underrun()
{
    calm_ = 0;
    if (step_ + 1 >= steps_.size())
        return false;
    ++step_;
    return true;
}

bool AdaptiveBuffer::played(long frames)
{
    calm_ += frames;
    if (calm_ < calmFrames_ || step_ == 0)
        return false;
    calm_ = 0;
    --step_;
    return true;
}
