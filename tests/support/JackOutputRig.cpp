/*
 * Builds the program's MIDI output in layers, each handed the ones below it, and takes it down in
 * reverse. A constructor step that fails leaves its reason in failure_ and the later pointers
 * null, so openPort, which uses service and midi unchecked, needs a rig that was built without
 * failure.
 */
#include "JackOutputRig.h"

#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"

JackOutputRig::JackOutputRig(const std::string &receiverName, const std::vector<std::string> &soundFonts)
{
    server = std::make_unique<JackServer>();
    if (!server->start()) {
        failure_ = server->failure();
        return;
    }
    receiver = std::make_unique<MidiReceiver>(receiverName);
    if (!receiver->isOpen()) {
        failure_ = receiver->failure();
        return;
    }
    synth = std::make_unique<SynthEngine>(soundFonts, SynthEngine::Output::Offline);
    ports = std::make_unique<SystemPorts>();
    service = std::make_unique<SystemMidiService>(*synth, *ports);
    midi = std::make_unique<Midi_interface>(*service, boxes);
}

JackOutputRig::~JackOutputRig()
{
    // Runs while the service is still there to take the close; does nothing if the constructor
    // stopped before midi was made.
    closeOutput();
    midi.reset();
    service.reset();
    ports.reset();
    synth.reset();
    receiver.reset();
    server.reset();
}

bool JackOutputRig::openPort(const std::string &jackPort)
{
    closeOutput();
    const std::string wanted = jackPort + SystemPorts::jackSuffix;
    int found = -1;
    const int count = service->deviceCount();
    // Device 0 is the built-in synthesizer, so the search starts at 1; with duplicate names the
    // last one wins.
    for (int device = 1; device < count; ++device)
        if (service->deviceName(device) == wanted)
            found = device;
    if (found < 0) {
        failure_ = "the port " + wanted + " is not in the device list";
        return false;
    }
    midi->MidiDeviceId = found;
    midi->ToggleMidiOut();
    // Boxes recorded before this call count too, since nothing here clears them.
    if (!midi->MidiIsOpen || !boxes.boxes.empty()) {
        failure_ = "the JACK device " + wanted + " did not open";
        return false;
    }
    return true;
}

void JackOutputRig::closeOutput()
{
    if (midi && midi->MidiIsOpen)
        midi->ToggleMidiOut();
}
