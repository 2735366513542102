#pragma once

#include "midi/message/ShortMessage.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A real receiving JACK MIDI client: one MIDI input port that records every
// message it gets, with its arrival time. Needs a running JACK server (see
// JackServer); the client name must be unused on that server.
//
// JACK's process thread only copies each message into a preallocated queue;
// the calls below move them from there into the list they read.
class MidiReceiver {
public:
    struct Message {
        std::vector<unsigned char> bytes;
        // When our process callback saw the cycle that carried it.
        std::chrono::steady_clock::time_point arrival;
        // Where the sender put it on JACK's frame clock: the cycle's first
        // frame plus offset, its place in the cycle.
        std::uint32_t frame = 0;
        std::uint32_t offset = 0;

        // The bytes as a short message; an empty one (no status) when they
        // are not one.
        ShortMessage shortMessage() const
        {
            if (bytes.empty() || bytes.size() > 3 || ShortMessage::length(bytes[0]) != int(bytes.size()))
                return {};
            return ShortMessage::fromBytes(bytes[0], bytes.size() > 1 ? bytes[1] : 0, bytes.size() > 2 ? bytes[2] : 0);
        }
    };

    explicit MidiReceiver(const std::string &clientName, const std::string &portName = "in");
    ~MidiReceiver();
    MidiReceiver(const MidiReceiver &) = delete;
    MidiReceiver &operator=(const MidiReceiver &) = delete;

    // False when the port could not be made; failure() says why.
    bool isOpen() const;
    const std::string &failure() const;
    // "client:port", as JACK lists it.
    const std::string &portName() const;
    // The server's, 0 when the port could not be made.
    double sampleRate() const;
    // Cycles the server ran late since the receiver opened: the dummy
    // driver then skips time, and a sender can place nothing exactly.
    int xruns() const;

    // Waits until at least count messages have arrived in all, or timeoutMs
    // has passed; true when they have.
    bool waitForMessages(std::size_t count, int timeoutMs);
    std::vector<Message> messages() const;
    // The bytes of every message so far, one after another.
    std::vector<unsigned char> bytes() const;
    void clear();

    // Removes the port from the server, as when a program quits. What
    // arrived so far stays readable. A receiver whose server has stopped
    // leaves its client to libjack, which frees it.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
