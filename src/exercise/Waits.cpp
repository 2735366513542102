#include "exercise/Waits.h"

#include "exercise/Beat.h"

#include <QEventLoop>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <ctime>

namespace {

using Clock = Beat::Clock;

// Qt's timers count whole milliseconds and the event dispatcher rounds a
// wake-up up to the next one, so a wait ended by the timer alone lands up to
// a millisecond late, and the notes of a 13-note arpeggio, each timed from
// the one before, drift by several milliseconds. The timer therefore wakes
// the loop this much before the deadline and the thread sleeps, on the
// monotonic clock, for what is left.
constexpr auto timerLead = std::chrono::milliseconds(3);

// Longer waits are certainly a fault of the caller; clamping keeps the
// deadline arithmetic from overflowing.
constexpr double longestWait = 24.0 * 3600.0;

void sleepUntil(Clock::time_point deadline)
{
    // libstdc++'s steady_clock is CLOCK_MONOTONIC, so its time points can be
    // handed to clock_nanosleep as they are.
    const auto sinceEpoch = deadline.time_since_epoch();
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    timespec until {};
    until.tv_sec = static_cast<time_t>(whole.count());
    until.tv_nsec = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - whole).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {}
}

// True when the wait reached its deadline. A loop is handed to whoever can
// end it early through running.
bool waitUntil(Clock::time_point deadline, QEventLoop::ProcessEventsFlags flags, QEventLoop **running = nullptr)
{
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    for (;;) {
        const auto remaining = deadline - Clock::now();
        if (remaining <= timerLead)
            break;
        timedOut = false;
        timer.start(std::chrono::duration_cast<std::chrono::milliseconds>(remaining - timerLead));
        if (running)
            *running = &loop;
        loop.exec(flags);
        if (running)
            *running = nullptr;
        // Anything but our timer ending the loop means the application has
        // told every event loop to exit: stop waiting so that it can.
        if (!timedOut)
            return false;
    }
    sleepUntil(deadline);
    return true;
}

void pause(double seconds, QEventLoop::ProcessEventsFlags flags, QEventLoop **running = nullptr, Beat *beat = nullptr)
{
    if (!(seconds > 0.0))
        return;
    const std::chrono::duration<double> length(seconds < longestWait ? seconds : longestWait);
    const auto span = std::chrono::duration_cast<Clock::duration>(length);
    const auto now = Clock::now();
    const auto deadline = beat ? beat->deadline(now, span) : now + span;
    const bool reached = waitUntil(deadline, flags, running);
    if (!beat)
        return;
    if (reached)
        beat->reached(deadline, Clock::now());
    else
        beat->broken();
}

} // namespace

void PauseWithEvents(double seconds) { pause(seconds, QEventLoop::AllEvents); }

void PauseBlocking(double seconds)
{
    const InputHold hold;
    pause(seconds, QEventLoop::ExcludeUserInputEvents);
}

void PauseStop::stop()
{
    stopped_ = true;
    if (loop_)
        loop_->quit();
}

bool pauseUntil(double seconds, PauseStop &stop, Beat &beat)
{
    if (!stop.stopped())
        pause(seconds, QEventLoop::AllEvents, &stop.loop_, &beat);
    return !stop.stopped();
}

namespace {
int inputHolds = 0;
} // namespace

InputHold::InputHold() { ++inputHolds; }

InputHold::~InputHold() { --inputHolds; }

bool InputHeldBack() { return inputHolds > 0; }
