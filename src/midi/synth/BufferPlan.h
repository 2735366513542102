#pragma once

#include "midi/synth/AdaptiveBuffer.h"

#include <cstdint>
#include <optional>

// The size an output asks its server for, and the renderer's offset (the time
// from a message's send to its sound). The offset follows what the server
// gives, not what was asked for: a server may grant a larger buffer than asked
// (PipeWire's pulse service asks in whole quanta of its graph), or a smaller
// one. It starts from the granted buffer once the stream is ready and then
// follows the lead of each block rendered (how long after its write the frame
// after it is heard: what a message sent just then waits), both ways:
// - longer once several blocks close together would have placed a note late
//   (one reading may be a hiccup of the server's timing), by the least of
//   them, never beyond the cap;
// - shorter after a spell whose every block allowed it, to the longest of
//   them.
// The order of a change of size, so that no note is placed before the output
// can play it and no gap inside a sequence moves:
// - larger: the longer offset first, which the renderer takes at a block
//   between sequences with nothing waiting (a quiet block); the server is
//   asked for the larger buffer once it is in force
//   (meanwhile notes only wait longer than the output needs);
// - smaller: the server first, which then asks for nothing until what it held
//   beyond the smaller buffer has played out; the shorter offset follows the
//   lead as it comes down, again at a quiet block;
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
    // The offset for the buffer in force, as far as the server has shown it.
    std::int64_t offsetNs() const { return target_; }
    // The offset of a size as asked for: its buffer and the margin.
    std::int64_t offsetNs(const AdaptiveBuffer::Size &size) const;

    // The stream is ready, empty, and the frame written first will be heard
    // latencyNs after its write, from the buffer the server granted: the
    // offset is to be set at once.
    Step granted(std::int64_t latencyNs);
    // The server reported an underrun.
    Step underrun();
    // A block of frames was rendered with inForceNs the renderer's offset;
    // the frame after it, the earliest a message sent now can start at, is
    // heard latencyNs from now.
    Step played(long frames, std::int64_t latencyNs, std::int64_t inForceNs);
    // The stream was emptied while silent: the offset is to be set at once.
    Step emptied();

    // Blocks that would have placed a note late, within lateWindowSeconds of
    // each other, before the offset grows.
    static constexpr int agreement = 3;
    static constexpr double lateWindowSeconds = 0.5;
    // Played with every block allowing a shorter offset, by more than the
    // hysteresis, before it shrinks.
    static constexpr double spellSeconds = 1.0;
    static constexpr double hysteresisSeconds = 0.001;
    // The longest offset a reading may set: a sound server that says more is
    // wrong, or no use for ear training.
    static constexpr double capSeconds = 0.15;

private:
    std::int64_t expectedNs(const AdaptiveBuffer::Size &size) const;
    std::optional<std::int64_t> follow(long frames, std::int64_t needNs, std::int64_t inForceNs);
    std::int64_t settle(std::int64_t offsetNs);
    void forgetReadings();

    AdaptiveBuffer wanted_;
    AdaptiveBuffer::Size applied_;
    double sampleRate_;
    std::int64_t marginNs_;
    int patience_;
    int waiting_ = 0; // underruns since a larger buffer was wanted
    std::int64_t target_; // the offset for applied_
    std::int64_t excessNs_ = 0; // what the server gives beyond what was asked
    std::int64_t growTo_ = 0; // the offset a larger buffer waits for
    int late_ = 0; // readings that would have placed a note late, close together
    std::int64_t leastLateNs_ = INT64_MAX;
    long sinceLate_ = 0; // frames
    long spellFrames_ = 0;
    std::int64_t spellMostNs_ = 0;
};
