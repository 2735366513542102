#include "midi/synth/SynthRenderer.h"

#include "midi/message/ShortMessage.h"
#include "midi/synth/SynthMessages.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

std::uint64_t nextBlock(std::uint64_t frame)
{
    const auto block = static_cast<std::uint64_t>(SynthRenderer::blockFrames);
    return (frame + block - 1) / block * block;
}

} // namespace

SynthRenderer::SynthRenderer(fluid_synth_t *synth) : synth_(synth) {}

std::int64_t SynthRenderer::nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool SynthRenderer::post(std::uint32_t packed, std::int64_t sentNs)
{
    if (!queue_.push(TimedMessage {packed, sentNs}))
        return false;
    ++posted_;
    idle_.store(false);
    return true;
}

void SynthRenderer::start(double sampleRate, double idleSeconds, std::int64_t offsetNs)
{
    rate_ = sampleRate;
    gate_.emplace(static_cast<long>(idleSeconds * sampleRate));
    setOffset(offsetNs);
}

// Asks nothing of FluidSynth, whose lock the sending thread may hold while it
// reads an instrument: a paused output waits for no one. The gate is idle
// only after a stretch of silence with no message applied, and only a
// message starts a voice.
bool SynthRenderer::silent() const
{
    if ((gate_ && !gate_->idle()) || pending_)
        return false;
    // Said before the queue is looked at: a message posted meanwhile is
    // either seen below, or clears it after this.
    idle_.store(true);
    if (!queue_.empty()) {
        idle_.store(false);
        return false;
    }
    return true;
}

bool SynthRenderer::nextMessage()
{
    if (pending_)
        return true;
    TimedMessage message;
    if (!queue_.pop(message))
        return false;
    pending_ = message;
    return true;
}

void SynthRenderer::applyPending()
{
    SynthMessages::apply(synth_, pending_->packed);
    pending_.reset();
    if (gate_)
        gate_->reset();
    handled_.fetch_add(1, std::memory_order_release);
}

void SynthRenderer::write(Buffer out, int from, int to)
{
    if (to <= from)
        return;
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(from) * out.step;
    fluid_synth_write_float(synth_, to - from, out.left + at, 0, out.step, out.right + at, 0, out.step);
    rendered_ += static_cast<std::uint64_t>(to - from);
}

void SynthRenderer::noteMargin(std::int64_t marginNs)
{
    if (marginNs < tightest_.load(std::memory_order_relaxed))
        tightest_.store(marginNs, std::memory_order_relaxed);
}

// Never below none: a sequence that started before the synthesizer first
// opened (and so was not counted) may end after it did.
void SynthRenderer::sequenceEnds()
{
    int playing = sequences_.load();
    while (playing > 0 && !sequences_.compare_exchange_weak(playing, playing - 1))
        continue;
}

// No message waits, and no sequence plays (or the change cannot wait for
// its end): a note sent later starts a new time line, whatever still rings
// (a key that is never let go, on an instrument that dies away, does not
// hold the change off). The sequences are read first: once the last one has
// ended, its last message is in the queue or already applied.
bool SynthRenderer::mayChangeOffset() const
{
    const bool between = sequences_.load() == 0;
    return (between || urgent_) && !pending_ && queue_.empty();
}

void SynthRenderer::render(Buffer out, int frames, std::int64_t firstFrameHeardNs)
{
    if (requested_ && mayChangeOffset()) {
        setOffset(*requested_);
        requested_.reset();
    }
    const std::uint64_t first = rendered_;
    const std::int64_t offset = offsetNs();
    const double framesPerNs = rate_ / 1e9;
    int done = 0;
    while (nextMessage()) {
        // Frames from the first of this block to the message's due frame.
        const double due = static_cast<double>(pending_->sentNs + offset - firstFrameHeardNs) * framesPerNs;
        const double dueFrame = static_cast<double>(first) + due;
        const std::uint64_t earliest = nextBlock(rendered_);
        const double nearest = std::round(dueFrame / blockFrames) * blockFrames;
        std::uint64_t at = earliest;
        if (nearest > static_cast<double>(earliest))
            at = static_cast<std::uint64_t>(nearest);
        if (at >= first + static_cast<std::uint64_t>(frames))
            break; // due in a later block
        const double marginFrames = dueFrame - static_cast<double>(earliest);
        noteMargin(static_cast<std::int64_t>(marginFrames / framesPerNs));
        if (static_cast<double>(at) - dueFrame > blockFrames / 2.0) {
            late_.fetch_add(1, std::memory_order_relaxed);
            if (ShortMessage(pending_->packed).isNoteOn())
                lateNotes_.fetch_add(1, std::memory_order_relaxed);
        }
        const int frame = static_cast<int>(at - first);
        write(out, done, frame);
        done = frame;
        applyPending();
    }
    write(out, done, frames);
    const float peak
        = std::max(SilenceGate::peakOf(out.left, frames, out.step), SilenceGate::peakOf(out.right, frames, out.step));
    if (gate_)
        gate_->update(peak, frames);
}

void SynthRenderer::renderNow(Buffer out, int frames)
{
    while (nextMessage())
        applyPending();
    write(out, 0, frames);
}

void SynthRenderer::reset()
{
    TimedMessage dropped;
    while (queue_.pop(dropped))
        continue;
    pending_.reset();
    handled_.store(posted_, std::memory_order_release);
    idle_.store(true);
    // FluidSynth stops voices at its next block; until then a voice cut by
    // the caller would lend its state to the next note started on it (the
    // note would begin with a step). One block more carries that out.
    const int behind = static_cast<int>(nextBlock(rendered_) - rendered_) + blockFrames;
    std::vector<float> discarded(2 * static_cast<std::size_t>(behind));
    write(Buffer::interleaved(discarded.data()), 0, behind);
}
