#pragma once

#include "midi/audio/AudioWait.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The search for an audio output along routes tried in order (the desktop's
// sound server, ALSA, JACK) until one connects. It has one time limit for
// the whole search, AudioWait::answerTime from its start, so that a server
// that does not answer costs that time once; each route tried after it
// still gets AudioWait::lateRouteTime, enough for one that answers at once.
// Plain logic: what a route does is its own.
class AudioRoutes {
public:
    using Clock = AudioWait::Clock;
    // The moment what a route waits for now must answer by. A route asks
    // again before each wait of its own, so that a wait that ended early
    // leaves the next one the time that is left.
    using Deadline = std::function<Clock::time_point()>;

    struct Route {
        // As the report of what was tried names it, e.g. "JACK".
        std::string name;
        // True once connected; otherwise why not in why.
        std::function<bool(const Deadline &deadline, std::string &why)> connect;
    };

    struct Result {
        // The index of the route that connected, if one did.
        std::optional<std::size_t> connected;
        // "name: why" for each route tried that did not connect, in order.
        std::vector<std::string> tried;
    };

    // now: the clock the time limit is read on (tests drive one of their own).
    static Result connect(const std::vector<Route> &routes, const std::function<Clock::time_point()> &now = Clock::now);
};
