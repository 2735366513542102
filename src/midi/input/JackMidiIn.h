#pragma once

#include "midi/input/InputChoice.h"
#include "midi/input/InputQueue.h"

#include <memory>
#include <string>
#include <vector>

class Wakeup;

// The program's JACK MIDI input: a client named "Tonvera" with one MIDI
// input port, "midi_in". JACK's process thread only copies the channel
// messages it receives into a lock-free queue (no lock, no allocation) and
// wakes the GUI thread, which pops them. libjack's notification thread
// only sets flags and wakes it too: when a connection to the port is made
// or ends, when ports come or go, and when the server stops.
//
// JACK merges what every port connected to ours sends into one buffer.
// Where the server lets a client read the buffers of other clients' output
// ports (JACK 2 does), the process thread finds each message in the buffer
// of the port that sent it, among the ports connected when the GUI thread
// last looked (connect(), learnSources()): sourceOf() names it.
//
// Everything but the callbacks runs on the GUI thread.
class JackMidiIn {
public:
    static constexpr const char *clientName = "Tonvera";
    static constexpr const char *portName = "midi_in";

    // Opens the client and its port and connects the keyboards of choice;
    // nullptr when no JACK server runs (no error, nothing printed, no server
    // started) or the server refused us (failure says why).
    static std::unique_ptr<JackMidiIn> open(Wakeup &wakeup, const InputChoice &choice, std::string &failure);
    // Closes the client, unless its server has stopped: libjack then owns it.
    ~JackMidiIn();
    JackMidiIn(const JackMidiIn &) = delete;
    JackMidiIn &operator=(const JackMidiIn &) = delete;

    bool pop(InputEvent &event);
    bool serverStopped() const;
    // Each true once after its event, then false until the next.
    bool takeConnectionsChanged();
    bool takePortsChanged();
    // Messages let go since the last call: those a queue the GUI thread
    // could not keep up with had no room for (InputAdmission says which).
    unsigned takeLost();

    // "client:port" of our input port, as other clients connect to it.
    std::string fullPortName() const;
    // The MIDI output ports of other clients, in the server's order.
    std::vector<std::string> sources() const;
    // The ports connected to ours now.
    std::vector<std::string> connectedSources() const;
    // The same, and from now on the process thread tells them apart.
    std::vector<std::string> learnSources();
    // The "client:port" an event popped came from; empty when the process
    // thread could not tell.
    std::string sourceOf(const InputEvent &event) const;
    // All: connects every physical MIDI capture port (ports connected by hand
    // stay); One: that port alone; None: no port.
    void connect(const InputChoice &choice);

private:
    struct Shared;
    explicit JackMidiIn(std::unique_ptr<Shared> shared);

    std::unique_ptr<Shared> d;
};
