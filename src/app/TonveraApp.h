#pragma once

#include "app/ExerciseWindows.h"
#include "app/MDIForm1.h"
#include "midi/Microphone.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"
#include "ui/QtMessageBoxes.h"

// The whole program as it runs on a desktop: the built-in synthesizer and the
// system's MIDI ports behind one MIDI output, and the main window over them.
class TonveraApp {
public:
    TonveraApp();

    // Starts loading the SoundFont, listens to the microphone chosen on the
    // command line or by TONVERA_MICROPHONE, then runs the start-up sequence.
    void start();

    SynthEngine synth;
    SystemPorts ports;
    SystemMidiService service {synth, ports};
    QtMessageBoxes boxes;
    Midi_interface midi {service, boxes};
    MidiInput input {midi};
    Microphone microphone {midi};
    ExerciseWindows exercises {midi};
    MDIForm1 window {midi, boxes, &exercises};
};
