#include "midi/audio/JackPresence.h"

#include <jack/jack.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// jack2's libjack builds its metadata database for every client it opens,
// also when no server runs (it reads the CPU list and opens its files in
// /dev/shm), which a retry once a second repeats. Its server listens on a
// socket of a known name there: without that socket no client can open.
// PipeWire's libjack, and a promiscuous jack2 server (whose socket is named
// otherwise), are asked instead.
bool JackPresence::serverMayRun()
{
    const char *version = jack_get_version_string();
    if (!version || std::strstr(version, "PipeWire") || std::getenv("JACK_PROMISCUOUS_SERVER"))
        return true;
    const char *server = std::getenv("JACK_DEFAULT_SERVER");
    const std::string socket = "/dev/shm/jack_" + std::string(server && *server ? server : "default") + "_"
        + std::to_string(getuid()) + "_0";
    return access(socket.c_str(), F_OK) == 0;
}
