#pragma once

#include "ReceivedMessage.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class FixtureClient;

// A real receiving JACK MIDI client: one MIDI input port that records every
// message it gets, with its arrival time. Needs a running JACK server (see
// JackServer); the client name must be unused on that server.
//
// JACK's process thread only copies each message into a preallocated queue;
// the calls below move them from there into the list they read.
class MidiReceiver {
public:
    using Message = ReceivedMessage;

    // Generous: a message crosses the dummy server in about one period.
    static constexpr int arrivalTimeoutMs = 3000;

    explicit MidiReceiver(const std::string &clientName, const std::string &portName = "in");
    ~MidiReceiver();
    MidiReceiver(const MidiReceiver &) = delete;
    MidiReceiver &operator=(const MidiReceiver &) = delete;

    // False when the port could not be made; failure() says why.
    bool isOpen() const;
    const std::string &failure() const { return failure_; }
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
    // The messages so far, which the receiver then forgets: a long stream
    // read a piece at a time, none lost between two reads.
    std::vector<Message> take();

    // The note numbers of the note-ons received, in order; -1 for anything
    // else, and for a note-on on another channel (0 to 15) or of another
    // velocity than the ones given (any, where negative).
    std::vector<int> notesReceived(int channel = -1, int velocity = -1) const;
    // The spacing of the messages received, in milliseconds, by the frames
    // at which the sender placed them on JACK's clock. A loaded dummy
    // server runs cycles late and its frame clock then loses time, so these
    // can only shrink: good for bounds from above.
    std::vector<double> spacingMs() const;
    // The same by the receiver's clock, from each message's arrival to the
    // next's: a late cycle shifts one arrival, lengthening one gap and
    // shortening the next, but no time is lost.
    std::vector<double> arrivalGapsMs() const;
    // From the first message's arrival to the last's, in milliseconds, by
    // the receiver's clock: the one to bound from below.
    double arrivalSpanMs() const;

    // Removes the port from the server, as when a program quits. What
    // arrived so far stays readable. A receiver whose server has stopped
    // leaves its client to libjack, which frees it.
    void close();

private:
    std::unique_ptr<FixtureClient> client_;
    std::string failure_;
};
