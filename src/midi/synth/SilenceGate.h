#pragma once

// Tells when the synthesizer has been silent long enough for its output to
// pause: no message applied and every sample below the threshold for the
// hold time. A voice below the threshold counts as silent: FluidSynth keeps a
// released note's voice for as long as its sample's release lasts, 30 s and
// more for some pianos, long after anyone hears it. The hold time restarts at
// each message, so that a note whose attack is slow has the whole of it to
// rise above the threshold. Used by the audio thread only.
class SilenceGate {
public:
    // Starts idle: nothing has played yet.
    explicit SilenceGate(long holdFrames);

    // After each rendered block.
    void update(float peak, int frames);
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
