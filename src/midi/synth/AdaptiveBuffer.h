#pragma once

#include <vector>

// The size of an output's buffer, fitted to how well the machine keeps up:
// one small step larger (a quarter, in whole granules) once underruns come
// close together, up to the largest allowed, and one step back after each
// short clean spell, down to the size it started with. A lone underrun (a
// hiccup of the server, another program's stream coming or going on the same
// sink) grows nothing; a quiet desktop keeps the short latency; a busy one
// settles where it stops missing, and comes back soon once it is quiet
// again. Only says the size; the output applies it when it may.
class AdaptiveBuffer {
public:
    struct Size {
        int frames; // kept queued: the whole latency
        int requestFrames; // the step in which the server asks for more
        bool operator==(const Size &) const = default;
    };

    // calmFrames: played without an underrun before the size steps back;
    // closeFrames: the most played between two underruns that grow it.
    AdaptiveBuffer(Size initial, int maxFrames, long calmFrames, long closeFrames);

    Size size() const { return steps_[step_]; }
    // True if the size grew.
    bool underrun();
    // Frames played since the last call; true if the size shrank.
    bool played(long frames);

    // A grown buffer is a multiple of this.
    static constexpr int granule = 128;

private:
    std::vector<Size> steps_;
    std::size_t step_ = 0;
    long calmFrames_;
    long closeFrames_;
    long calm_ = 0;
    bool recent_ = false; // an underrun less than closeFrames ago
};
