#pragma once

#include "RecordingMessageBoxes.h"
#include "StampingService.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"

#include <string>
#include <vector>

// The program's MIDI output as it starts (device 0, the built-in
// synthesizer playing through the desktop's audio, its instrument chosen),
// each message stamped as it leaves Midi_interface, for the benchmarks that
// hear what the program sends. Start the PulseRig's recording before it.
class ProgramSynth {
public:
    using Clock = StampingService::Clock;

    // Starts loading the SoundFont.
    ProgramSynth();
    // Closes the output, as the program does when it ends.
    ~ProgramSynth();
    ProgramSynth(const ProgramSynth &) = delete;
    ProgramSynth &operator=(const ProgramSynth &) = delete;

    // Opens the output and selects the instrument: empty when the
    // synthesizer plays, else why not.
    std::string open();

    // One line of what the sound goes through: SoundFont, output, buffer,
    // the silence after which the output pauses, instrument.
    std::string conditions() const;

    SynthEngine synth;
    SystemPorts ports;
    SystemMidiService system;
    StampingService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi;
};
