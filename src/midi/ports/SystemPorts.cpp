#include "midi/ports/SystemPorts.h"

#include "midi/MidiErrors.h"

#include <RtMidi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char *clientName = "Tonvera";

enum class Backend { Alsa, Jack };

// RtMidi queues JACK messages in a ring buffer of 16 KiB and, once it is
// full, waits for room that only a running server makes: after the server
// stops, a send would hang the program. Checking that the server still
// carries our port every so many messages keeps the buffer from filling (a
// short message takes at most 7 bytes there, so 1024 fill less than half of
// it). A check opens a JACK client and costs tens of milliseconds, hence not
// more often.
constexpr int jackSendsPerCheck = 1024;

RtMidi::Api apiOf(Backend backend)
{
    return backend == Backend::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}

const char *suffixOf(Backend backend)
{
    return backend == Backend::Alsa ? SystemPorts::alsaSuffix : SystemPorts::jackSuffix;
}

// RtMidi falls back to another API when asked for one it was built without,
// which would list that API's ports twice.
bool isCompiled(RtMidi::Api api)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), api) != apis.end();
}

// Once set as an object's error callback, RtMidi reports here instead of
// printing warnings and throwing errors.
struct ErrorLog {
    std::string last;

    static void collect(RtMidiError::Type type, const std::string &text, void *self)
    {
        if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
            static_cast<ErrorLog *>(self)->last = text;
    }
};

// Runs an RtMidi call; true when it reported no error.
template <class Call>
bool guarded(ErrorLog &log, Call call)
{
    log.last.clear();
    try {
        call();
    } catch (const std::exception &error) {
        log.last = error.what();
    }
    return log.last.empty();
}

template <class Midi>
std::unique_ptr<Midi> create(Backend backend, ErrorLog &log)
{
    const RtMidi::Api api = apiOf(backend);
    if (!isCompiled(api))
        return nullptr;
    try {
        auto midi = std::make_unique<Midi>(api, clientName);
        midi->setErrorCallback(&ErrorLog::collect, &log);
        return midi;
    } catch (const std::exception &error) {
        log.last = error.what();
        return nullptr;
    }
}

// An output lists the ports it can send to, an input the ports it can
// receive from; the position in the list is RtMidi's port number.
std::vector<std::string> portNames(RtMidi &midi)
{
    std::vector<std::string> names;
    const unsigned count = midi.getPortCount();
    for (unsigned i = 0; i < count; ++i)
        names.push_back(midi.getPortName(i));
    return names;
}

// Bytes in a short message starting with this status byte; 0 when none starts with it.
int shortMessageLength(unsigned char status)
{
    if (status < 0x80)
        return 0;
    switch (status >> 4) {
    case 0xC:
    case 0xD:
        return 2;
    case 0xF:
        break;
    default:
        return 3;
    }
    switch (status) {
    case 0xF0:
    case 0xF7:
        return 0;
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    default:
        return 1;
    }
}

// Our own JACK output port of a connection, named so that it is unique on the
// server (the process id tells two running programs apart): finding it listed
// proves that the connection's client still lives on the running server.
std::string uniqueJackPortName()
{
    static int serial = 0;
    return "MIDI out " + std::to_string(getpid()) + "." + std::to_string(++serial);
}

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct Connection {
    Backend backend;
    std::string name;    // as in the list
    std::string ownPort; // our output port's name
    int sendsSinceCheck = 0;
    ErrorLog log;        // outlives out, which reports to it
    std::unique_ptr<RtMidiOut> out;
};

// When a process opens a JACK client after its server has stopped, libjack
// frees the clients it still had on that server. RtMidi objects that point at
// them can then be neither used nor destroyed: they stay here, reachable, for
// the rest of the run.
std::vector<std::unique_ptr<Connection>> &abandoned()
{
    static auto *connections = new std::vector<std::unique_ptr<Connection>>;
    return *connections;
}

} // namespace

struct SystemPorts::Impl {
    struct Entry {
        Backend backend;
        std::string port; // RtMidi's name for it
    };
    std::vector<Entry> entries;
    std::vector<std::string> names;
    std::map<int, std::unique_ptr<Connection>> connections;
    std::map<int, std::string> lost; // connection -> port name, for connections whose server stopped
    int nextConnection = 1;
    std::string vanishedPort;
    std::string failure;

    int openEntry(const Entry &entry, const std::string &name, int &connection);
    void checkJackConnections();
    int vanished(const std::string &name)
    {
        vanishedPort = name;
        return midierr::PortVanished;
    }
};

// Every time we open a JACK client, this must follow, so that a connection
// whose client libjack may have freed is never touched again.
void SystemPorts::Impl::checkJackConnections()
{
    const bool anyJack = std::any_of(connections.begin(), connections.end(),
                                     [](const auto &c) { return c.second->backend == Backend::Jack; });
    if (!anyJack)
        return;
    ErrorLog log;
    std::vector<std::string> jackOutputs;
    if (auto probe = create<RtMidiIn>(Backend::Jack, log))
        guarded(log, [&] { jackOutputs = portNames(*probe); });
    for (auto it = connections.begin(); it != connections.end();) {
        Connection &c = *it->second;
        const auto isOurs = [&](const std::string &port) { return endsWith(port, ":" + c.ownPort); };
        const bool alive = c.backend != Backend::Jack || std::any_of(jackOutputs.begin(), jackOutputs.end(), isOurs);
        if (alive) {
            c.sendsSinceCheck = 0;
            ++it;
            continue;
        }
        lost.emplace(it->first, c.name);
        abandoned().push_back(std::move(it->second));
        it = connections.erase(it);
    }
}

int SystemPorts::Impl::openEntry(const Entry &entry, const std::string &name, int &connection)
{
    auto c = std::make_unique<Connection>();
    c->backend = entry.backend;
    c->name = name;
    c->out = create<RtMidiOut>(entry.backend, c->log);
    // The list may have changed since it was taken: find the port by name.
    std::vector<std::string> current;
    if (c->out)
        guarded(c->log, [&] { current = portNames(*c->out); });
    const auto found = std::find(current.begin(), current.end(), entry.port);
    if (found == current.end())
        return vanished(name);

    c->ownPort = entry.backend == Backend::Jack ? uniqueJackPortName() : std::string("MIDI out");
    const auto portNumber = static_cast<unsigned>(found - current.begin());
    if (!guarded(c->log, [&] { c->out->openPort(portNumber, c->ownPort); })) {
        failure = "The MIDI port " + name + " could not be opened (" + c->log.last
                  + "). Open Options to choose another device.";
        return midierr::PortFailed;
    }
    connection = nextConnection++;
    connections.emplace(connection, std::move(c));
    return midierr::Ok;
}

SystemPorts::SystemPorts() : d(std::make_unique<Impl>())
{
    // A MIDI port list must never start a JACK server as a side effect.
    setenv("JACK_NO_START_SERVER", "1", 0);
}

SystemPorts::~SystemPorts() = default;

std::vector<std::string> SystemPorts::refresh()
{
    d->entries.clear();
    d->names.clear();
    for (const Backend backend : {Backend::Alsa, Backend::Jack}) {
        ErrorLog log;
        std::vector<std::string> ports;
        if (auto lister = create<RtMidiOut>(backend, log))
            guarded(log, [&] { ports = portNames(*lister); });
        if (backend == Backend::Jack)
            d->checkJackConnections();
        for (std::string &port : ports) {
            if (port.empty())
                continue;
            d->names.push_back(port + suffixOf(backend));
            d->entries.push_back({backend, std::move(port)});
        }
    }
    return d->names;
}

const std::vector<std::string> &SystemPorts::names() const
{
    return d->names;
}

int SystemPorts::open(int index, int &connection)
{
    if (index < 0 || index >= static_cast<int>(d->entries.size()))
        return midierr::BadDeviceId;
    const Impl::Entry entry = d->entries[index];
    const std::string name = d->names[index];
    int opened = 0;
    const int result = d->openEntry(entry, name, opened);
    if (entry.backend == Backend::Jack) {
        d->checkJackConnections();
        if (result == midierr::Ok && d->lost.erase(opened) > 0)
            return d->vanished(name);
    }
    if (result == midierr::Ok)
        connection = opened;
    return result;
}

int SystemPorts::close(int connection)
{
    if (d->lost.erase(connection) > 0)
        return midierr::Ok;
    const auto it = d->connections.find(connection);
    if (it == d->connections.end())
        return midierr::InvalidHandle;
    Connection &c = *it->second;
    guarded(c.log, [&] { c.out->closePort(); });
    d->connections.erase(it);
    return midierr::Ok;
}

int SystemPorts::send(int connection, std::uint32_t packed)
{
    if (const auto it = d->lost.find(connection); it != d->lost.end())
        return d->vanished(it->second);
    const auto it = d->connections.find(connection);
    if (it == d->connections.end())
        return midierr::InvalidHandle;

    const unsigned char bytes[3] = {static_cast<unsigned char>(packed & 0xFF),
                                    static_cast<unsigned char>((packed >> 8) & 0xFF),
                                    static_cast<unsigned char>((packed >> 16) & 0xFF)};
    const int length = shortMessageLength(bytes[0]);
    if (length == 0) {
        char status[8];
        std::snprintf(status, sizeof status, "0x%02X", bytes[0]);
        d->failure = std::string("A MIDI message starting with ") + status
                     + " is not a short message (it needs a status byte from 0x80 to 0xFF, "
                       "and no system exclusive one). Nothing was sent to "
                     + it->second->name + ".";
        return midierr::PortFailed;
    }

    if (it->second->backend == Backend::Jack && ++it->second->sendsSinceCheck >= jackSendsPerCheck) {
        const std::string name = it->second->name;
        d->checkJackConnections();
        if (d->lost.count(connection) > 0)
            return d->vanished(name);
    }
    Connection &c = *d->connections.at(connection);
    if (!guarded(c.log, [&] { c.out->sendMessage(bytes, static_cast<std::size_t>(length)); })) {
        d->failure = "Sending to the MIDI port " + c.name + " failed (" + c.log.last
                     + "). Open Options to choose another device.";
        return midierr::PortFailed;
    }
    return midierr::Ok;
}

std::string SystemPorts::errorText(int code) const
{
    switch (code) {
    case midierr::Ok:
        return "No error.";
    case midierr::BadDeviceId:
        return "There is no MIDI port with this number in the list. "
               "Open Options to choose a device from a fresh list.";
    case midierr::InvalidHandle:
        return "The MIDI port is not open. Open Options and choose the device again.";
    case midierr::PortVanished:
        return "The MIDI port " + d->vanishedPort
               + " is no longer there; it may have been unplugged or its program closed. "
                 "Open Options to choose another device.";
    case midierr::PortFailed:
        return d->failure;
    default:
        return "Unknown MIDI port error " + std::to_string(code) + ".";
    }
}
