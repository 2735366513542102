#pragma once

#include <vector>

// Measurements on rendered audio, for checking what the synthesizer played.
class AudioAnalysis {
public:
    // The fundamental frequency of a steady tone between minHz and maxHz.
    // Works on the period rather than the strongest partial (YIN's
    // normalized difference), so a tone with strong harmonics still gives
    // its fundamental; the lag is interpolated to a fraction of a sample.
    static double fundamentalHz(const std::vector<float> &mono, double sampleRate, double minHz, double maxHz);

    static double rms(const std::vector<float> &samples);

    // The longest stretch of frames [from, to) of interleaved stereo that no
    // dropout breaks: a dropout is a run of at least minGap frames of digital
    // zero on both channels, what a sound server mixes for a stream that ran
    // dry. A sounding synthesizer never gives exact zeros (its silence is
    // about 1e-8).
    struct Stretch {
        int from = 0;
        int to = 0;
        int frames() const { return to - from; }
    };
    static Stretch longestUnbroken(const std::vector<float> &interleaved, int from, int to, int minGap = 16);

    // The pitch of a note in frames [from, to) of interleaved stereo whose
    // recording may be broken. Where the sound server ran dry, the note goes
    // on after a gap of silence, or a piece of it is skipped; across such a
    // splice its period breaks and reads as another pitch, or as none. So
    // the pitch is read in short windows of a few periods each, hopping
    // along by half a window, and the median of the windows that find a
    // period is taken: a splice spoils only the windows across it, whereas a
    // note played at a wrong pitch is wrong in every window. Windows that a
    // dropout breaks are left out.
    struct Pitch {
        double hz = 0.0; // the median; 0 when no window found a period
        int windows = 0; // windows read
        int measured = 0; // windows that found a period
    };
    static Pitch medianPitch(const std::vector<float> &interleaved, int from, int to, double sampleRate, double minHz,
        double maxHz, double windowSeconds = 0.015);

    // Frames [from, to) of interleaved stereo as one mono channel (L + R).
    static std::vector<float> mono(const std::vector<float> &interleaved, int from, int to);
};
