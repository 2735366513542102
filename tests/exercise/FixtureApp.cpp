/*
 * Builds fixture windows on states kept per index, so a reopened window gets the same state object
 * again.
 */
#include "FixtureApp.h"

FixtureApp::FixtureApp(FixtureExercise::Wait wait) : playbackWait(wait) {}

QWidget *FixtureApp::open(int index, ExerciseHost &exerciseHost)
{
    // A negative index turns into a huge one here, so at() throws for it too.
    const auto slot = static_cast<std::size_t>(index);
    auto *window = new FixtureExercise(
        Launcher::exercises.at(slot).vocabulary, states.at(slot), context(exerciseHost), playbackWait);
    window->Form_Load();
    return window;
}

FixtureExercise *FixtureApp::open(int index) { return static_cast<FixtureExercise *>(open(index, host)); }
