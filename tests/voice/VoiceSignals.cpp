/*
 * Makes mono test signals: a note between two stretches of silence, from a sound font or as a
 * computed sine, or silence alone. onset and end, counted in samples, bound the note; rms measures
 * only between them. addNoise takes its level from that measurement, so it has to come after the
 * note is in place.
 */
#include "VoiceSignals.h"

#include "midi/synth/SynthRenderer.h"

#include <fluidsynth.h>

#include <cmath>
#include <numbers>
#include <random>

// Twelve semitones double the frequency, counted from 69 at 440 Hz: note 81 gives 880 Hz, and
// midiOf turns that back into 81.
double VoiceSignals::hzOf(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12); }

double VoiceSignals::midiOf(double hz) { return 69 + 12 * std::log2(hz / 440.0); }

VoiceSignals::Signal VoiceSignals::rendered(
    int program, int note, double rate, double silenceSeconds, double noteSeconds)
{
    fluid_settings_t *settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_synth_t *synth = new_fluid_synth(settings);
    Signal signal;
    if (fluid_synth_sfload(synth, soundFont, 1) != FLUID_FAILED) {
        fluid_synth_program_change(synth, 0, program);
        SynthRenderer renderer(synth);
        renderer.start(rate, 1.0, 0);
        std::vector<float> stereo;
        // Appends to stereo and returns the total frames so far, so its result serves as onset or
        // end: 0.5 s of silence and a 1 s note at 48 kHz give 24000 and 72000.
        const auto render = [&](double seconds) {
            const auto frames = static_cast<int>(std::lround(seconds * rate));
            const std::size_t from = stereo.size();
            stereo.resize(from + 2 * static_cast<std::size_t>(frames));
            renderer.renderNow(SynthRenderer::Buffer::interleaved(stereo.data() + from), frames);
            return stereo.size() / 2;
        };
        signal.onset = render(silenceSeconds);
        renderer.post(0x90u | static_cast<std::uint32_t>(note) << 8 | 100u << 16, 0);
        signal.end = render(noteSeconds);
        renderer.post(0x80u | static_cast<std::uint32_t>(note) << 8, 0);
        // The release rings on into the silence after it.
        render(silenceSeconds);
        signal.samples.resize(stereo.size() / 2);
        for (std::size_t i = 0; i < signal.samples.size(); ++i)
            signal.samples[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return signal;
}

VoiceSignals::Signal VoiceSignals::sine(
    double hz, double rate, double silenceSeconds, double noteSeconds, double vibratoCents, double vibratoHz)
{
    Signal signal = silence(rate, 2 * silenceSeconds + noteSeconds);
    signal.onset = static_cast<std::size_t>(std::lround(silenceSeconds * rate));
    signal.end = signal.onset + static_cast<std::size_t>(std::lround(noteSeconds * rate));
    // A sine's RMS is its peak over the square root of two, so the note's RMS is about 0.1.
    const double amplitude = 0.1 * std::numbers::sqrt2;
    double phase = 0;
    for (std::size_t i = signal.onset; i < signal.end; ++i) {
        const double t = static_cast<double>(i - signal.onset) / rate;
        const double cents = vibratoCents * std::sin(2 * std::numbers::pi * vibratoHz * t);
        // Summing the steps keeps the phase continuous while vibrato bends the pitch; 1200 cents
        // would double the step.
        phase += 2 * std::numbers::pi * hz * std::pow(2.0, cents / 1200) / rate;
        signal.samples[i] = static_cast<float>(amplitude * std::sin(phase));
    }
    return signal;
}

VoiceSignals::Signal VoiceSignals::silence(double rate, double seconds)
{
    Signal signal;
    signal.samples.assign(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f);
    return signal;
}

double VoiceSignals::Signal::rms() const
{
    double sum = 0;
    for (std::size_t i = onset; i < end; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return end > onset ? std::sqrt(sum / static_cast<double>(end - onset)) : 0.0;
}

void VoiceSignals::addNoise(Signal &signal, double snrDb, std::uint32_t seed, double noiseRms)
{
    // With a note, snrDb sets the level and replaces the noiseRms passed in: an RMS of 0.1 at 20
    // dB gives 0.01. The noise covers the silences too.
    if (signal.end > signal.onset)
        noiseRms = signal.rms() / std::pow(10.0, snrDb / 20);
    std::mt19937 generator(seed);
    std::normal_distribution<double> noise(0.0, noiseRms);
    for (float &sample : signal.samples)
        sample += static_cast<float>(noise(generator));
}
