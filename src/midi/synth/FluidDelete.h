#pragma once

#include <memory>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

// Frees FluidSynth's objects with FluidSynth's own calls, for the handles
// below: each object has one owner, and goes when its handle does. A
// synthesizer points at the settings it was made with, so an owner of both
// declares the settings' handle first: members go in the reverse order of
// their declaration, and the synthesizer then goes before its settings.
struct FluidDelete {
    void operator()(fluid_settings_t *settings) const;
    void operator()(fluid_synth_t *synth) const;
};

using FluidSettingsHandle = std::unique_ptr<fluid_settings_t, FluidDelete>;
using FluidSynthHandle = std::unique_ptr<fluid_synth_t, FluidDelete>;
