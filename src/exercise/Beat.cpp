/*
 * Remembers the last completed wait and times the next one from its deadline or from now.
 */
#include "exercise/Beat.h"

Beat::Clock::time_point Beat::deadline(Clock::time_point now, Clock::duration length) const
{
    // Last deadline 100 ms, ended 101, now 102: a 50 ms wait is due at 150, not 152.
    const bool onTheBeat
        = last_ && now - last_->ended < followsDirectly && last_->ended - last_->deadline < catchUpAtMost;
    return (onTheBeat ? last_->deadline : now) + length;
}

void Beat::reached(Clock::time_point deadline, Clock::time_point ended) { last_ = Wait {deadline, ended}; }

void Beat::broken() { last_.reset(); }
