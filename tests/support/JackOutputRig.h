#pragma once

#include "JackServer.h"
#include "MidiReceiver.h"
#include "RecordingMessageBoxes.h"

#include <memory>
#include <string>
#include <vector>

class Midi_interface;
class SynthEngine;
class SystemMidiService;
class SystemPorts;

// The program's own MIDI output (Midi_interface over the system's MIDI
// service) on a JACK server of the test's own, with a real JACK receiver on
// that server to choose as its device. Check failure() once it is built.
// Every JACK client goes before the server when it ends.
class JackOutputRig {
public:
    // soundFonts: those of the built-in synthesizer, device 0; none where
    // the test never opens it.
    explicit JackOutputRig(const std::string &receiverName, const std::vector<std::string> &soundFonts = {});
    virtual ~JackOutputRig();
    JackOutputRig(const JackOutputRig &) = delete;
    JackOutputRig &operator=(const JackOutputRig &) = delete;

    // Empty when the server and the receiver are ready (and the device,
    // once openReceiver() has run).
    const std::string &failure() const { return failure_; }

    // Sets the output's device to a JACK port ("client:port") and opens it,
    // closing the device that was open; false when it would not open, and
    // failure() says why.
    bool openPort(const std::string &jackPort);
    // The same for the receiver's port.
    bool openReceiver() { return openPort(receiver->portName()); }
    // Closes the output's device if it is open.
    void closeOutput();

    std::unique_ptr<JackServer> server;
    std::unique_ptr<MidiReceiver> receiver;
    std::unique_ptr<SynthEngine> synth;
    std::unique_ptr<SystemPorts> ports;
    std::unique_ptr<SystemMidiService> service;
    RecordingMessageBoxes boxes;
    std::unique_ptr<Midi_interface> midi;

protected:
    std::string failure_;
};
