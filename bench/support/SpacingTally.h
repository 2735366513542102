#pragma once

#include "Series.h"

#include <array>

// The spacing errors of runs of notes (a gap as heard less the gap it should
// have had), for the benchmarks that hear the synthesizer's time line. The
// first gap of a run is kept apart by what came before the run: a stream
// that has just started, paused or been let go is where the time line can
// go wrong.
class SpacingTally {
public:
    // What came before a run of notes: the output's start, a silence long
    // enough for it to pause, a silence long enough for it to let go of its
    // stream, or nothing that stopped it (earlier notes still sounding).
    enum class Before { Start, Pause, LetGo, Running };

    // gap: its place in the run, 1 for the one between the first two notes.
    void add(Before before, int gap, double errorMs);
    // Everything the other one holds, for pooled figures.
    void add(const SpacingTally &other);

    // A title, then the sizes of the errors (count, median, p99, worst) of
    // the first gaps after each Before (Running only where there are any),
    // of the later gaps and of all, and the signed medians of the first and
    // the later gaps.
    void print(const char *title) const;

private:
    std::array<Errors, 4> first_;
    Errors later_;
};
