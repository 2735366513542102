#pragma once

#include "JackServer.h"
#include "MidiReceiver.h"
#include "RecordingMessageBoxes.h"
#include "TestExerciseHost.h"
#include "exercise/ExerciseContext.h"
#include "exercise/SystemRandom.h"

#include <QCheckBox>

#include <memory>
#include <string>
#include <vector>

class MidiInput;
class Midi_interface;
class SynthEngine;
class SystemMidiService;
class SystemPorts;

// The program's own MIDI output with its device set to a real JACK receiver
// on a server of the test's own, and its MIDI input on that server, for exercise windows whose notes must cross
// a real server. Build it in initTestCase(), check failure(), and open a
// window on context() for each test (the host goes with resetHost()).
class JackRig {
public:
    explicit JackRig(const std::string &receiverName);
    ~JackRig();
    JackRig(const JackRig &) = delete;
    JackRig &operator=(const JackRig &) = delete;

    // Empty when the server, the receiver and the device are ready.
    const std::string &failure() const { return failure_; }

    ExerciseContext context() { return {.midi = *midi, .random = random, .host = *host, .input = input.get()}; }
    // Builds and loads an exercise window on the rig, as the program's
    // factory does, with Auto NEW unticked and the receiver's log emptied.
    template <typename Window, typename State>
    Window *open(State &state)
    {
        auto *window = new Window(state, context());
        window->Form_Load();
        window->template findChild<QCheckBox *>(QStringLiteral("autonewcheck"))->setChecked(false);
        receiver->clear();
        return window;
    }
    // Closes every window of the host and gives the next test a new one.
    void resetHost();

    // The note numbers of the note-ons received, in order; -1 for anything
    // else.
    std::vector<int> notesReceived() const;
    // The spacing of the messages received, in milliseconds, by the frames
    // at which the sender placed them on JACK's clock. A loaded dummy
    // server runs cycles late and its frame clock then loses time, so these
    // can only shrink: good for bounds from above.
    std::vector<double> spacingMs() const;
    // From the first message's arrival to the last's, in milliseconds, by
    // the receiver's clock: a late cycle shifts one arrival, but no time is
    // lost, so this is the one to bound from below.
    double arrivalSpanMs() const;

    std::unique_ptr<JackServer> server;
    std::unique_ptr<MidiReceiver> receiver;
    std::unique_ptr<SynthEngine> synth;
    std::unique_ptr<SystemPorts> ports;
    std::unique_ptr<SystemMidiService> service;
    RecordingMessageBoxes boxes;
    std::unique_ptr<Midi_interface> midi;
    // The program's MIDI input on the same server, sounding what it hears on
    // the rig's output.
    std::unique_ptr<MidiInput> input;
    SystemRandom random;
    std::unique_ptr<TestExerciseHost> host;

private:
    std::string failure_;
};
