#pragma once

#include "exercise/ExerciseHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <array>
#include <vector>

// A main window for exercise tests: a shown QMdiArea that holds each
// exercise window in a maximized sub-window deleted on close, as the real
// main window does. It logs the close requests it gets.
class TestExerciseHost : public ExerciseHost {
public:
    TestExerciseHost();

    void placeExercise(int index, QWidget *window) override;
    void closeExercise(int index) override;
    bool isQuitting() const override { return quitting; }

    // The window of that exercise while its sub-window is open.
    QWidget *window(int index) const;

    QMdiArea area;
    bool quitting = false;
    std::vector<int> closeRequests;

private:
    std::array<QPointer<QMdiSubWindow>, 5> subWindows_;
};
