#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A fuzz input read front to back. Past its end every read gives zeros, so
// that a target never needs to check what is left before it reads.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    std::size_t left() const { return size_ - at_; }
    bool empty() const { return left() == 0; }

    std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }

    // Up to size bytes into out, the rest of out zeroed; returns how many
    // came from the input.
    std::size_t read(void *out, std::size_t size)
    {
        const std::size_t got = size < left() ? size : left();
        if (got > 0)
            std::memcpy(out, data_ + at_, got);
        std::memset(static_cast<std::uint8_t *>(out) + got, 0, size - got);
        at_ += got;
        return got;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A property every input must keep. A broken one ends the run as a crash
// does, so that libFuzzer (and the seeded driver) report the input.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);                      \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
