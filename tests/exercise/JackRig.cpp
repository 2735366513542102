/*
 * Assembles a working JACK setup in order of dependency: server, receiver, synthesizer and ports,
 * MIDI service, output, host and input. It then looks up the receiver in the program's own device
 * list and opens the output on it. The first step that fails stores its reason and ends
 * construction, which leaves the later pointers null, so failure() has to be checked before
 * context() or open() dereferences them. The measuring methods read nothing but the receiver's
 * log.
 */
#include "JackRig.h"

#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/message/ShortMessage.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"

#include <cstdint>

JackRig::JackRig(const std::string &receiverName)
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
    // The built-in synthesizer is device 0 of the list; it is never opened here.
    synth = std::make_unique<SynthEngine>(std::vector<std::string>{}, SynthEngine::Output::Offline);
    ports = std::make_unique<SystemPorts>();
    service = std::make_unique<SystemMidiService>(*synth, *ports);
    midi = std::make_unique<Midi_interface>(*service, boxes);
    host = std::make_unique<TestExerciseHost>();
    // Opened before the output, whose client would otherwise take the
    // program's client name first.
    input = std::make_unique<MidiInput>(*midi);
    input->start();
    // An empty port name means that the input has no JACK port, so the rig counts as failed even
    // though the server started.
    if (input->jackPortName().empty()) {
        failure_ = "the MIDI input found no JACK server";
        return;
    }

    const std::string wanted = receiver->portName() + SystemPorts::jackSuffix;
    const int count = service->deviceCount();
    // The search skips device 0, the synthesizer. If several devices bear the wanted name, the
    // last one is taken.
    for (int device = 1; device < count; ++device)
        if (service->deviceName(device) == wanted)
            midi->MidiDeviceId = device;
    // An id that is still zero or negative shows that the loop matched nothing.
    if (midi->MidiDeviceId <= 0) {
        failure_ = "the receiver " + wanted + " is not in the device list";
        return;
    }
    midi->ToggleMidiOut();
    // A message box raised while opening counts as a failure too, even when the output says it is
    // open.
    if (!midi->MidiIsOpen || !boxes.boxes.empty())
        failure_ = "the JACK device did not open";
}

JackRig::~JackRig()
{
    // midi is null when the constructor gave up early, hence the first test. The output is closed
    // while its service and the receiver still exist.
    if (midi && midi->MidiIsOpen)
        midi->ToggleMidiOut();
    // Every JACK client goes before its server.
    host.reset();
    input.reset();
    midi.reset();
    service.reset();
    ports.reset();
    synth.reset();
    receiver.reset();
    server.reset();
}

void JackRig::resetHost()
{
    // The new host is built before the assignment destroys the old one, so both exist for a
    // moment.
    host = std::make_unique<TestExerciseHost>();
}

std::vector<int> JackRig::notesReceived() const
{
    std::vector<int> notes;
    for (const MidiReceiver::Message &message : receiver->messages()) {
        const ShortMessage received = message.shortMessage();
        // Other messages keep their place as -1 rather than being dropped, so an unexpected
        // note-off shows up in a comparison.
        notes.push_back(received.kind() == ShortMessage::NoteOn ? received.note() : -1);
    }
    return notes;
}

double JackRig::arrivalSpanMs() const
{
    const std::vector<MidiReceiver::Message> messages = receiver->messages();
    // A span needs two messages; front() and back() must not be called on an empty list.
    if (messages.size() < 2)
        return 0.0;
    return std::chrono::duration<double, std::milli>(messages.back().arrival - messages.front().arrival).count();
}

std::vector<double> JackRig::spacingMs() const
{
    std::vector<double> gaps;
    const std::vector<MidiReceiver::Message> messages = receiver->messages();
    // Starting at 1 pairs each message with the one before it: n messages give n - 1 gaps, and
    // none or one gives an empty list.
    for (std::size_t i = 1; i < messages.size(); ++i) {
        // A message's frame already holds its offset in the cycle.
        const double frames = static_cast<double>(static_cast<std::int32_t>(messages[i].frame - messages[i - 1].frame));
        // Frames become milliseconds through the sample rate: 480 frames at 48000 per second are
        // 10 ms.
        gaps.push_back(frames * 1000.0 / receiver->sampleRate());
    }
    return gaps;
}
