#pragma once

class QWidget;
struct ExerciseVocabulary;

// What an exercise window needs of the main window that hosts it.
class ExerciseHost {
public:
    virtual ~ExerciseHost() = default;

    // Puts the window of that exercise into the client area below the
    // launcher, filling it, shows it, and closes the windows of the other
    // exercises. The host closes it (and so deletes it) when the user closes
    // it or another exercise's window opens.
    virtual void placeExercise(const ExerciseVocabulary &exercise, QWidget *window) = 0;
    // True once the user has confirmed the exit.
    virtual bool isQuitting() const = 0;
};
