/*
 * Decides when the size wanted and the size last asked of the server may come together. While the
 * two differ, a larger buffer is waiting: underrun() has asked for its offset, and played() asks
 * for the buffer once that offset is in force.
 */
#include "midi/synth/BufferPlan.h"

#include <cmath>

BufferPlan::BufferPlan(const AdaptiveBuffer &buffer, double sampleRate, double marginSeconds, int patience)
    : wanted_(buffer), applied_(buffer.size()), sampleRate_(sampleRate), marginNs_(std::llround(marginSeconds * 1e9)),
      patience_(patience)
{
}

std::int64_t BufferPlan::offsetNs(const AdaptiveBuffer::Size &size) const
{
    return std::llround(size.frames / sampleRate_ * 1e9) + marginNs_;
}

BufferPlan::Step BufferPlan::underrun()
{
    if (wanted_.size() == applied_) {
        waiting_ = 0;
        if (wanted_.underrun())
            return {.ask = {}, .offsetNs = offsetNs(wanted_.size())};
        return {};
    }
    // Equality sends the urgent step once: with a patience of 3, the third underrun of the wait
    // gets it and the fourth gets nothing.
    if (++waiting_ == patience_)
        return {.ask = {}, .offsetNs = offsetNs(wanted_.size()), .urgent = true};
    return {};
}

BufferPlan::Step BufferPlan::played(long frames, std::int64_t latencyNs, std::int64_t inForceNs)
{
    Step step;
    if (wanted_.played(frames)) {
        if (wanted_.size() == applied_)
            step.offsetNs = offsetNs(applied_); // the larger one that waited is not needed
        else
            step.ask = applied_ = wanted_.size();
    } else if (wanted_.size() != applied_ && inForceNs == offsetNs(wanted_.size())) {
        step.ask = applied_ = wanted_.size();
    }
    const std::int64_t shorter = offsetNs(applied_);
    // The longer offset stays until latency plus margin fits the shorter one; sooner, a note could
    // be placed before it can be played.
    if (inForceNs > shorter && latencyNs + marginNs_ <= shorter)
        step.offsetNs = shorter;
    return step;
}

BufferPlan::Step BufferPlan::emptied()
{
    Step step;
    if (wanted_.size() != applied_)
        step.ask = applied_ = wanted_.size();
    step.offsetNs = offsetNs(applied_);
    return step;
}
