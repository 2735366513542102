#pragma once

class ExerciseHost;
class QWidget;

// Builds the exercise windows. Each opening builds a new window, whose load
// places it with the host, which closes the other exercise windows.
class ExerciseFactory {
public:
    virtual ~ExerciseFactory() = default;

    // Builds and loads the window of the exercise of that launcher index;
    // nullptr when it has none for that index.
    virtual QWidget *open(int index, ExerciseHost &host) = 0;
};
