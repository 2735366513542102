/*
 * Measures pitch, level and gaps in rendered audio without keeping any state. medianPitch() ties
 * the parts together: it slides a window over interleaved stereo, drops windows that
 * longestUnbroken() finds broken, mixes the others down with mono() and passes them to
 * fundamentalHz(). Ranges are counted in frames, so frame i sits at samples 2i and 2i + 1.
 */
#include "AudioAnalysis.h"

#include <algorithm>
#include <cmath>

double AudioAnalysis::fundamentalHz(const std::vector<float> &mono, double sampleRate, double minHz, double maxHz)
{
    // Periods to search, in samples: at 48000 Hz, 50 to 1000 Hz gives lags 48 to 961.
    const int minLag = static_cast<int>(sampleRate / maxHz);
    const int maxLag = static_cast<int>(sampleRate / minHz) + 1;
    // Leaves room for the largest index read below, window - 1 + maxLag + 1, which is two less
    // than the size. Input too short for that returns 0.
    const int window = static_cast<int>(mono.size()) - maxLag - 2;
    if (minLag < 2 || window <= 0)
        return 0.0;
    std::vector<double> difference(maxLag + 2, 0.0);
    for (int lag = 1; lag <= maxLag + 1; ++lag) {
        double sum = 0.0;
        for (int i = 0; i < window; ++i) {
            const double e = mono[i] - mono[i + lag];
            sum += e * e;
        }
        difference[lag] = sum;
    }
    // Normalized by the running mean, the first dip below the threshold is
    // the period; later dips are its multiples.
    std::vector<double> normalized(maxLag + 2, 1.0);
    // Each difference is divided by the mean of all differences up to its lag. Silence keeps the
    // running sum at zero and the value at 1, so it never counts as a dip.
    double running = 0.0;
    for (int lag = 1; lag <= maxLag + 1; ++lag) {
        running += difference[lag];
        normalized[lag] = running > 0.0 ? difference[lag] * lag / running : 1.0;
    }
    int best = -1;
    for (int lag = minLag; lag <= maxLag && best < 0; ++lag) {
        if (normalized[lag] < 0.15) {
            // The first lag under the threshold lies on the slope of the dip, so walk down to its
            // bottom.
            while (lag < maxLag && normalized[lag + 1] < normalized[lag])
                ++lag;
            best = lag;
        }
    }
    if (best < 0)
        return 0.0;
    // Fits a parabola through the lowest point and its two neighbours. With a = 4, b = 1, c = 2
    // the offset is 0.5 * 2 / 4 = 0.25 samples. The extra lag computed past maxLag makes best + 1
    // valid here.
    const double a = difference[best - 1], b = difference[best], c = difference[best + 1];
    const double denominator = a - 2.0 * b + c;
    const double offset = denominator != 0.0 ? 0.5 * (a - c) / denominator : 0.0;
    return sampleRate / (best + offset);
}

double AudioAnalysis::rms(const std::vector<float> &samples)
{
    if (samples.empty())
        return 0.0;
    double sum = 0.0;
    for (const float s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

AudioAnalysis::Pitch AudioAnalysis::medianPitch(const std::vector<float> &interleaved, int from, int to,
    double sampleRate, double minHz, double maxHz, double windowSeconds)
{
    // fundamentalHz() compares the window with itself up to the longest
    // period later, so each reading takes that much more.
    const int window = static_cast<int>(windowSeconds * sampleRate);
    // The 3 cancels the 1 and the 2 that fundamentalHz() takes off, so it compares exactly window
    // samples.
    const int span = window + static_cast<int>(sampleRate / minHz) + 3;
    to = std::min(to, static_cast<int>(interleaved.size() / 2));
    Pitch pitch;
    std::vector<double> readings;
    for (int start = from; start + span <= to; start += window / 2) {
        if (longestUnbroken(interleaved, start, start + span).frames() < span)
            continue;
        ++pitch.windows;
        const double hz = fundamentalHz(mono(interleaved, start, start + span), sampleRate, minHz, maxHz);
        if (hz > 0.0)
            readings.push_back(hz);
    }
    pitch.measured = static_cast<int>(readings.size());
    if (readings.empty())
        return pitch;
    // For an even count this is the upper of the two middle readings: of four, the third smallest.
    const auto middle = readings.begin() + static_cast<long>(readings.size() / 2);
    std::nth_element(readings.begin(), middle, readings.end());
    pitch.hz = *middle;
    return pitch;
}

std::vector<float> AudioAnalysis::mono(const std::vector<float> &interleaved, int from, int to)
{
    std::vector<float> result;
    to = std::min(to, static_cast<int>(interleaved.size() / 2));
    for (int i = from; i < to; ++i)
        result.push_back(interleaved[2 * i] + interleaved[2 * i + 1]);
    return result;
}

// Cuts the range at every zero run of at least minGap frames and keeps the longest piece. With
// frames 40 to 59 of 100 zero, the pieces are [0, 40) and [60, 100); on such a tie the earlier one
// stays. An empty range gives an empty stretch.
AudioAnalysis::Stretch AudioAnalysis::longestUnbroken(
    const std::vector<float> &interleaved, int from, int to, int minGap)
{
    to = std::min(to, static_cast<int>(interleaved.size() / 2));
    const auto zero = [&](int frame) { return interleaved[2 * frame] == 0.0f && interleaved[2 * frame + 1] == 0.0f; };
    Stretch best;
    int start = from;
    for (int frame = from; frame < to;) {
        if (!zero(frame)) {
            ++frame;
            continue;
        }
        int end = frame;
        while (end < to && zero(end))
            ++end;
        // A shorter run of zeros leaves start alone and so remains part of the stretch around it.
        if (end - frame >= minGap) {
            if (frame - start > best.frames())
                best = {start, frame};
            start = end;
        }
        frame = end;
    }
    // The last piece ends at the range's end, not at a gap, so the loop has not compared it yet.
    if (to - start > best.frames())
        best = {start, to};
    return best;
}
