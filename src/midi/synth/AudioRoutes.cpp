/*
 * Returns at the first route that connects; if none does, connected stays empty and tried explains
 * each failure.
 */
#include "midi/synth/AudioRoutes.h"

#include <algorithm>

AudioRoutes::Result AudioRoutes::connect(
    const std::vector<Route> &routes, const std::function<Clock::time_point()> &now)
{
    const Clock::time_point limit = now() + AudioWait::answerTime;
    // Until lateRouteTime before limit this gives limit itself; after that it moves ahead with the
    // clock.
    const Deadline deadline = [limit, &now] { return std::max(limit, now() + AudioWait::lateRouteTime); };
    Result result;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        std::string why;
        if (routes[i].connect(deadline, why)) {
            result.connected = i;
            break;
        }
        result.tried.push_back(routes[i].name + ": " + why);
    }
    return result;
}
