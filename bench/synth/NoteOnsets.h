#pragma once

#include <chrono>
#include <string>
#include <vector>

class MonitorRecorder;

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
// The same for a note sent at the given moment to a synthesizer whose every
// message sounds offsetMs after its send: searched from the first frame
// that arrived after the send to well past that offset (where a louder
// ringing note could otherwise fit better than the note itself).
long locateSent(const MonitorRecorder &recorder, const Reference &reference, std::chrono::steady_clock::time_point sent,
    double offsetMs);
// A note found in a recording: its rendering, and the frame at which that
// rendering's frame 0 lies.
struct Placed {
    const Reference *reference;
    long onset;
};
// Where a note was found, and how well it fits there: what differs over the
// attack matched, by energy, against the reference's own energy there (0
// for an exact fit, 1 as far off as silence).
struct Match {
    long onset = -1;
    double mismatch = 1.0;
};
// locateSent() for a note that sounds over earlier ones, which a steady
// pace of notes that nothing ends makes about as loud as its attack: the
// earlier notes, their references placed where they were found, are taken
// out of the recording first, so that only the note itself is matched.
// (The synthesizer sums its voices, so this leaves nothing else where
// every earlier note has been found and its reference covers its ringing.)
Match locateSentOver(const MonitorRecorder &recorder, const Reference &reference,
    std::chrono::steady_clock::time_point sent, double offsetMs, const std::vector<Placed> &earlier);

} // namespace NoteOnsets
