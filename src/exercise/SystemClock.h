#pragma once

#include "exercise/ExerciseClock.h"

// The system's monotonic clock.
class SystemClock : public ExerciseClock {
public:
    double seconds() const override;

    // The one the program uses wherever no other clock is handed in.
    static SystemClock &shared();
};
