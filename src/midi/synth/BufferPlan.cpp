#include "midi/synth/BufferPlan.h"

#include <algorithm>
#include <cmath>

namespace {

std::int64_t capNs() { return std::llround(BufferPlan::capSeconds * 1e9); }

} // namespace

BufferPlan::BufferPlan(const AdaptiveBuffer &buffer, double sampleRate, double marginSeconds, int patience)
    : wanted_(buffer), applied_(buffer.size()), sampleRate_(sampleRate), marginNs_(std::llround(marginSeconds * 1e9)),
      patience_(patience), target_(offsetNs(applied_))
{
}

std::int64_t BufferPlan::offsetNs(const AdaptiveBuffer::Size &size) const
{
    return std::llround(size.frames / sampleRate_ * 1e9) + marginNs_;
}

// A size's offset, with what the server has been seen to add to (or take
// from) what it was asked for.
std::int64_t BufferPlan::expectedNs(const AdaptiveBuffer::Size &size) const
{
    return std::clamp(offsetNs(size) + excessNs_, marginNs_, capNs());
}

std::int64_t BufferPlan::settle(std::int64_t offsetNs)
{
    target_ = std::clamp(offsetNs, marginNs_, capNs());
    excessNs_ = target_ - this->offsetNs(applied_);
    return target_;
}

void BufferPlan::forgetReadings()
{
    late_ = 0;
    leastLateNs_ = INT64_MAX;
    sinceLate_ = 0;
    spellFrames_ = 0;
    spellMostNs_ = 0;
}

BufferPlan::Step BufferPlan::granted(std::int64_t latencyNs)
{
    forgetReadings();
    // What an earlier stream showed of the server still holds: a note late
    // is worse than one a little later than it might be, and the spells
    // bring the offset down where the server now allows it.
    return {.ask = {}, .offsetNs = settle(std::max(latencyNs + marginNs_, expectedNs(applied_)))};
}

// The lead just after a dropout tells nothing of the server's buffer.
BufferPlan::Step BufferPlan::underrun()
{
    forgetReadings();
    if (wanted_.size() == applied_) {
        waiting_ = 0;
        if (!wanted_.underrun())
            return {};
        growTo_ = std::max(expectedNs(wanted_.size()), target_);
        return {.ask = {}, .offsetNs = growTo_};
    }
    if (++waiting_ == patience_)
        return {.ask = {}, .offsetNs = growTo_, .urgent = true};
    return {};
}

BufferPlan::Step BufferPlan::played(long frames, std::int64_t latencyNs, std::int64_t inForceNs)
{
    Step step;
    if (wanted_.played(frames)) {
        if (wanted_.size() == applied_)
            step.offsetNs = target_; // the larger one that waited is not needed
        else
            step.ask = applied_ = wanted_.size();
        forgetReadings();
        return step;
    }
    if (wanted_.size() != applied_) {
        if (inForceNs < growTo_)
            return step; // the readings wait with the larger buffer
        step.ask = applied_ = wanted_.size();
        settle(growTo_);
        forgetReadings();
    }
    step.offsetNs = follow(frames, latencyNs + marginNs_, inForceNs);
    return step;
}

std::optional<std::int64_t> BufferPlan::follow(long frames, std::int64_t needNs, std::int64_t inForceNs)
{
    sinceLate_ += frames;
    if (sinceLate_ > std::lround(lateWindowSeconds * sampleRate_)) {
        late_ = 0;
        leastLateNs_ = INT64_MAX;
    }
    if (needNs > inForceNs) {
        sinceLate_ = 0;
        leastLateNs_ = std::min(leastLateNs_, needNs);
        if (++late_ >= agreement) {
            const std::int64_t longer = leastLateNs_;
            forgetReadings();
            return settle(longer);
        }
    }
    spellMostNs_ = std::max(spellMostNs_, needNs);
    spellFrames_ += frames;
    if (spellFrames_ < std::lround(spellSeconds * sampleRate_))
        return {};
    const std::int64_t most = spellMostNs_;
    spellFrames_ = 0;
    spellMostNs_ = 0;
    if (most + std::llround(hysteresisSeconds * 1e9) >= inForceNs)
        return {};
    return settle(most);
}

BufferPlan::Step BufferPlan::emptied()
{
    Step step;
    if (wanted_.size() != applied_)
        step.ask = applied_ = wanted_.size();
    forgetReadings();
    step.offsetNs = target_ = expectedNs(applied_);
    return step;
}
