/*
 * Cuts a mono signal into hops of 256 frames and turns each into one reading. Each sample goes raw
 * into the hop's sum of squares and low-passed into aubio's input, so the level gate judges the
 * sound as it came while the pitch comes from the filtered one. A full hop is analysed and the two
 * per-hop counters start over. A hop left unfinished by one call is continued by the next.
 */
#include "midi/voice/PitchTracker.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>

struct PitchTracker::Aubio {
    aubio_pitch_t *pitch = nullptr;
    fvec_t *hop = nullptr;
    fvec_t *out = nullptr;
    ~Aubio()
    {
        if (pitch)
            del_aubio_pitch(pitch);
        if (hop)
            del_fvec(hop);
        if (out)
            del_fvec(out);
    }
};

PitchTracker::PitchTracker(double sampleRate)
    : aubio_(std::make_unique<Aubio>()), sampleRate_(sampleRate), lowPass_(lowPassHz, sampleRate),
      levelGate_(levelGate(50))
{
    // Any of these three may come back null, so the destructor of Aubio checks each one.
    aubio_->pitch = new_aubio_pitch("yinfast", windowFrames, hopFrames, static_cast<uint_t>(std::lround(sampleRate)));
    aubio_->hop = new_fvec(hopFrames);
    aubio_->out = new_fvec(1);
    if (!valid())
        return;
    aubio_pitch_set_unit(aubio_->pitch, "Hz");
    aubio_pitch_set_tolerance(aubio_->pitch, static_cast<smpl_t>(yinTolerance));
    // Our own level gate decides what is too quiet: aubio's would report no
    // pitch and no confidence for a quiet hop, and hide what it heard.
    aubio_pitch_set_silence(aubio_->pitch, -120);
}

PitchTracker::~PitchTracker() = default;

bool PitchTracker::valid() const { return aubio_->pitch && aubio_->hop && aubio_->out; }

double PitchTracker::levelGate(int sensitivity)
{
    // From -30 dBFS at 0 (a voice close to the microphone) to -70 dBFS at
    // 100 (a quiet voice at arm's length).
    const double percent = std::clamp(sensitivity, 0, 100);
    // The default of 50 gives -50 dBFS, an RMS of about 0.0032.
    return std::pow(10.0, (-30.0 - 0.4 * percent) / 20.0);
}

void PitchTracker::feed(const float *samples, std::size_t count, std::vector<PitchReading> &readings)
{
    if (!valid())
        return;
    for (std::size_t i = 0; i < count; ++i) {
        const float sample = samples[i];
        sumSquares_ += static_cast<double>(sample) * sample;
        aubio_->hop->data[filled_++] = static_cast<smpl_t>(lowPass_.process(sample));
        ++frames_;
        if (filled_ == hopFrames) {
            readings.push_back(analyse());
            filled_ = 0;
            sumSquares_ = 0;
        }
    }
}

PitchReading PitchTracker::analyse()
{
    aubio_pitch_do(aubio_->pitch, aubio_->hop, aubio_->out);
    PitchReading reading;
    // Half a window back: the first reading comes after 256 frames and stands for frame 256 - 1024
    // = -768, before the first sample.
    reading.frame = frames_ - static_cast<std::int64_t>(windowFrames / 2);
    reading.level = std::sqrt(sumSquares_ / hopFrames);
    reading.confidence = aubio_pitch_get_confidence(aubio_->pitch);
    const double hz = aubio_->out->data[0];
    reading.voiced
        = reading.confidence >= confidenceGate && reading.level >= levelGate_ && hz >= lowestHz && hz <= highestHz;
    // 440 Hz gives 69 and 220 Hz gives 57; the range gate has already kept zero away from the
    // logarithm.
    if (reading.voiced)
        reading.pitch = 69 + 12 * std::log2(hz / 440.0);
    return reading;
}
