#pragma once

#include "midi/voice/LowPass.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// What the tracker made of one hop of the signal.
struct PitchReading {
    // A pitch passed the gates: confident, loud enough, in the voice's range.
    bool voiced = false;
    double pitch = 0; // MIDI note number with its fraction, when voiced
    double confidence = 0; // the tracker's, 0..1, whether voiced or not
    double level = 0; // RMS of the hop as it came, 0..1
    // The frame the reading stands for, counted from the first one fed: the
    // middle of the analysis window, where a note that starts fills half of
    // it.
    std::int64_t frame = 0;
};

// The pitch of a voice, hop by hop: aubio's YIN (its spectral form, cheap
// enough for a hop of a few milliseconds) behind a low-pass, with gates that
// tell a sung pitch from noise and silence.
class PitchTracker {
public:
    static constexpr unsigned windowFrames = 2048;
    static constexpr unsigned hopFrames = 256;
    // The range of singing voices, bass to soprano (E2 to B5, 82 to 988
    // Hz), with room for a vibrato at either end; a pitch found outside it
    // is noise, or the tracker's error.
    static constexpr double lowestHz = 80;
    static constexpr double highestHz = 1050;
    // Above the highest note's fundamental, below the harmonics that do not
    // help the tracker and the noise that misleads it.
    static constexpr double lowPassHz = 1200;
    // YIN's confidence (one less the dip of its difference function) on a
    // single voice is above 0.9, on a choir's beating voices mostly above
    // 0.75; on white noise it stays below 0.5.
    static constexpr double confidenceGate = 0.7;
    // YIN's threshold for the first dip of its difference function, aubio's
    // own for its YIN methods.
    static constexpr double yinTolerance = 0.15;

    explicit PitchTracker(double sampleRate);
    ~PitchTracker();
    PitchTracker(const PitchTracker &) = delete;
    PitchTracker &operator=(const PitchTracker &) = delete;

    // False when aubio could not make its tracker (an unsupported rate).
    bool valid() const;
    double sampleRate() const { return sampleRate_; }

    // The RMS a hop needs to count as sung, from the sensitivity (0..100):
    // higher lets quieter singing through.
    static double levelGate(int sensitivity);
    void setSensitivity(int sensitivity) { levelGate_ = levelGate(sensitivity); }

    // Adds one reading to readings for every hop the samples complete.
    void feed(const float *samples, std::size_t count, std::vector<PitchReading> &readings);

private:
    PitchReading analyse();

    struct Aubio;
    std::unique_ptr<Aubio> aubio_;
    double sampleRate_;
    LowPass lowPass_;
    double levelGate_;
    std::size_t filled_ = 0; // frames of the current hop
    double sumSquares_ = 0; // of the current hop, as it came
    std::int64_t frames_ = 0; // fed so far
};
