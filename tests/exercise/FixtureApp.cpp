#include "FixtureApp.h"

FixtureApp::FixtureApp(FixtureExercise::Wait wait) : playbackWait(wait)
{
}

QWidget *FixtureApp::open(int index, ExerciseHost &exerciseHost)
{
    auto *window = new FixtureExercise(index, states.at(static_cast<std::size_t>(index)), context(exerciseHost),
                                       playbackWait);
    window->Form_Load();
    return window;
}

FixtureExercise *FixtureApp::open(int index)
{
    return static_cast<FixtureExercise *>(open(index, host));
}
