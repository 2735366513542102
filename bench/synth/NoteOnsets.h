#pragma once

#include <string>
#include <vector>

// What the latency benchmarks share to find notes in a recording of
// interleaved stereo float audio.
namespace NoteOnsets {

// The level above which a note counts as sounding (-54 dBFS).
constexpr float floor = 0.002f;

// The louder channel's magnitude at a frame.
float sampleAt(const std::vector<float> &audio, long frame);
// The sharper channel's second difference at a frame: large where the
// waveform breaks (a click or a gap), small in a clean note.
double step(const std::vector<float> &audio, long frame);

// A note rendered offline with nothing in the way: how long its attack takes
// to reach the floor, and how steep the waveform gets when nothing is wrong.
struct Reference {
    int attackFrames = 0;
    double maxStep = 0.0;
    std::vector<float> audio; // the rendering, the note-on at frame 0
};
// soundFont empty: the usual places.
Reference referenceOf(const std::string &soundFont, int program, int key, double seconds);

// Where the reference's frame 0 (its note-on) lies in the recording: the
// start in [from, to) where the recording differs least from the
// reference's first 20 ms of attack (the recording plays at unity gain, as
// the private server does). -1 when the recording is too short.
long locate(const std::vector<float> &audio, const Reference &reference, long from, long to);

// Figures collected over the notes of a run.
struct Summary {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double median() const;
    // The value that p % of them do not exceed (nearest rank).
    double percentile(double p) const;
    double worst() const;
    double best() const;
};

} // namespace NoteOnsets
