/*
 * Forks children that spin on the CPU until the destructor ends them.
 */
#include "Stress.h"

#include <cmath>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

Stress::Stress(int processes, int niceness)
{
    for (int i = 0; i < processes; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (niceness != 0 && nice(niceness) == -1)
                _exit(1);
            // volatile keeps the compiler from dropping the unused arithmetic.
            volatile double x = 1.0;
            for (;;)
                x = std::sqrt(x + 1.0);
        }
        children_.push_back(pid);
    }
}

Stress::~Stress()
{
    for (const pid_t pid : children_) {
        // The children never exit by themselves; waitpid() then reaps them.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}
