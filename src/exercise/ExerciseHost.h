#pragma once

class QWidget;

// What an exercise window needs of the main window that hosts it. Exercises
// are numbered as the launcher numbers them: 0 notes, 1 intervals, 2 chords,
// 3 scales, 4 harmony.
class ExerciseHost {
public:
    virtual ~ExerciseHost() = default;

    // Puts the window into the client area below the launcher, filling it,
    // and shows it. The host closes it (and so deletes it) when the user or
    // closeExercise() closes it.
    virtual void placeExercise(int index, QWidget *window) = 0;
    // Closes the window of that exercise if it is open; does nothing otherwise.
    virtual void closeExercise(int index) = 0;
    // True once the user has confirmed the exit.
    virtual bool isQuitting() const = 0;
};

// Builds the exercise windows. Each opening builds a new window, whose load
// places it with the host and closes the other exercise windows.
class ExerciseFactory {
public:
    virtual ~ExerciseFactory() = default;

    // Builds and loads the window of exercise index; nullptr while that
    // exercise has no window of its own yet.
    virtual QWidget *open(int index, ExerciseHost &host) = 0;
};
