#include "midi/synth/SynthMessages.h"

#include "midi/message/ShortMessage.h"

#include <array>

void SynthMessages::apply(fluid_synth_t *synth, std::uint32_t packed)
{
    const ShortMessage message(packed);
    const int channel = message.channel();
    switch (message.kind()) {
    case ShortMessage::NoteOff:
    case ShortMessage::NoteOn:
        if (message.isNoteOn())
            fluid_synth_noteon(synth, channel, message.note(), message.velocity());
        else
            fluid_synth_noteoff(synth, channel, message.note());
        break;
    case ShortMessage::PolyPressure: fluid_synth_key_pressure(synth, channel, message.note(), message.data2()); break;
    case ShortMessage::ControlChange: fluid_synth_cc(synth, channel, message.controller(), message.value()); break;
    case ShortMessage::ProgramChange: fluid_synth_program_change(synth, channel, message.data1()); break;
    case ShortMessage::ChannelPressure: fluid_synth_channel_pressure(synth, channel, message.data1()); break;
    case ShortMessage::PitchBend:
        fluid_synth_pitch_bend(synth, channel, message.data1() | (message.data2() << 7));
        break;
    case ShortMessage::SystemReset: reset(synth); break;
    default: break;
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
