#pragma once

#include "app/ExerciseFactory.h"
#include "app/Launcher.h"
#include "exercise/ExerciseState.h"
#include "exercise/SystemRandom.h"

#include <array>
#include <memory>

class Microphone;
class MidiInput;
class Midi_interface;

// Builds the exercise windows of the program from the launcher's registry.
// It keeps what each exercise remembers across a close and a reopen (its
// question), and the one random generator all exercises draw from.
class ExerciseWindows : public ExerciseFactory {
public:
    // random: where the exercises draw from; the system's generator when
    // none is given (tests hand in a seeded or scripted one).
    explicit ExerciseWindows(Midi_interface &midi, RandomSource *random = nullptr);

    QWidget *open(int index, ExerciseHost &host) override;
    // The windows built from now on answer what is played on it.
    void listenTo(MidiInput &input) { input_ = &input; }
    // And what is sung into it.
    void listenTo(Microphone &microphone) { microphone_ = &microphone; }

private:
    Midi_interface &midi_;
    SystemRandom systemRandom_;
    RandomSource &random_;
    MidiInput *input_ = nullptr;
    Microphone *microphone_ = nullptr;
    // By launcher index.
    std::array<std::unique_ptr<ExerciseState>, Launcher::count> states_;
};
