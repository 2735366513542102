#pragma once

#include <chrono>
#include <ctime>

// Durations on the steady clock as the benchmarks print them, and CPU time.

inline double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline double us(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The CPU time a thread (CLOCK_THREAD_CPUTIME_ID) or the process
// (CLOCK_PROCESS_CPUTIME_ID) has used, in seconds.
inline double cpuSeconds(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
