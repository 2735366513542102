#include "midi/synth/RealtimePriority.h"

#include <pthread.h>
#include <sched.h>

bool RealtimePriority::raise()
{
    sched_param param{};
    param.sched_priority = priority;
    // Reset on fork: a program started from here gets no real-time threads.
    return pthread_setschedparam(pthread_self(), SCHED_FIFO | SCHED_RESET_ON_FORK, &param) == 0;
}
