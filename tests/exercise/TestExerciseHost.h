#pragma once

#include "app/Launcher.h"
#include "exercise/ExerciseHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <array>
#include <vector>

// A main window for exercise tests: a shown QMdiArea that holds each
// exercise window in a maximized sub-window deleted on close, as the real
// main window does, by launcher index. It logs the close requests it gets.
class TestExerciseHost : public ExerciseHost {
public:
    TestExerciseHost();

    void placeExercise(const ExerciseVocabulary &exercise, QWidget *window) override;
    bool isQuitting() const override { return quitting; }

    // Closes the window of that exercise if it is open.
    void closeExercise(int index);
    void closeExercise(const ExerciseVocabulary &exercise) { closeExercise(Launcher::indexOf(exercise)); }

    // The window of that exercise while its sub-window is open.
    QWidget *window(int index) const;
    QWidget *window(const ExerciseVocabulary &exercise) const { return window(Launcher::indexOf(exercise)); }

    QMdiArea area;
    bool quitting = false;
    std::vector<int> closeRequests;

private:
    std::array<QPointer<QMdiSubWindow>, Launcher::count> subWindows_;
};
