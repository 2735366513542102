#pragma once

#include <sys/types.h>
#include <vector>

// Busy processes at normal priority: the CPU stalls a desktop sees when a
// browser or a build runs beside the program. At the lowest priority
// (niceness 19) they take almost nothing from the program and its sound
// server but keep every CPU busy, which tells the cost of waking an idle CPU
// (large on some virtual machines) apart from load.
class Stress {
public:
    explicit Stress(int processes, int niceness = 0);
    ~Stress();
    Stress(const Stress &) = delete;
    Stress &operator=(const Stress &) = delete;

private:
    std::vector<pid_t> children_;
};
