#include "Stress.h"

#include <cmath>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

Stress::Stress(int processes)
{
    for (int i = 0; i < processes; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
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
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}
