#pragma once

#include "midi/input/InputChoice.h"
#include "midi/input/InputQueue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The program's ALSA sequencer input: a client named "Tonvera" with one
// port, "midi_in", that other clients write to. It listens to the
// sequencer's announcements, so keyboards plugged in while the program runs
// are connected too. Read on the GUI thread: the main loop watches
// pollDescriptors() and calls read() when one is readable; nothing here
// starts a thread.
class AlsaMidiIn {
public:
    static constexpr const char *clientName = "Tonvera";
    static constexpr const char *portName = "midi_in";

    // What read() found besides the messages.
    struct Changes {
        bool portsChanged = false;
        bool sourceLost = false;
        // Messages wait beyond the most read: alsa-lib may hold them read
        // ahead, where no poll descriptor tells of them.
        bool more = false;
    };

    // nullptr when the machine has no sequencer (no /dev/snd/seq): no error.
    static std::unique_ptr<AlsaMidiIn> open(const InputChoice &choice);
    ~AlsaMidiIn();
    AlsaMidiIn(const AlsaMidiIn &) = delete;
    AlsaMidiIn &operator=(const AlsaMidiIn &) = delete;

    // Our client's number on the sequencer.
    int client() const;
    // The number of the client a message read came from.
    static int clientOf(const InputEvent &event);
    std::vector<int> pollDescriptors() const;
    // Hands the channel messages waiting to take, in order, most of them at
    // a time; clock, active sensing, system exclusive and the rest are
    // dropped.
    Changes read(const std::function<void(const InputEvent &)> &take, int most);
    // Events the sequencer lost since the last call: those that came while
    // our input pool was full, as under a flood the GUI thread cannot keep
    // up with.
    unsigned takeLost();

    // The ports other clients offer for reading, "client:port" by their
    // names, without "Midi Through" and our own.
    std::vector<std::string> sources() const;
    // The ports that write to ours now, "client:port" by their names.
    std::vector<std::string> connectedSources() const;
    // All: connects every port of sources() (ports connected by hand stay);
    // One: that port alone; None: no port.
    void connect(const InputChoice &choice);

private:
    struct Impl;
    explicit AlsaMidiIn(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> d;
};
