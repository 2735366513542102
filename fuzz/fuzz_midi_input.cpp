// What the MIDI input makes of the bytes other programs send: the JACK
// input's events as raw bytes of any size, the ALSA sequencer's events as
// whatever another client wrote into them, and the short message read from
// either. The first byte of each record says which.

#include "FuzzBytes.h"

#include "midi/input/InputFilter.h"
#include "midi/input/SequencerEvent.h"
#include "midi/message/ShortMessage.h"

#include <alsa/asoundlib.h>

#include <array>
#include <cstdint>
#include <optional>

namespace {

// A channel message's length as MIDI defines it, by the high nibble of its
// status; 0 for anything that is no channel message.
int channelMessageLength(int status)
{
    if (status < 0x80 || status >= 0xF0)
        return 0;
    const int kind = status & 0xF0;
    return kind == ShortMessage::ProgramChange || kind == ShortMessage::ChannelPressure ? 2 : 3;
}

// Whatever a message was read from, what the program goes on with is a
// channel message whose bytes the wire could carry.
void checkRead(ShortMessage message)
{
    FUZZ_CHECK(message.isChannelMessage());
    FUZZ_CHECK(message.byte(1) < 0x80 && message.byte(2) < 0x80 && message.byte(3) == 0);
    FUZZ_CHECK(!(message.isNoteOn() && message.isNoteOff()));
    FUZZ_CHECK(message.note() >= 0 && message.note() < 128);
}

void jackEvent(FuzzBytes &in)
{
    const std::uint8_t head = in.byte();
    std::array<unsigned char, 4> bytes {};
    const std::size_t size = in.read(bytes.data(), head & 0x03 ? (head & 0x03) + (head >> 7) : 0);
    const std::optional<ShortMessage> message = readInput(bytes.data(), size);
    const int expected = channelMessageLength(bytes[0]);
    bool dataClean = true;
    for (std::size_t i = 1; i < size; ++i)
        dataClean = dataClean && bytes[i] < 0x80;
    FUZZ_CHECK(message.has_value() == (size > 0 && static_cast<int>(size) == expected && dataClean));
    if (message) {
        checkRead(*message);
        FUZZ_CHECK(message->length() == static_cast<int>(size));
        for (std::size_t i = 0; i < size; ++i)
            FUZZ_CHECK(message->byte(static_cast<int>(i)) == bytes[i]);
    }
    // JACK gives sizes as size_t: one beyond 32 bits is never taken for the
    // few bytes left after narrowing.
    if constexpr (sizeof(std::size_t) > 4)
        FUZZ_CHECK(!readInput(bytes.data(), size + (std::size_t(1) << 32)));
}

int expectedKind(int type)
{
    switch (type) {
    case SND_SEQ_EVENT_NOTEON: return ShortMessage::NoteOn;
    case SND_SEQ_EVENT_NOTEOFF: return ShortMessage::NoteOff;
    case SND_SEQ_EVENT_KEYPRESS: return ShortMessage::PolyPressure;
    case SND_SEQ_EVENT_CONTROLLER: return ShortMessage::ControlChange;
    case SND_SEQ_EVENT_PGMCHANGE: return ShortMessage::ProgramChange;
    case SND_SEQ_EVENT_CHANPRESS: return ShortMessage::ChannelPressure;
    case SND_SEQ_EVENT_PITCHBEND: return ShortMessage::PitchBend;
    default: return 0;
    }
}

void alsaEvent(FuzzBytes &in)
{
    snd_seq_event_t event;
    in.read(&event, sizeof event);
    // Mostly the channel events, which are where the fields are read.
    if (event.type & 0x80)
        event.type = static_cast<snd_seq_event_type_t>(SND_SEQ_EVENT_NOTEON + event.type % 8);
    const std::optional<ShortMessage> message = SequencerEvent::message(event);
    const int kind = expectedKind(event.type);
    FUZZ_CHECK(message.has_value() == (kind != 0));
    if (!message)
        return;
    checkRead(*message);
    FUZZ_CHECK(message->kind() == kind);
    const bool noteEvent
        = kind == ShortMessage::NoteOn || kind == ShortMessage::NoteOff || kind == ShortMessage::PolyPressure;
    FUZZ_CHECK(message->channel() == (noteEvent ? event.data.note.channel : event.data.control.channel) % 16);
    if (kind == ShortMessage::PitchBend) {
        // ALSA's bend runs from -8192 to 8191 around the centre; beyond, it
        // is held at its ends.
        const int bend = message->data1() + (message->data2() << 7) - 8192;
        const int sent = event.data.control.value;
        FUZZ_CHECK(bend == (sent < -8192 ? -8192 : sent > 8191 ? 8191 : sent));
    }
    // What the sequencer delivered is what the JACK input would have read
    // from the same bytes on the wire.
    const std::array<unsigned char, 3> wire {static_cast<unsigned char>(message->byte(0)),
        static_cast<unsigned char>(message->byte(1)), static_cast<unsigned char>(message->byte(2))};
    FUZZ_CHECK(readInput(wire.data(), static_cast<std::size_t>(message->length())) == message);
}

void packedMessage(FuzzBytes &in)
{
    std::uint32_t packed = 0;
    in.read(&packed, sizeof packed);
    const ShortMessage message(packed);
    FUZZ_CHECK(message.packed() == packed);
    FUZZ_CHECK(message.data1() < 128 && message.data2() < 128);
    FUZZ_CHECK(message.length() >= 0 && message.length() <= 3);
    FUZZ_CHECK(!(message.isNoteOn() && message.isNoteOff()));
    if (message.isChannelMessage()) {
        FUZZ_CHECK(message.length() == channelMessageLength(message.status()));
        FUZZ_CHECK(ShortMessage::channelMessage(message.kind(), message.channel(), message.data1(), message.data2())
            == ShortMessage::fromBytes(message.status(), message.data1(), message.data2()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzBytes in(data, size);
    while (!in.empty()) {
        switch (in.byte() % 3) {
        case 0: jackEvent(in); break;
        case 1: alsaEvent(in); break;
        default: packedMessage(in);
        }
    }
    return 0;
}
