#pragma once

#include <optional>
#include <sys/types.h>

// The desktop's broker of real-time scheduling (RTKit, the service
// org.freedesktop.RealtimeKit1 on the system bus): it raises a thread of an
// ordinary user's program, who may not do it himself, as far as its own
// limits allow. Each call connects, asks and disconnects; RTKit answers
// within milliseconds, and a bus that does not is given up after a timeout.
class RealtimeKit {
public:
    // SCHED_RR at priority, lowered to RTKit's MaxRealtimePriority; the
    // process's RLIMIT_RTTIME is set to RTKit's RTTimeUSecMax first, as RTKit
    // requires. The priority granted, or nothing when refused or not there.
    static std::optional<int> makeRealtime(pid_t thread, int priority);
    // The highest nice level RTKit allows (its MinNiceLevel). The level
    // granted, or nothing.
    static std::optional<int> makeHighPriority(pid_t thread);

    static constexpr const char *service = "org.freedesktop.RealtimeKit1";
    static constexpr const char *path = "/org/freedesktop/RealtimeKit1";
    static constexpr int timeoutMs = 500;
};
