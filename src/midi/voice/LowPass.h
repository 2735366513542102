#pragma once

#include <array>

// A 4th-order Butterworth low-pass, two biquads in a row, causal and cheap
// enough for every sample of the microphone. It goes before the pitch
// tracker: white noise above the voice's range pulls YIN sharp on low notes,
// and cutting it leaves the fundamental and the lower harmonics it tracks.
class LowPass {
public:
    LowPass(double cutoffHz, double sampleRate);

    float process(float sample);
    void reset();

private:
    struct Biquad {
        double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double z1 = 0, z2 = 0;
        double process(double x);
    };
    std::array<Biquad, 2> stages_;
};
