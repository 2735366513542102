#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The system's MIDI output ports (ALSA sequencer and JACK) through RtMidi.
// An API that is not available on the machine contributes no ports and no
// error. No Qt, no widgets.
class SystemPorts {
public:
    SystemPorts();
    ~SystemPorts();
    SystemPorts(const SystemPorts &) = delete;
    SystemPorts &operator=(const SystemPorts &) = delete;

    // Takes a fresh list of the output ports and returns their names.
    std::vector<std::string> refresh();
    // The list taken last.
    const std::vector<std::string> &names() const;

    // Opens entry index of the list taken last: 0 and a connection id >= 1,
    // or a midierr code (PortVanished when the port is gone since the list
    // was taken).
    int open(int index, int &connection);
    int close(int connection);
    // One short message of 1 to 3 bytes (the length follows from the status).
    int send(int connection, std::uint32_t packed);

    std::string errorText(int code) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
