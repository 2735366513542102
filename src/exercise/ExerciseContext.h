#pragma once

#include "exercise/SystemClock.h"

class ExerciseHost;
class Microphone;
class MidiInput;
class Midi_interface;
class RandomSource;

// The program-wide services an exercise window works with, handed to it
// when it is built.
struct ExerciseContext {
    Midi_interface &midi;
    RandomSource &random;
    ExerciseHost &host;
    // How long answers take is read from it.
    ExerciseClock &clock = SystemClock::shared();
    // Where notes played on a MIDI keyboard come from; none in windows that
    // only take clicks and keys.
    MidiInput *input = nullptr;
    // Where notes sung come from; none in windows that take no voice.
    Microphone *microphone = nullptr;
};
