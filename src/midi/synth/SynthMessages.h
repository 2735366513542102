#pragma once

#include <fluidsynth.h>

#include <cstdint>

// Packed short MIDI messages (status + 256 * data1 + 65536 * data2) applied
// to a FluidSynth synthesizer.
class SynthMessages {
public:
    // A channel or system message: its first byte is a status byte.
    static bool isValid(std::uint32_t packed) { return (packed & 0x80) != 0; }
    // Real-time and common system messages other than reset are ignored.
    static void apply(fluid_synth_t *synth, std::uint32_t packed);
};
