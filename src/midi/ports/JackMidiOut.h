#pragma once

#include <memory>
#include <string>

// One connection to a JACK MIDI input port: a JACK client of its own with one
// MIDI output port, connected to the destination. send() only puts the
// message in a lock-free queue, which JACK's process thread empties every
// cycle, each message at the frame that keeps its distance to the messages
// around it. send() never waits for the server, whether it runs or not;
// closing waits a few periods at most.
//
// A client per connection rather than one shared client: the program keeps
// one output open at a time, and with a client of its own each connection
// has callback state that is fixed for the client's whole life, so the
// process callback reads no list that could change under it.
//
// To be used from one thread (the process callback and libjack's
// notification thread share only atomics and the queue with it).
class JackMidiOut {
public:
    // Why messages can no longer reach the destination.
    enum class Loss {
        None,
        // The JACK server stopped, or another connection of ours saw its
        // server stop: libjack then frees every client of the process when
        // the process next opens one.
        ServerStopped,
        // The destination was disconnected from our port, most often because
        // its program closed it.
        Disconnected,
    };
    enum class Result { Ok, Lost, QueueFull };

    struct OpenFailure {
        enum class Kind { Refused, NoServer, NoPort } kind = Kind::Refused;
        std::string reason; // for Refused: what JACK said, for the error text
    };

    // Opens a client, registers the port and connects it to destination
    // ("client:port"); on failure, nullptr and why.
    static std::unique_ptr<JackMidiOut> open(const std::string &destination, OpenFailure &failure);

    // Lets the process thread hand on what is still queued (a few periods at
    // most), then closes the client. A client whose server stopped is left
    // to libjack, which frees it itself: closing it would touch freed memory
    // as soon as anything in the process has opened a JACK client since.
    ~JackMidiOut();
    JackMidiOut(const JackMidiOut &) = delete;
    JackMidiOut &operator=(const JackMidiOut &) = delete;

    // Queues one short message of 1 to 3 bytes for the next cycle.
    Result send(const unsigned char *bytes, int length);
    Loss loss() const;
    // How many messages the queue holds; more than this many that the server
    // has not taken yet make send() return QueueFull.
    static int queueCapacity();

private:
    struct Shared;
    explicit JackMidiOut(std::unique_ptr<Shared> shared);
    bool connect(const std::string &destination, OpenFailure &failure);
    void drain();

    std::unique_ptr<Shared> d;
};
