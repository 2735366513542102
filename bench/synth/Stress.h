#pragma once

#include <sys/types.h>
#include <vector>

// Busy processes at normal priority: the CPU stalls a desktop sees when a
// browser or a build runs beside the program.
class Stress {
public:
    explicit Stress(int processes);
    ~Stress();
    Stress(const Stress &) = delete;
    Stress &operator=(const Stress &) = delete;

private:
    std::vector<pid_t> children_;
};
