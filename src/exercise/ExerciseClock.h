#pragma once

// Where the exercise windows read the time from, to know how long an answer
// took. The program uses the system's monotonic clock; tests hand in a clock
// they move by hand.
class ExerciseClock {
public:
    virtual ~ExerciseClock() = default;

    // Seconds on a monotonic clock from an arbitrary origin.
    virtual double seconds() const = 0;
};
