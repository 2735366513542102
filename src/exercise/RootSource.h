#pragma once

class RandomSource;

// Where a catalogue window takes the roots of its questions from: a root
// list of its own, or what else the window chooses its roots by (the key of
// the harmony window).
class RootSource {
public:
    virtual ~RootSource() = default;

    // The root chosen now; a random choice draws one now.
    virtual int root(RandomSource &random) const = 0;
};
