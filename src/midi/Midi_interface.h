#pragma once

#include "midi/MidiService.h"

#include <QObject>
#include <QtGlobal>

#include <cstdint>
#include <string>

class MessageBoxes;

// The program's one MIDI output: the sound settings every exercise reads,
// the state of the output device, and the messages sent to it. Failures are
// shown to the user and never stop the program.
class Midi_interface {
public:
    Midi_interface(MidiService &service, MessageBoxes &boxes);
    ~Midi_interface();
    Midi_interface(const Midi_interface &) = delete;
    Midi_interface &operator=(const Midi_interface &) = delete;

    // The start values of the sound settings: the built-in synthesizer,
    // channel 1, velocity 100, instrument 24 (nylon-string guitar).
    static constexpr std::int32_t startDevice = 0;
    static constexpr std::int16_t startChannel = 1;
    static constexpr std::int16_t startVelocity = 100;
    static constexpr std::int16_t startProgram = 24;

    // Sound settings, program-wide; given their start values at start-up and
    // changed by the settings window.
    std::int32_t MidiDeviceId = startDevice;
    std::int16_t MidiChannel = startChannel;
    std::int16_t NoteVelocity = startVelocity;
    std::int16_t InstrumentProgram = startProgram;

    // Device state: changed only by ToggleMidiOut (and reset at start-up).
    bool MidiIsOpen = false;
    MidiService::Handle MidiOutHandle = 0;

    // 1 on success, -1 on failure (already reported). Neither touches MidiIsOpen.
    std::int16_t OpenMidiOut(std::int32_t deviceId);
    std::int16_t CloseMidiOut();
    // operation: "Open", "Close", "ShortMsg" (a message sent) or "Thru" (a
    // note from the keyboard passed on); the box says it in the user's words,
    // with the device's name and why.
    void ReportMidiError(const std::string &operation, int code);
    // The result of a message sent to the open device, by whichever path
    // (operation, as ReportMidiError() names it): of an outage (a run of
    // failed sends until one succeeds again) only the first failure is
    // shown.
    void ReportSendResult(int result, const std::string &operation = "ShortMsg");
    // What the device has to say (MidiService::takeNotice()), shown if
    // anything; also whenever the service has news, on the GUI thread.
    void showNotice();
    // A failure of another part of the sound (the microphone), shown as the
    // output's own are.
    void showMessage(const std::string &text) { show(text); }

    void SendShortMessage(int status, int data1, int data2);
    void NoteOn(int channel, int note, int velocity);
    void SelectInstrument(int channel, int program, int bankMsb, int bankLsb);
    void ToggleMidiOut();

    MidiService &service() { return service_; }

    static constexpr const char *notOpenText
        = QT_TRANSLATE_NOOP("Midi_interface", "You must open the MIDI device first");

private:
    // A box is modal: while it is open its event loop keeps sending (the
    // keys played go on, a question plays on), and a failure meanwhile
    // would open one box inside another. None opens while one is.
    void show(const std::string &text);

    MidiService &service_;
    MessageBoxes &boxes_;
    bool boxOpen_ = false;
    bool sendFailing_ = false;
    // The service's news reach the GUI thread through its events.
    QObject news_;
};
