#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A JACK MIDI input that records, for every message, the frame it was
// written at (the cycle's first frame plus the event's offset) and the
// cycle's first frame alone, so that a benchmark can see where in time a
// sender placed its messages. Needs a running JACK server.
class FrameReceiver {
public:
    struct Message {
        std::uint32_t frame;      // cycle start + offset
        std::uint32_t cycleStart; // what an offset of 0 would have given
        unsigned char bytes[3];
    };

    explicit FrameReceiver(const std::string &clientName);
    ~FrameReceiver();
    FrameReceiver(const FrameReceiver &) = delete;
    FrameReceiver &operator=(const FrameReceiver &) = delete;

    bool isOpen() const;
    const std::string &failure() const;
    // "client:in", as JACK lists it.
    const std::string &portName() const;
    double sampleRate() const;

    // Everything that arrived since the last call.
    std::vector<Message> take();
    // Cycles the server ran late since the receiver opened: the dummy
    // driver then skips time, and a sender can place nothing exactly.
    int xruns() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
