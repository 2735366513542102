#pragma once

#include "ExerciseApp.h"
#include "FixtureExercise.h"
#include "app/Launcher.h"

#include <array>

// The application around the fixture exercise, which stands in for any of
// the launcher's exercises, with that exercise's vocabulary: the
// per-exercise states that outlive the windows, and the wait its playback
// uses. open() builds and loads a window as the real factory does.
class FixtureApp : public ExerciseApp {
public:
    explicit FixtureApp(FixtureExercise::Wait playbackWait = FixtureExercise::Wait::None);

    QWidget *open(int index, ExerciseHost &host) override;
    FixtureExercise *open(int index);

    std::array<FixtureState, Launcher::count> states;
    FixtureExercise::Wait playbackWait;
};
