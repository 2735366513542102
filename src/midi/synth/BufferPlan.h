#pragma once

#include "midi/synth/AdaptiveBuffer.h"

#include <cstdint>
#include <optional>

// The order in which an output changes the size of its buffer and the
// renderer's offset (the time from a message's send to its sound), so that
// no note is placed before the output can play it and no gap inside a
// sequence moves:
// - larger: the longer offset first, which the renderer takes at a block
//   between sequences with nothing waiting (a quiet block); the server is
//   asked for the larger buffer once it is in force
//   (meanwhile notes only wait longer than the output needs);
// - smaller: the server first, which then asks for nothing until what it held
//   beyond the smaller buffer has played out; the shorter offset once the
//   latency has come down to it, again at a quiet block;
// - a stream that starts empty takes any size, and its offset, at once.
// One step at a time: the next underrun grows it only once the larger buffer
// is in place.
class BufferPlan {
public:
    // What the output does next.
    struct Step {
        std::optional<AdaptiveBuffer::Size> ask; // the size to ask the server for
        std::optional<std::int64_t> offsetNs; // the offset to ask the renderer for
        bool urgent = false; // taken at the first block with nothing waiting, inside a sequence or not
    };

    // patience: underruns while a larger buffer waits for a quiet block,
    // after which it is taken between two notes. Underruns that go on cost
    // more than the one gap the change moves.
    BufferPlan(const AdaptiveBuffer &buffer, double sampleRate, double marginSeconds, int patience);

    // What the server was last asked for.
    AdaptiveBuffer::Size applied() const { return applied_; }
    // The offset of a size: its buffer and the margin.
    std::int64_t offsetNs(const AdaptiveBuffer::Size &size) const;

    // The server reported an underrun.
    Step underrun();
    // A block of frames was rendered with inForceNs the renderer's offset;
    // the frame after it, the earliest a message sent now can start at, is
    // heard latencyNs from now.
    Step played(long frames, std::int64_t latencyNs, std::int64_t inForceNs);
    // The stream was emptied while silent: the offset is to be set at once.
    Step emptied();

private:
    AdaptiveBuffer wanted_;
    AdaptiveBuffer::Size applied_;
    double sampleRate_;
    std::int64_t marginNs_;
    int patience_;
    int waiting_ = 0; // underruns since a larger buffer was wanted
};
