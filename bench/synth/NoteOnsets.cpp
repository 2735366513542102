/*
 * Finds where a note begins in a recording by sliding a clean rendering of the same note along it.
 * referenceOf() makes that rendering once, and the locating functions then compare its attack with
 * each possible start inside a window drawn from the send time. Where earlier notes still ring,
 * locateSentOver() first subtracts their renderings and also tells how well the rest matches.
 * Audio is interleaved stereo throughout, so frame f lies at samples 2f and 2f + 1.
 */
#include "NoteOnsets.h"

#include "AudioOptions.h"
#include "MonitorRecorder.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/SynthEngine.h"

#include <algorithm>
#include <cmath>

namespace NoteOnsets {

float sampleAt(const std::vector<float> &audio, long frame)
{
    return std::max(std::fabs(audio[2 * frame]), std::fabs(audio[2 * frame + 1]));
}

// The second difference, the larger of the two channels: 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2,
// 0.5 gives 0.2, so a break in the wave stands out. It reads two frames back, so frame must be at
// least 2.
double step(const std::vector<float> &audio, long frame)
{
    double worst = 0.0;
    for (int c = 0; c < 2; ++c)
        worst = std::max(worst,
            std::fabs(double(audio[2 * frame + c]) - 2.0 * audio[2 * (frame - 1) + c] + audio[2 * (frame - 2) + c]));
    return worst;
}

// Renders offline, with the program change sent ahead of the note so that the note sounds with it.
Reference referenceOf(const std::string &soundFont, int program, int key, double seconds)
{
    SynthEngine engine(AudioOptions::soundFonts(soundFont), SynthEngine::Output::Offline);
    engine.open();
    engine.send(ShortMessage::programChange(0, program).packed());
    engine.send(ShortMessage::noteOn(0, key, 100).packed());
    std::vector<float> audio(2 * static_cast<std::size_t>(seconds * engine.sampleRate()));
    engine.renderOffline(audio.data(), static_cast<int>(audio.size() / 2));
    Reference reference;
    reference.audio = audio;
    const long frames = static_cast<long>(audio.size() / 2);
    // A rendering that never rises above the floor ends with attackFrames equal to its length.
    while (reference.attackFrames < frames && sampleAt(audio, reference.attackFrames) <= floor)
        ++reference.attackFrames;
    for (long f = reference.attackFrames + 2; f < frames; ++f)
        reference.maxStep = std::max(reference.maxStep, step(audio, f));
    return reference;
}

namespace {

// The frames of the reference that locate() matches: from 1 ms ahead of the
// attack (the rise itself) for 20 ms at 48 kHz.
struct Attack {
    long first;
    long last;
};

// An attack at frame 500 gives frames 452 to 1412, the last excluded; one at frame 30 is held at 0
// and gives 0 to 960.
Attack attackOf(const Reference &reference)
{
    constexpr long before = 48;
    constexpr long length = 960;
    const long first = std::max(0L, reference.attackFrames - before);
    return {first, std::min(static_cast<long>(reference.audio.size() / 2), first + length)};
}

// The squared difference over the reference's own energy: 0 is an exact match, and silence in the
// recording gives 1, as does a reference without energy.
double mismatchAt(const std::vector<float> &audio, const Reference &reference, long start)
{
    const auto [first, last] = attackOf(reference);
    double residual = 0.0;
    double energy = 0.0;
    for (long f = first; f < last && 2 * (start + f) + 1 < static_cast<long>(audio.size()); ++f)
        for (int c = 0; c < 2; ++c) {
            const double r = reference.audio[2 * f + c];
            const double d = double(audio[2 * (start + f) + c]) - r;
            residual += d * d;
            energy += r * r;
        }
    return energy > 0.0 ? residual / energy : 1.0;
}

// Where locateSent() searches: from the first frame that arrived after the
// send to well past the time every message waits.
struct Search {
    long from;
    long to;
};

Search searchOf(const MonitorRecorder &recorder, std::chrono::steady_clock::time_point sent, double offsetMs)
{
    const auto latest = sent
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double, std::milli>(offsetMs + 60.0));
    return {recorder.firstFrameAfter(sent), recorder.firstFrameAfter(latest)};
}

} // namespace

// The result is the frame where the reference's frame 0 falls, not its attack, or -1 where no
// start leaves room for the whole attack.
long locate(const std::vector<float> &audio, const Reference &reference, long from, long to)
{
    const auto [first, last] = attackOf(reference);
    const long frames = static_cast<long>(audio.size() / 2);
    long best = -1;
    double bestResidual = 0.0;
    // The recording is the same synthesizer's output at unity gain, plus
    // what still rings of earlier notes: at the note's true start only that
    // remains. (A correlation would also match one period off, where a
    // steady tone looks the same.)
    for (long start = std::max(0L, from); start < to && start + last <= frames; ++start) {
        // The sum only grows, so a start is dropped once it reaches the best so far; the first one
        // is summed in full to set that mark. On a tie the earlier start stays.
        double residual = 0.0;
        for (long f = first; f < last && (best < 0 || residual < bestResidual); ++f)
            for (int c = 0; c < 2; ++c) {
                const double d = double(audio[2 * (start + f) + c]) - reference.audio[2 * f + c];
                residual += d * d;
            }
        if (best < 0 || residual < bestResidual) {
            bestResidual = residual;
            best = start;
        }
    }
    return best;
}

long locateSent(const MonitorRecorder &recorder, const Reference &reference, std::chrono::steady_clock::time_point sent,
    double offsetMs)
{
    const auto [from, to] = searchOf(recorder, sent, offsetMs);
    return locate(recorder.samples(), reference, from, to);
}

Match locateSentOver(const MonitorRecorder &recorder, const Reference &reference,
    std::chrono::steady_clock::time_point sent, double offsetMs, const std::vector<Placed> &earlier)
{
    const std::vector<float> &audio = recorder.samples();
    const auto [from, to] = searchOf(recorder, sent, offsetMs);
    // Reaches past the search window by the attack's end, so that the last starts can still be
    // compared in full.
    const long end = std::min(static_cast<long>(audio.size() / 2), to + attackOf(reference).last);
    if (end <= from)
        return {};
    // What the recording holds there less what the earlier notes ring.
    std::vector<float> left(audio.begin() + 2 * from, audio.begin() + 2 * end);
    // Each earlier note is taken off from its own onset, or from the window's start if it began
    // before that, until its rendering runs out. The renderings must outlive this call, as they
    // are reached by pointer.
    for (const Placed &note : earlier) {
        const std::vector<float> &ringing = note.reference->audio;
        const long lastFrame = static_cast<long>(ringing.size() / 2);
        for (long f = std::max(from, note.onset); f < end && f - note.onset < lastFrame; ++f)
            for (int c = 0; c < 2; ++c)
                left[2 * (f - from) + c] -= ringing[2 * (f - note.onset) + c];
    }
    // The copy begins at frame from, so the search starts at 0 and its result is shifted back:
    // from 1000 and a match at 250 give 1250.
    const long at = locate(left, reference, 0, to - from);
    if (at < 0)
        return {};
    return {from + at, mismatchAt(left, reference, at)};
}

} // namespace NoteOnsets
