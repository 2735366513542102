/*
 * Opens a short-lived JACK client, copies the names of the MIDI input ports into strings and
 * closes the client, so the result holds nothing that belongs to libjack.
 */
#include "midi/ports/JackPortList.h"

#include "midi/ports/JackMessages.h"

#include <jack/jack.h>

std::vector<std::string> JackPortList::midiInputs()
{
    const JackMessages quiet;
    jack_status_t status {};
    jack_client_t *client = jack_client_open("Tonvera port list", JackNoStartServer, &status);
    if (!client)
        return {};
    std::vector<std::string> names;
    if (const char **ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput)) {
        for (const char **port = ports; *port; ++port)
            names.emplace_back(*port);
        // libjack allocated the array, so its own function frees it.
        jack_free(ports);
    }
    jack_client_close(client);
    return names;
}
