/*
 * Reads the steady clock as fractional seconds; only the difference between two readings is
 * meaningful.
 */
#include "exercise/SystemClock.h"

#include <chrono>

double SystemClock::seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SystemClock &SystemClock::shared()
{
    static SystemClock clock;
    return clock;
}
