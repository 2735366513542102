#pragma once

#include "midi/MidiService.h"

#include <cstdint>
#include <string>

class MessageBoxes;

// The program's one MIDI output: the sound settings every exercise reads,
// the state of the output device, and the messages sent to it. Failures are
// shown to the user and never stop the program.
class Midi_interface {
public:
    Midi_interface(MidiService &service, MessageBoxes &boxes);

    // Sound settings, program-wide; given their start values at start-up and
    // changed by the settings window.
    std::int32_t MidiDeviceId = 0;
    std::int16_t MidiChannel = 1;
    std::int16_t NoteVelocity = 100;
    std::int16_t InstrumentProgram = 24;

    // Device state: changed only by ToggleMidiOut (and reset at start-up).
    bool MidiIsOpen = false;
    MidiService::Handle MidiOutHandle = 0;

    // 1 on success, -1 on failure (already reported). Neither touches MidiIsOpen.
    std::int16_t OpenMidiOut(std::int32_t deviceId);
    std::int16_t CloseMidiOut();
    void ReportMidiError(const std::string &operation, int code);

    void SendShortMessage(int status, int data1, int data2);
    void NoteOn(int channel, int note, int velocity);
    void SelectInstrument(int channel, int program, int bankMsb, int bankLsb);
    void ToggleMidiOut();

    // Status + 256 * data1 + 65536 * data2: byte 0 status, byte 1 data1,
    // byte 2 data2, byte 3 zero.
    static std::uint32_t packShortMessage(int status, int data1, int data2);

    MidiService &service() { return service_; }

    static constexpr const char *notOpenText = "You must open the MIDI device first";

private:
    MidiService &service_;
    MessageBoxes &boxes_;
};
