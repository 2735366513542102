#pragma once

#include "ReceivedMessage.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// What MidiReceiver and MidiSender are made of: one JACK client of the
// test's with a receiving MIDI port, a sending one or both (a keyboard with
// a MIDI input of its own). Needs a running JACK server (see JackServer);
// the client name must be unused on that server.
//
// JACK's process thread only copies each message received into a
// preallocated queue, and writes what send() queued into the sending port:
// no lock, no allocation. The receiving calls move the messages from their
// queue into the list they read, under a lock; the sending calls only write
// into their queue, from one thread at a time.
class FixtureClient {
public:
    // An empty port name makes no port of that kind. failure() is empty
    // once the client runs, else why it does not.
    FixtureClient(const std::string &clientName, const std::string &receivingPort, const std::string &sendingPort);
    ~FixtureClient();
    FixtureClient(const FixtureClient &) = delete;
    FixtureClient &operator=(const FixtureClient &) = delete;

    bool isOpen() const;
    const std::string &failure() const { return failure_; }
    // "client:port", as JACK lists them.
    const std::string &receivingPort() const { return receivingPort_; }
    const std::string &sendingPort() const { return sendingPort_; }
    // The server's, 0 when the client could not be made.
    double sampleRate() const { return sampleRate_; }
    int xruns() const;

    bool waitForMessages(std::size_t count, int timeoutMs);
    std::vector<ReceivedMessage> messages() const;
    void clear();
    std::vector<ReceivedMessage> take();

    // Connects the sending port to destination and returns once the
    // connection carries MIDI; false when JACK would not connect.
    bool connectTo(const std::string &destination, int timeoutMs);
    bool send(const std::vector<unsigned char> &bytes);
    std::chrono::steady_clock::time_point lastWritten() const;
    bool waitUntilSent(int timeoutMs);
    bool waitForCycles(int count, int timeoutMs);

    // Removes the ports from the server. What arrived so far stays
    // readable. A client whose server has stopped is left to libjack, which
    // frees it.
    void close();

private:
    struct Jack;

    void open(const std::string &clientName, const std::string &receiving, const std::string &sending);
    void drain() const;

    std::string failure_;
    std::string receivingPort_;
    std::string sendingPort_;
    double sampleRate_ = 0;
    std::unique_ptr<Jack> jack_;

    // Guards jack_ against close(), what arrived, and the reading end of the
    // receiving queue.
    mutable std::mutex mutex_;
    mutable std::vector<ReceivedMessage> messages_;
    mutable unsigned lostReported_ = 0;
};
