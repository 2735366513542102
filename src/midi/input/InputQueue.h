#pragma once

#include "midi/message/ShortMessage.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

// One message as it arrived from a keyboard, with the moment it arrived in
// nanoseconds of the monotonic clock (std::chrono::steady_clock).
struct InputEvent {
    ShortMessage message;
    std::int64_t arrivalNs = 0;
};

// Messages from a MIDI back-end's real-time thread to the GUI thread:
// preallocated, no lock, one producer and one consumer. Room for seconds of
// the densest stream a keyboard can send, so a GUI thread that is busy for
// a moment loses nothing.
class InputQueue {
public:
    static constexpr std::size_t capacity = std::size_t(1) << 15;

    // False when full.
    bool push(const InputEvent &event)
    {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == capacity)
            return false;
        slots_[tail % capacity] = event;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    bool pop(InputEvent &event)
    {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire))
            return false;
        event = slots_[head % capacity];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<InputEvent, capacity> slots_ {};
    std::atomic<std::size_t> head_ {0};
    std::atomic<std::size_t> tail_ {0};
};
