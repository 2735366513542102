#pragma once

#include <fluidsynth.h>

#include <cstdint>

// Packed short MIDI messages (see ShortMessage) applied to a FluidSynth
// synthesizer.
class SynthMessages {
public:
    // Real-time and common system messages other than reset are ignored.
    static void apply(fluid_synth_t *synth, std::uint32_t packed);
    // The system reset: every channel back to its power-on controllers, voices
    // cut, reverb and chorus emptied, and no channel with an instrument, so
    // that no sample is read for it. FluidSynth's own reset would select the
    // SoundFont's first instrument and drum kit on every channel and read
    // their samples; a channel that is to sound gets its instrument by a
    // program change instead.
    static void reset(fluid_synth_t *synth);
};
