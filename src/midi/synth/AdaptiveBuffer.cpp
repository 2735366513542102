/*
 * Builds a ladder of buffer sizes once, then moves along it one step at a time: underrun() goes
 * up, played() goes down, and both use the same count of frames played since the last underrun or
 * step down.
 */
#include "midi/synth/AdaptiveBuffer.h"

#include <algorithm>

AdaptiveBuffer::AdaptiveBuffer(Size initial, int maxFrames, long calmFrames, long closeFrames)
    : steps_ {initial}, calmFrames_(calmFrames), closeFrames_(closeFrames)
{
    // A quarter more each step, with requests of a third of it, so that the
    // server asks three times per buffer.
    while (steps_.back().frames < maxFrames) {
        const int last = steps_.back().frames;
        // From 512 frames the step is 128 and the next size 640; a third of that, 213, rounds to
        // requests of 256.
        const int step = std::max(granule, (last / 4 + granule - 1) / granule * granule);
        const int frames = std::min(maxFrames, (last + step + granule - 1) / granule * granule);
        steps_.push_back({frames, std::max(granule, (frames / 3 + granule / 2) / granule * granule)});
    }
}

bool AdaptiveBuffer::underrun()
{
    const bool close = recent_ && calm_ <= closeFrames_;
    calm_ = 0;
    // A close pair is used up, so growing again takes two more underruns.
    recent_ = !close;
    if (!close || step_ + 1 >= steps_.size())
        return false;
    ++step_;
    return true;
}

bool AdaptiveBuffer::played(long frames)
{
    calm_ += frames;
    if (calm_ > closeFrames_)
        recent_ = false;
    if (calm_ < calmFrames_ || step_ == 0)
        return false;
    calm_ = 0;
    --step_;
    return true;
}
