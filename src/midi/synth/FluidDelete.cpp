/*
 * Passes each handle's object to the FluidSynth call that frees its type.
 */
#include "midi/synth/FluidDelete.h"

#include <fluidsynth.h>

void FluidDelete::operator()(fluid_settings_t *settings) const { delete_fluid_settings(settings); }

void FluidDelete::operator()(fluid_synth_t *synth) const { delete_fluid_synth(synth); }
