#pragma once

#include <QCoreApplication>

#include <chrono>
#include <functional>

// Runs the event loop until done() holds or timeoutMs has passed; whether it
// holds. The loop spins, so that a benchmark sees each step as soon as it
// is taken.
inline bool runEventsUntil(const std::function<bool()> &done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}
