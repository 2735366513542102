#pragma once

#include <array>
#include <atomic>
#include <cstddef>

// Values handed from one thread to another without a lock: preallocated,
// one producer and one consumer, so that neither side ever waits for the
// other (the MIDI messages between the GUI thread and the audio or MIDI
// back-ends' real-time threads).
template <typename Value, std::size_t Capacity> class SingleProducerQueue {
public:
    static constexpr std::size_t capacity = Capacity;

    // False when full.
    bool push(const Value &value)
    {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == capacity)
            return false;
        slots_[tail % capacity] = value;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    bool pop(Value &value)
    {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire))
            return false;
        value = slots_[head % capacity];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

    // How many values wait. The producer's count is never short: a value
    // popped meanwhile shows later.
    std::size_t size() const { return tail_.load(std::memory_order_acquire) - head_.load(std::memory_order_acquire); }

    // The consumer's view; the producer's own pushes show at once.
    bool empty() const { return head_.load(std::memory_order_relaxed) == tail_.load(std::memory_order_acquire); }

private:
    std::array<Value, capacity> slots_ {};
    std::atomic<std::size_t> head_ {0};
    std::atomic<std::size_t> tail_ {0};
};
