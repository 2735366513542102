#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// How long the program waits for a sound server, an ALSA device or a JACK
// server to answer before it gives up on it. A server that accepts the
// connection and then stops answering (a stopped process) would otherwise
// hold the window for the client library's own timeout, a minute or more.
namespace AudioWait {

using Clock = std::chrono::steady_clock;

// The whole opening of an audio output, every route tried included.
constexpr std::chrono::milliseconds answerTime {2000};
// What a route tried after that time still gets: enough for a server that
// answers at once (or a refused connection), never a second long wait.
constexpr std::chrono::milliseconds lateRouteTime {200};
// What the end of the program waits at most for a thread that opens or
// closes an audio output: beyond it the thread, held by a server that does
// not answer, is left to end with the process.
constexpr std::chrono::milliseconds closeTime {500};

// Runs work() on a thread of its own and waits for its result until
// deadline. Empty when the work has not finished by then: the thread then
// finishes on its own and drops its result (a device it opened is closed
// by the result's destructor), so work() must own everything it touches.
template <class Work> auto callUntil(Clock::time_point deadline, Work work) -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
        bool abandoned = false;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)]() mutable {
        Result result = work();
        const std::lock_guard<std::mutex> lock(shared->mutex);
        if (!shared->abandoned)
            shared->result.emplace(std::move(result));
        shared->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->mutex);
    if (!shared->done.wait_until(lock, deadline, [&] { return shared->result.has_value(); })) {
        shared->abandoned = true;
        return std::nullopt;
    }
    return std::move(shared->result);
}

} // namespace AudioWait
