#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A real receiving JACK MIDI client: one MIDI input port that records every
// message it gets, with its arrival time. Needs a running JACK server (see
// JackServer); the client name must be unused on that server.
class MidiReceiver {
public:
    struct Message {
        std::vector<unsigned char> bytes;
        std::chrono::steady_clock::time_point arrival;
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

    // Waits until at least count messages have arrived in all, or timeoutMs
    // has passed; true when they have.
    bool waitForMessages(std::size_t count, int timeoutMs);
    std::vector<Message> messages() const;
    // The bytes of every message so far, one after another.
    std::vector<unsigned char> bytes() const;
    void clear();

    // Removes the port from the server, as when a program quits. What
    // arrived so far stays readable.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
