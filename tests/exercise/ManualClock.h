#pragma once

#include "exercise/ExerciseClock.h"

// A clock that stands still until a test moves it.
class ManualClock : public ExerciseClock {
public:
    double seconds() const override { return now; }
    void advance(double by) { now += by; }

    double now = 1000;
};
