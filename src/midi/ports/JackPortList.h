#pragma once

#include <string>
#include <vector>

// The MIDI input ports of the JACK server, read through a client that lives
// only for the call. Without a server there are no ports: no error, no wait,
// nothing printed, and no server is started.
class JackPortList {
public:
    // Full port names ("client:port"), in the server's order.
    static std::vector<std::string> midiInputs();
};
