#pragma once

class ExerciseHost;
class Midi_interface;
class RandomSource;

// The program-wide services an exercise window works with, handed to it
// when it is built.
struct ExerciseContext {
    Midi_interface &midi;
    RandomSource &random;
    ExerciseHost &host;
};
