#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sung notes as test signals, mono float at a given rate: a General MIDI
// voice rendered by the built-in synthesizer's own offline path, or a sine
// with a singer's vibrato, each optionally in white noise.
namespace VoiceSignals {

// The project's SoundFont, as the synthesizer tests use it.
constexpr const char *soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// General MIDI's programs, counted from 0.
constexpr int choirAahs = 52;
constexpr int voiceOohs = 53;

double hzOf(double midiNote);
double midiOf(double hz);

// A signal and the frames its note is played in: from onset (the key
// pressed, or the sine's start) to end (the key let go, or the sine's end).
struct Signal {
    std::vector<float> samples;
    std::size_t onset = 0;
    std::size_t end = 0;
    double rms() const; // over the note
};

// silenceSeconds of silence, the note for noteSeconds, silence again.
// Empty when the SoundFont cannot be loaded.
Signal rendered(int program, int note, double rate, double silenceSeconds, double noteSeconds);
// A sine at hz (RMS 0.1), vibratoCents deep at vibratoHz, between
// silences of silenceSeconds.
Signal sine(
    double hz, double rate, double silenceSeconds, double noteSeconds, double vibratoCents = 0, double vibratoHz = 6);
// Only silence.
Signal silence(double rate, double seconds);
// Adds white noise (seeded: the same every run) snrDb below the note's RMS,
// or of RMS noiseRms where there is no note.
void addNoise(Signal &signal, double snrDb, std::uint32_t seed, double noiseRms = 0.1);

} // namespace VoiceSignals
