#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The system's MIDI output ports: the ALSA sequencer's through RtMidi, JACK's
// through libjack (see JackMidiOut). An API that is not available on the
// machine contributes no ports and no error. No Qt, no widgets; to be used
// from one thread only.
class SystemPorts {
public:
    // Each name is the port's own name plus one of these, so that a device
    // seen through both APIs (a bridge) can be told apart.
    static constexpr const char *alsaSuffix = " (ALSA)";
    static constexpr const char *jackSuffix = " (JACK)";

    // The sequencer client's number in the name of an ALSA port as listed
    // (without its suffix); -1 in any other name.
    static int alsaClientOf(const std::string &port);

    SystemPorts();
    // Closes every connection still open.
    ~SystemPorts();
    SystemPorts(const SystemPorts &) = delete;
    SystemPorts &operator=(const SystemPorts &) = delete;

    // Takes a fresh list of the output ports, ALSA ports first, then JACK
    // ports, and returns their names.
    std::vector<std::string> refresh();
    // The list taken last.
    const std::vector<std::string> &names() const;
    // The program's own input, left out of the lists taken from now on: a
    // JACK port ("client:port", empty for none) and every port of an ALSA
    // sequencer client (-1 for none).
    void setOwnInput(const std::string &jackPort, int alsaClient);

    // Opens entry index of the list taken last: 0 and a connection id >= 1,
    // or a midierr code: BadDeviceId for an index outside the list,
    // PortVanished when the port is gone since the list was taken,
    // PortFailed when the API refused it.
    int open(int index, int &connection);
    // 0, or InvalidHandle for a connection that is not open.
    int close(int connection);
    // One short message of 1 to 3 bytes; the length follows from the
    // status byte (the low byte of packed). Never waits for a JACK server.
    // 0, InvalidHandle, PortVanished (the JACK server that carried the port
    // has stopped, or the port was disconnected) or PortFailed (not a short
    // message, or a JACK server that has stopped taking messages).
    int send(int connection, std::uint32_t packed);

    // A readable text for a code returned above, naming the port of the
    // last failure and what to do.
    std::string errorText(int code) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
