#pragma once

#include <cstdint>

// One MIDI short message (a channel message or a one- to three-byte system
// message) as the program sends and receives it. Packed as the output
// service takes it: the status byte in the lowest byte, then the first and
// the second data byte.
class ShortMessage {
public:
    // Status kinds of channel messages (the status byte without its channel).
    static constexpr int NoteOff = 0x80;
    static constexpr int NoteOn = 0x90;
    static constexpr int PolyPressure = 0xA0;
    static constexpr int ControlChange = 0xB0;
    static constexpr int ProgramChange = 0xC0;
    static constexpr int ChannelPressure = 0xD0;
    static constexpr int PitchBend = 0xE0;
    static constexpr int System = 0xF0;
    // The system message that puts a receiver back to its power-on state.
    static constexpr int SystemReset = 0xFF;

    // Controllers the program reads or writes.
    static constexpr int BankSelectMsb = 0;
    static constexpr int BankSelectLsb = 32;
    static constexpr int SustainPedal = 64;
    static constexpr int AllNotesOff = 123;

    constexpr ShortMessage() = default;
    constexpr explicit ShortMessage(std::uint32_t packed) : packed_(packed) {}

    static constexpr ShortMessage fromBytes(int status, int data1 = 0, int data2 = 0)
    {
        return ShortMessage(static_cast<std::uint32_t>(status & 0xFF) | static_cast<std::uint32_t>(data1 & 0xFF) << 8
            | static_cast<std::uint32_t>(data2 & 0xFF) << 16);
    }
    // Channels count from 0 here (0..15), as on the wire.
    static constexpr ShortMessage channelMessage(int kind, int channel, int data1, int data2 = 0)
    {
        return fromBytes((kind & 0xF0) | (channel & 0x0F), data1 & 0x7F, data2 & 0x7F);
    }
    static constexpr ShortMessage noteOn(int channel, int note, int velocity)
    {
        return channelMessage(NoteOn, channel, note, velocity);
    }
    static constexpr ShortMessage noteOff(int channel, int note, int velocity = 0)
    {
        return channelMessage(NoteOff, channel, note, velocity);
    }
    static constexpr ShortMessage controlChange(int channel, int controller, int value)
    {
        return channelMessage(ControlChange, channel, controller, value);
    }
    static constexpr ShortMessage programChange(int channel, int program)
    {
        return channelMessage(ProgramChange, channel, program);
    }

    constexpr std::uint32_t packed() const { return packed_; }
    // The raw bytes, 0..255, before any check: byte(0) is the status.
    constexpr int byte(int index) const { return static_cast<int>(packed_ >> (8 * index) & 0xFF); }
    constexpr int status() const { return byte(0); }
    constexpr bool hasStatus() const { return status() >= 0x80; }
    constexpr bool isChannelMessage() const { return hasStatus() && status() < System; }
    // NoteOn, ControlChange ... for a channel message; the whole status byte
    // for a system message.
    constexpr int kind() const { return isChannelMessage() ? status() & 0xF0 : status(); }
    constexpr int channel() const { return status() & 0x0F; }
    // The data bytes as MIDI reads them: 7 bits.
    constexpr int data1() const { return byte(1) & 0x7F; }
    constexpr int data2() const { return byte(2) & 0x7F; }
    constexpr int note() const { return data1(); }
    constexpr int velocity() const { return data2(); }
    constexpr int controller() const { return data1(); }
    constexpr int value() const { return data2(); }

    // A note-on with velocity 0 is a note-off, as MIDI has it.
    constexpr bool isNoteOn() const { return kind() == NoteOn && velocity() > 0; }
    constexpr bool isNoteOff() const { return kind() == NoteOff || (kind() == NoteOn && velocity() == 0); }
    constexpr bool isControlChange() const { return kind() == ControlChange; }
    constexpr bool isProgramChange() const { return kind() == ProgramChange; }
    constexpr bool isControlChange(int number) const { return isControlChange() && controller() == number; }

    // Bytes in a message that starts with this status byte (1 to 3); 0 for a
    // data byte and for system exclusive, which is no short message.
    static constexpr int length(int status)
    {
        if (status < 0x80 || status > 0xFF)
            return 0;
        switch (status & 0xF0) {
        case ProgramChange:
        case ChannelPressure: return 2;
        case System: break;
        default: return 3;
        }
        switch (status) {
        case 0xF0:
        case 0xF7: return 0;
        case 0xF1:
        case 0xF3: return 2;
        case 0xF2: return 3;
        default: return 1;
        }
    }
    constexpr int length() const { return length(status()); }

    friend constexpr bool operator==(ShortMessage, ShortMessage) = default;

private:
    std::uint32_t packed_ = 0;
};
