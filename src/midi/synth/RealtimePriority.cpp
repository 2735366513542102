/*
 * Raises the calling thread's scheduling as far as the system allows and reports what was
 * obtained. It asks for SCHED_FIFO directly, then for real-time through RTKit, then for a lower
 * nice level; a refusal is no error but leads to the next step. The resulting kind and level
 * become a translated phrase for the user.
 */
#include "midi/synth/RealtimePriority.h"

#include "midi/audio/UserText.h"
#include "midi/synth/RealtimeKit.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// The lowest nice level RLIMIT_NICE lets the thread set itself, if lower
// than the one it has.
RealtimePriority::Grant niceAllowed(pid_t thread)
{
    rlimit limit {};
    // -1 is both a valid nice level and getpriority's error return, so only errno, cleared first,
    // tells them apart.
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
    if (errno != 0 || getrlimit(RLIMIT_NICE, &limit) != 0)
        return {};
    // A limit of 30 allows nice -10; 0 gives 20, which no current level exceeds. The cap at 40
    // turns an unlimited value into -20.
    const int lowest = 20 - static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 40));
    if (lowest >= current || setpriority(PRIO_PROCESS, static_cast<id_t>(thread), lowest) != 0)
        return {};
    return {RealtimePriority::Kind::Nice, lowest};
}

} // namespace

RealtimePriority::Grant RealtimePriority::raise()
{
    sched_param param {};
    param.sched_priority = priority;
    // Reset on fork: a program started from here gets no real-time threads.
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO | SCHED_RESET_ON_FORK, &param) == 0)
        return {Kind::Realtime, priority};
    return raiseWithoutPermission();
}

RealtimePriority::Grant RealtimePriority::raiseWithoutPermission()
{
    // The kernel's thread id, because Linux keeps nice levels per thread.
    const pid_t thread = gettid();
    if (const auto granted = RealtimeKit::makeRealtime(thread, priority))
        return {Kind::RealtimeThroughKit, *granted};
    const Grant own = niceAllowed(thread);
    // A Normal grant has no level to compare, so whatever RTKit granted counts; otherwise it must
    // be lower, as -15 is against -10.
    if (const auto granted = RealtimeKit::makeHighPriority(thread);
        granted && (own.kind == Kind::Normal || *granted < own.level))
        return {Kind::NiceThroughKit, *granted};
    return own;
}

std::string RealtimePriority::Grant::text() const
{
    const std::string value = std::to_string(level);
    switch (kind) {
    case Kind::Realtime:
        return UserText::arg(UserText::translate("RealtimePriority", "real-time priority %1"), {value});
    case Kind::RealtimeThroughKit:
        return UserText::arg(UserText::translate("RealtimePriority", "real-time priority %1 through RTKit"), {value});
    case Kind::NiceThroughKit:
        return UserText::arg(UserText::translate("RealtimePriority", "nice level %1 through RTKit"), {value});
    case Kind::Nice: return UserText::arg(UserText::translate("RealtimePriority", "nice level %1"), {value});
    case Kind::Normal: break;
    }
    return UserText::translate("RealtimePriority", "normal priority");
}
