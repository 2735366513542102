#pragma once

#include <cstddef>
#include <vector>

// Figures of a run (latencies, errors, times), and the statistics the
// benchmarks print of them. Two rank rules serve, each for the benchmarks
// that have always printed it, so that their figures stay comparable with
// earlier runs: median() and percentile() for those that hear the
// synthesizer (and the harmony window's spacing), rankAt() for the input
// latencies, the ports, the waits and the windows' spacing at a JACK
// receiver. Every statistic of an empty series is 0.
struct Series {
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    // Everything another one holds, for pooled figures.
    void add(const Series &other);
    bool empty() const { return values.empty(); }
    std::size_t size() const { return values.size(); }

    // The middle value; for an even count, the mean of the two middle ones.
    double median() const;
    // The value that p % of them do not exceed (nearest rank).
    double percentile(double p) const;
    // The value at rank q (0 to 1) of the sorted values, q x (count - 1)
    // rounded: rankAt(0.5) is the upper of the two middle values of an
    // even count.
    double rankAt(double q) const;
    double worst() const;
    double best() const;
};

// Errors against what they should have been (a gap less the gap it should
// have had): their sizes, and the errors with their signs, whose median
// shows a bias.
struct Errors {
    Series sizes;
    Series withSign;

    void add(double error);
    void add(const Errors &other);
    bool empty() const { return sizes.empty(); }
    std::size_t size() const { return sizes.size(); }
};
