#pragma once

#include "ReceivedMessage.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class FixtureClient;

// A real sending JACK MIDI client, a keyboard for tests: one MIDI output
// port that plays, in JACK's next cycle, every message handed to send(),
// and, where asked for, a MIDI input port as well that records what reaches
// it, as a keyboard with a sound of its own has. Needs a running JACK server
// (see JackServer); the client name must be unused on that server.
//
// The calls below only put messages into a preallocated queue; JACK's
// process thread writes them into the port's buffer. Send from one thread
// at a time.
class MidiSender {
public:
    // An empty inputPortName makes no input port.
    explicit MidiSender(
        const std::string &clientName, const std::string &portName = "out", const std::string &inputPortName = {});
    ~MidiSender();
    MidiSender(const MidiSender &) = delete;
    MidiSender &operator=(const MidiSender &) = delete;

    // False when the ports could not be made; failure() says why.
    bool isOpen() const;
    const std::string &failure() const { return failure_; }
    // "client:port", as JACK lists it.
    const std::string &portName() const;

    // Connects our port to destination ("client:port") and returns once the
    // connection carries MIDI, or timeoutMs has passed; false when JACK
    // would not connect, or the time ran out.
    bool connectTo(const std::string &destination, int timeoutMs = 3000);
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

    // The input port's "client:port"; empty when there is none.
    const std::string &inputPortName() const;
    // What reached the input port, as MidiReceiver has it.
    bool waitForReceived(std::size_t count, int timeoutMs);
    std::vector<ReceivedMessage> received() const;

    // Removes the ports from the server, as when a keyboard is unplugged.
    void close();

private:
    std::unique_ptr<FixtureClient> client_;
    std::string failure_;
};
