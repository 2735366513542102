#pragma once

// Tells when the synthesizer has been silent long enough for its output to
// pause: no voice left and every sample below the threshold for the hold
// time. Used by the audio thread only.
class SilenceGate {
public:
    // Starts idle: nothing has played yet.
    explicit SilenceGate(long holdFrames);

    // After each rendered block.
    void update(int activeVoices, float peak, int frames);
    bool idle() const { return silentFrames_ >= holdFrames_; }
    void reset() { silentFrames_ = 0; }

    // The largest magnitude of count samples, step apart.
    static float peakOf(const float *samples, int count, int step);

    // About -90 dBFS: a reverb tail below it is inaudible, well above
    // FluidSynth's own noise floor (about 1e-8).
    static constexpr float threshold = 3e-5f;

private:
    long holdFrames_;
    long silentFrames_;
};
