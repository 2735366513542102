#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A real sending JACK MIDI client, a keyboard for tests: one MIDI output
// port that plays, in JACK's next cycle, every message handed to send().
// Needs a running JACK server (see JackServer); the client name must be
// unused on that server.
//
// The calls below only put messages into a preallocated queue; JACK's
// process thread writes them into the port's buffer.
class MidiSender {
public:
    explicit MidiSender(const std::string &clientName, const std::string &portName = "out");
    ~MidiSender();
    MidiSender(const MidiSender &) = delete;
    MidiSender &operator=(const MidiSender &) = delete;

    // False when the port could not be made; failure() says why.
    bool isOpen() const;
    const std::string &failure() const;
    // "client:port", as JACK lists it.
    const std::string &portName() const;

    // Connects our port to destination ("client:port"); false when JACK
    // would not.
    bool connectTo(const std::string &destination);
    // Queues raw bytes (a short message, or anything else a keyboard may
    // send) for the next cycle; false when the queue is full.
    bool send(const std::vector<unsigned char> &bytes);
    // When the process thread last wrote messages into the port, on the
    // steady clock.
    std::chrono::steady_clock::time_point lastWritten() const;
    // Waits until every message sent so far has gone out, or timeoutMs has
    // passed; true when they have.
    bool waitUntilSent(int timeoutMs);
    // Waits until JACK has run count more cycles of ours, or timeoutMs has
    // passed; true when it has. Two cycles after a message was sent, every
    // client of the server has had the cycle that carried it.
    bool waitForCycles(int count, int timeoutMs);

    // Removes the port from the server, as when a keyboard is unplugged.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
