#include "midi/synth/SynthMessages.h"

#include <array>

void SynthMessages::apply(fluid_synth_t *synth, std::uint32_t packed)
{
    const unsigned status = packed & 0xFF;
    const int channel = static_cast<int>(status & 0x0F);
    const int data1 = static_cast<int>((packed >> 8) & 0x7F);
    const int data2 = static_cast<int>((packed >> 16) & 0x7F);
    switch (status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth, channel, data1);
        break;
    case 0x90:
        if (data2 == 0)
            fluid_synth_noteoff(synth, channel, data1);
        else
            fluid_synth_noteon(synth, channel, data1, data2);
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth, channel, data1, data2);
        break;
    case 0xB0:
        fluid_synth_cc(synth, channel, data1, data2);
        break;
    case 0xC0:
        fluid_synth_program_change(synth, channel, data1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth, channel, data1);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7));
        break;
    case 0xF0:
        if (status == 0xFF)
            reset(synth);
        break;
    default:
        break;
    }
}

// FluidSynth's reset finds no instrument for a channel while no SoundFont is
// in the synthesizer; putting the SoundFonts back selects instruments again,
// except on channels that are switched off meanwhile. Allocates nothing of
// its own: it may run on the audio thread.
void SynthMessages::reset(fluid_synth_t *synth)
{
    std::array<fluid_sfont_t *, 8> fonts {};
    std::size_t count = 0;
    fluid_synth_reset_basic_channel(synth, -1);
    while (count < fonts.size()) {
        fluid_sfont_t *font = fluid_synth_get_sfont(synth, 0);
        if (!font)
            break;
        fluid_synth_remove_sfont(synth, font);
        fonts[count++] = font;
    }
    fluid_synth_system_reset(synth);
    fluid_synth_reset_basic_channel(synth, -1);
    while (count > 0)
        fluid_synth_add_sfont(synth, fonts[--count]);
    fluid_synth_set_basic_channel(synth, 0, FLUID_CHANNEL_MODE_OMNION_POLY, fluid_synth_count_midi_channels(synth));
}
