#pragma once

#include "JackOutputRig.h"
#include "TestExerciseHost.h"
#include "exercise/ExerciseContext.h"
#include "exercise/SystemRandom.h"

#include <QCheckBox>

#include <memory>
#include <string>

class MidiInput;

// The program's own MIDI output with its device set to a real JACK receiver
// on a server of the test's own, and its MIDI input on that server, for
// exercise windows whose notes must cross a real server. Build it in
// initTestCase(), check failure(), and open a window on context() for each
// test (the host goes with resetHost()).
class JackRig : public JackOutputRig {
public:
    explicit JackRig(const std::string &receiverName);
    ~JackRig() override;

    ExerciseContext context() { return {.midi = *midi, .random = random, .host = *host, .input = input.get()}; }
    // Builds and loads an exercise window on the rig, as the program's
    // factory does, with Auto NEW unticked and the receiver's log emptied.
    template <typename Window, typename State> Window *open(State &state)
    {
        auto *window = new Window(state, context());
        window->Form_Load();
        window->template findChild<QCheckBox *>(QStringLiteral("autonewcheck"))->setChecked(false);
        receiver->clear();
        return window;
    }
    // Closes every window of the host and gives the next test a new one.
    void resetHost();

    // The program's MIDI input on the same server, sounding what it hears on
    // the rig's output.
    std::unique_ptr<MidiInput> input;
    SystemRandom random;
    std::unique_ptr<TestExerciseHost> host;
};
