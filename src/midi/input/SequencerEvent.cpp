#include "midi/input/SequencerEvent.h"

#include <alsa/asoundlib.h>

#include <algorithm>

std::optional<ShortMessage> SequencerEvent::message(const snd_seq_event &ev)
{
    switch (ev.type) {
    case SND_SEQ_EVENT_NOTEON:
        // A velocity of 0 stays as it came: ShortMessage reads it as a note-off.
        return ShortMessage::noteOn(ev.data.note.channel, ev.data.note.note, ev.data.note.velocity);
    case SND_SEQ_EVENT_NOTEOFF:
        return ShortMessage::noteOff(ev.data.note.channel, ev.data.note.note, ev.data.note.off_velocity);
    case SND_SEQ_EVENT_KEYPRESS:
        return ShortMessage::channelMessage(
            ShortMessage::PolyPressure, ev.data.note.channel, ev.data.note.note, ev.data.note.velocity);
    case SND_SEQ_EVENT_CONTROLLER:
        return ShortMessage::controlChange(
            ev.data.control.channel, static_cast<int>(ev.data.control.param), ev.data.control.value);
    case SND_SEQ_EVENT_PGMCHANGE: return ShortMessage::programChange(ev.data.control.channel, ev.data.control.value);
    case SND_SEQ_EVENT_CHANPRESS:
        return ShortMessage::channelMessage(
            ShortMessage::ChannelPressure, ev.data.control.channel, ev.data.control.value);
    case SND_SEQ_EVENT_PITCHBEND: {
        // The client may have written any int: beyond the bend's range it is
        // held at the ends, where adding the centre could overflow.
        const int value = std::clamp(ev.data.control.value, -8192, 8191) + 8192;
        return ShortMessage::channelMessage(
            ShortMessage::PitchBend, ev.data.control.channel, value & 0x7F, value >> 7 & 0x7F);
    }
    default: return std::nullopt;
    }
}
