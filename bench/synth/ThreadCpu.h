#pragma once

#include <cstdint>
#include <map>
#include <string>

// CPU time of this process's threads, from the kernel's per-thread
// scheduler statistics (nanoseconds, not clock ticks).
class ThreadCpu {
public:
    // Thread id -> name and nanoseconds on a CPU so far.
    using Sample = std::map<long, std::pair<std::string, std::uint64_t>>;
    static Sample sample();
    // All threads but the one with id `except` (0: none left out).
    static std::uint64_t nanoseconds(long except = 0);
};
