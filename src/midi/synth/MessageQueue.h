#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

// A packed MIDI message and the moment it was sent, in nanoseconds of the
// monotonic clock (std::chrono::steady_clock).
struct TimedMessage {
    std::uint32_t packed = 0;
    std::int64_t sentNs = 0;
};

// MIDI messages from the GUI thread to the audio thread, without a
// lock: the audio thread alone plays them, so a GUI thread preempted in the
// middle of a call can never hold up the audio (FluidSynth's own API lock has
// no priority inheritance). The one exception is the engine loading an
// instrument's samples on a channel no message reaches, once per program
// change, which the program sends after opening, while nothing plays.
// One producer, one consumer.
class MessageQueue {
public:
    // False when full.
    bool push(const TimedMessage &message)
    {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == capacity)
            return false;
        slots_[tail % capacity] = message;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    bool pop(TimedMessage &message)
    {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire))
            return false;
        message = slots_[head % capacity];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

    // The consumer's view; the producer's own pushes show at once.
    bool empty() const
    {
        return head_.load(std::memory_order_relaxed) == tail_.load(std::memory_order_acquire);
    }

    // More than a chord sequence can send within one audio block.
    static constexpr std::size_t capacity = 4096;

private:
    std::array<TimedMessage, capacity> slots_{};
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};
