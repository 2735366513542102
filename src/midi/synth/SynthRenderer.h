#pragma once

#include "midi/synth/MessageQueue.h"
#include "midi/synth/SilenceGate.h"

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <optional>

// The synthesizer's one render routine, called by every audio output with its
// own timing: it takes the messages sent meanwhile, applies each at the frame
// where its due time falls (send time plus a constant offset) so that every
// note is heard the same time after it was sent, and tells when the output
// may pause. Posting is lock-free from one thread; everything else runs on
// the thread that renders, or while no output runs.
//
// FluidSynth starts a message at the next block of its own (64 frames), so a
// message is placed at the block boundary nearest its frame: within half a
// block (0.67 ms at 48 kHz) of its due time.
class SynthRenderer {
public:
    // Where one block of stereo float audio goes: left[i * step], right[i * step].
    struct Buffer {
        float *left;
        float *right;
        int step;
        static Buffer interleaved(float *samples) { return {samples, samples + 1, 2}; }
    };

    explicit SynthRenderer(fluid_synth_t *synth);

    // From the sending thread. False when too many messages are waiting.
    bool post(std::uint32_t packed, std::int64_t sentNs);
    // Messages posted so far (from the sending thread), and of them those
    // applied, or dropped by reset(): message n has been handled once
    // handled() >= n.
    std::uint64_t posted() const { return posted_; }
    std::uint64_t handled() const { return handled_.load(std::memory_order_acquire); }

    // Before an output starts rendering.
    void start(double sampleRate, double idleSeconds, std::int64_t offsetNs);
    // Later messages are due this long after their send, from now on: only
    // while nothing plays (before the start, or with the output paused).
    // Replaces a requested offset not yet in force.
    void setOffset(std::int64_t offsetNs)
    {
        offsetNs_.store(offsetNs, std::memory_order_relaxed);
        requested_.reset();
    }
    // From the thread that renders: the output's latency is to change (its
    // buffer grows or shrinks). The new offset takes effect at the first
    // block that starts while nothing waits to be played and no sequence
    // plays (see sequenceStarts()), so that no gap between the notes of a
    // sequence moves; offsetNs() tells when.
    // insideSequence: the output keeps running dry, and each dropout cuts
    // sound, which is heard far more than one gap stretched by the change:
    // the first block with nothing waiting will do.
    void requestOffset(std::int64_t offsetNs, bool insideSequence = false)
    {
        requested_ = offsetNs;
        urgent_ = insideSequence;
    }
    std::int64_t offsetNs() const { return offsetNs_.load(std::memory_order_relaxed); }

    // From the sending thread, around a sequence whose notes keep their gaps
    // (a question, a candidate): before its first message and after its last.
    // Sequences may nest. Between them a change of offset moves only the time
    // from a message's send to its sound, which no one hears as long as
    // nothing waits, even while notes ring on.
    void sequenceStarts() { sequences_.fetch_add(1); }
    void sequenceEnds();
    bool inSequence() const { return sequences_.load() > 0; }

    // Nothing sounds and nothing waits to be played: the output may pause.
    bool silent() const;
    // From the sending thread: the output found nothing to play when it last
    // looked, and nothing was posted since; until the next post it does not
    // call the synthesizer.
    bool idle() const { return idle_.load(); }
    // Renders frames whose first will be heard at firstFrameHeardNs.
    void render(Buffer out, int frames, std::int64_t firstFrameHeardNs);
    // Renders frames with every waiting message applied at the start, whatever
    // its send time (rendering without an audio output).
    void renderNow(Buffer out, int frames);

    // No output renders and every voice was just cut: forget the messages
    // not played yet, let FluidSynth finish the cut, and bring its blocks
    // back in step with ours (it renders ahead to the end of its block), so
    // that a message sent next starts exactly at its frame.
    void reset();

    // Messages whose frame had already been rendered when they arrived;
    // they played at the earliest frame instead.
    long lateMessages() const { return late_.load(std::memory_order_relaxed); }
    // Of them the notes (note-ons), the ones a listener hears late.
    long lateNotes() const { return lateNotes_.load(std::memory_order_relaxed); }
    // The least time between the earliest frame a message could still be
    // placed at and its due frame, over every message so far; below zero
    // for a late one.
    std::int64_t tightestMarginNs() const { return tightest_.load(std::memory_order_relaxed); }

    static std::int64_t nowNs();

    // FluidSynth's own block.
    static constexpr int blockFrames = 64;

private:
    void write(Buffer out, int from, int to);
    void noteMargin(std::int64_t marginNs);
    bool mayChangeOffset() const;
    bool nextMessage();
    void applyPending();

    fluid_synth_t *synth_;
    MessageQueue queue_;
    std::optional<TimedMessage> pending_; // taken from the queue, not due yet
    double rate_ = 48000.0;
    std::optional<SilenceGate> gate_;
    std::atomic<std::int64_t> offsetNs_ {0};
    std::optional<std::int64_t> requested_;
    bool urgent_ = false;
    std::uint64_t rendered_ = 0; // frames FluidSynth has handed out
    std::uint64_t posted_ = 0;
    std::atomic<std::uint64_t> handled_ {0};
    mutable std::atomic<bool> idle_ {true};
    std::atomic<long> late_ {0};
    std::atomic<long> lateNotes_ {0};
    std::atomic<std::int64_t> tightest_ {INT64_MAX};
    std::atomic<int> sequences_ {0}; // playing now
};
