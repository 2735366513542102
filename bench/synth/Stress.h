#pragma once

#include <sys/types.h>
#include <vector>

// Busy processes at normal priority: the CPU stalls a desktop sees when a
// browser or a build runs beside the program. At the lowest priority
// (niceness 19) they take almost nothing from the program and its sound
// server, but keep every CPU awake: on a virtual machine a thread woken on
// an idle CPU waits for the host to run that CPU again.
class Stress {
public:
    explicit Stress(int processes, int niceness = 0);
    ~Stress();
    Stress(const Stress &) = delete;
    Stress &operator=(const Stress &) = delete;

private:
    std::vector<pid_t> children_;
};
