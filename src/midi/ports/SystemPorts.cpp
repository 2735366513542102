/*
 * Merges the MIDI outputs of two APIs into one numbered list and sends short messages to the ports
 * opened from it. refresh() fills two parallel lists, the names shown and the entries behind them;
 * open() takes an index into these, builds a connection for the entry's API and files it under an
 * id, by which send() and close() find it again. RtMidi errors, whether thrown or reported by
 * callback, end up as text in an ErrorLog. Port failures return a midierr code and leave their
 * full text behind for errorText().
 */
#include "midi/ports/SystemPorts.h"

#include "midi/audio/UserText.h"

#include "midi/audio/AlsaConfiguration.h"
#include "midi/audio/AudioWait.h"
#include "midi/audio/LibraryMessages.h"
#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/ports/JackMidiOut.h"
#include "midi/ports/JackPortList.h"

#include <RtMidi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char *clientName = "Tonvera";
// The device node of the ALSA sequencer. alsaPorts() tests it for reading and writing before it
// touches alsa-lib.
constexpr const char *alsaSequencer = "/dev/snd/seq";

enum class Backend { Alsa, Jack };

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
    // Empty means no error; guarded() relies on this.
    std::string last;

    static void collect(RtMidiError::Type type, const std::string &text, void *self)
    {
        // Warnings are dropped here, so that a call that merely warned still counts as successful
        // in guarded().
        if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
            static_cast<ErrorLog *>(self)->last = text;
    }
};

// Runs an RtMidi call; true when it reported no error.
template <class Call> bool guarded(ErrorLog &log, Call call)
{
    // A text left by an earlier call would make this one look failed.
    log.last.clear();
    try {
        call();
    } catch (const std::exception &error) {
        // Exceptions go to the same place as callback reports, so the one test below covers both
        // ways in which RtMidi tells of an error.
        log.last = error.what();
    }
    return log.last.empty();
}

// Returns nullptr when RtMidi has no ALSA support or its constructor throws; the callback can be
// set only once the object exists, hence the try block. The object keeps the address of log, so
// log must stay in place and live longer than the object.
std::unique_ptr<RtMidiOut> createAlsaOut(ErrorLog &log)
{
    if (!isCompiled(RtMidi::LINUX_ALSA))
        return nullptr;
    try {
        auto midi = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, clientName);
        midi->setErrorCallback(&ErrorLog::collect, &log);
        return midi;
    } catch (const std::exception &error) {
        log.last = error.what();
        return nullptr;
    }
}

// The position in the list is RtMidi's port number.
std::vector<std::string> portNames(RtMidiOut &midi)
{
    std::vector<std::string> names;
    const unsigned count = midi.getPortCount();
    for (unsigned i = 0; i < count; ++i)
        names.push_back(midi.getPortName(i));
    return names;
}

// Any obstacle gives an empty list rather than an error. The cheap test of the device node comes
// first, the wait for ALSA second, and an RtMidi object is made only after both.
std::vector<std::string> alsaPorts()
{
    // Without a sequencer device, alsa-lib and RtMidi would each print an
    // error for every list taken.
    if (access(alsaSequencer, R_OK | W_OK) != 0)
        return {};
    // While ALSA waits for a sound server that does not answer, its ports
    // are left out rather than holding the window.
    if (!AlsaConfiguration::ready(AudioWait::Clock::now() + AudioWait::lateRouteTime))
        return {};
    // Declared before the lister that reports to it, and so destroyed after it.
    ErrorLog log;
    std::vector<std::string> ports;
    if (auto lister = createAlsaOut(log))
        guarded(log, [&] { ports = portNames(*lister); });
    return ports;
}

// One open port. Once in the map, a connection has exactly one of alsa and jack set, and send()
// chooses the way by that. It is held by pointer and never moved, because alsa keeps the address
// of log.
struct Connection {
    Backend backend;
    std::string name; // as in the list
    ErrorLog log; // outlives alsa, which reports to it
    std::unique_ptr<RtMidiOut> alsa;
    std::unique_ptr<JackMidiOut> jack;
};

std::string portGoneText(const std::string &name)
{
    return UserText::arg(UserText::translate("SystemPorts",
                             "The MIDI port %1 is no longer there; it may have been unplugged or its program "
                             "closed. Open Options to choose another device."),
        {name});
}

// why is a clause for the middle of the sentence, so callers pass it without a capital or a full
// stop.
std::string serverGoneText(const std::string &name, const std::string &why)
{
    return UserText::arg(UserText::translate("SystemPorts",
                             "The MIDI port %1 is no longer there: %2. Start the JACK server again, then open "
                             "Options to choose the device."),
        {name, why});
}

} // namespace

struct SystemPorts::Impl {
    struct Entry {
        Backend backend;
        std::string port; // the API's name for it
    };
    // entries and names run in step: the same index means the same port in both, with the bare
    // name here and the suffixed one in names. refresh() must add to both or to neither.
    std::vector<Entry> entries;
    std::vector<std::string> names;
    std::map<int, std::unique_ptr<Connection>> connections;
    // Ids count up and are not given out again after close(), so an old id yields InvalidHandle
    // instead of reaching a newer connection.
    int nextConnection = 1;
    // The text for the latest PortVanished; failure holds the one for the latest PortFailed. Code
    // that returns either code sets its text first, and a later success does not clear it.
    std::string vanished;
    std::string failure;
    std::string ownJackPort;
    int ownAlsaClient = -1;

    // An empty ownJackPort matches nothing, since refresh() skips empty names before it asks. The
    // ALSA side needs the test for >= 0: alsaClientOf() gives -1 for a name it can't read, which
    // would otherwise equal the -1 that stands for no own client.
    bool isOwnInput(Backend backend, const std::string &port) const
    {
        if (backend == Backend::Jack)
            return port == ownJackPort;
        return ownAlsaClient >= 0 && SystemPorts::alsaClientOf(port) == ownAlsaClient;
    }

    int openAlsa(Connection &c, const std::string &port);
    int openJack(Connection &c, const std::string &port);
    int sendJack(Connection &c, const unsigned char *bytes, int length);
    // Stores the text and returns the code in one step, so that callers can end with a single
    // return.
    int portGone(const std::string &text)
    {
        vanished = text;
        return midierr::PortVanished;
    }
};

// Opens port through an RtMidi object of its own, which stays in c for sending. ALSA is checked
// again here because it may have stopped answering since the list was taken.
int SystemPorts::Impl::openAlsa(Connection &c, const std::string &port)
{
    if (!AlsaConfiguration::ready(AudioWait::Clock::now() + AudioWait::lateRouteTime)) {
        failure = UserText::arg(UserText::translate("SystemPorts",
                                    "The MIDI port %1 could not be opened: ALSA does not answer, because it is "
                                    "waiting for the sound server (PulseAudio or PipeWire), which does not "
                                    "answer. Restart the sound server, or open Options to choose another device."),
            {c.name});
        return midierr::PortFailed;
    }
    c.alsa = createAlsaOut(c.log);
    // The list may have changed since it was taken: find the port by name.
    std::vector<std::string> current;
    // current stays empty when no RtMidi object could be made, so that case also ends below as
    // PortVanished.
    if (c.alsa)
        guarded(c.log, [&] { current = portNames(*c.alsa); });
    const auto found = std::find(current.begin(), current.end(), port);
    if (found == current.end())
        return portGone(portGoneText(c.name));
    // RtMidi opens by number, and the position in this object's own list is that number: a name
    // found third is port 2.
    const auto portNumber = static_cast<unsigned>(found - current.begin());
    if (!guarded(c.log, [&] { c.alsa->openPort(portNumber, "MIDI out"); })) {
        failure = UserText::arg(UserText::translate("SystemPorts",
                                    "The MIDI port %1 could not be opened (%2). Open Options to choose another "
                                    "device."),
            {c.name, c.log.last});
        return midierr::PortFailed;
    }
    return midierr::Ok;
}

// The reason for a failure decides the code: a missing server or port becomes PortVanished, a
// refusal PortFailed with what JACK said.
int SystemPorts::Impl::openJack(Connection &c, const std::string &port)
{
    JackMidiOut::OpenFailure why;
    c.jack = JackMidiOut::open(port, why);
    if (c.jack)
        return midierr::Ok;
    switch (why.kind) {
    case JackMidiOut::OpenFailure::Kind::NoServer:
        return portGone(serverGoneText(c.name, UserText::translate("SystemPorts", "no JACK server is running now")));
    case JackMidiOut::OpenFailure::Kind::NoPort: return portGone(portGoneText(c.name));
    case JackMidiOut::OpenFailure::Kind::Refused: break;
    }
    failure = UserText::arg(UserText::translate("SystemPorts",
                                "The MIDI port %1 could not be opened (%2). Check the JACK server, then open "
                                "Options to choose the device again."),
        {c.name, why.reason});
    return midierr::PortFailed;
}

// Turns the queue's answer into a midierr code. A full queue is PortFailed, for the port may still
// exist; a lost destination is PortVanished, and loss() then tells which of the two texts fits.
int SystemPorts::Impl::sendJack(Connection &c, const unsigned char *bytes, int length)
{
    switch (c.jack->send(bytes, length)) {
    case JackMidiOut::Result::Ok: return midierr::Ok;
    case JackMidiOut::Result::QueueFull:
        failure = UserText::arg(UserText::translate("SystemPorts",
                                    "Sending to the MIDI port %1 failed: the JACK server has not taken the last "
                                    "%2 messages, so it seems to be stalled. Check that the JACK server runs "
                                    "(restart it if need be), then open Options to choose the device again."),
            {c.name, std::to_string(JackMidiOut::queueCapacity())});
        return midierr::PortFailed;
    case JackMidiOut::Result::Lost: break;
    }
    if (c.jack->loss() == JackMidiOut::Loss::ServerStopped)
        return portGone(serverGoneText(c.name, UserText::translate("SystemPorts", "the JACK server has stopped")));
    return portGone(portGoneText(c.name));
}

// RtMidi names an ALSA port "client:port C:P", C the client's number.
int SystemPorts::alsaClientOf(const std::string &port)
{
    // The client's name may contain spaces and colons itself, so the search starts from the end.
    // For "Synth:Synth in 128:0" the last word is "128:0"; strtol reads 128 and stops at the
    // colon, which gives 128.
    const std::size_t space = port.rfind(' ');
    if (space == std::string::npos)
        return -1;
    const char *digits = port.c_str() + space + 1;
    char *end = nullptr;
    const long client = std::strtol(digits, &end, 10);
    // Without digits, or with something other than a colon after them, the name is not of this
    // form. A listed suffix such as "(ALSA)" fails here too, as strtol finds no number in it.
    return end != digits && *end == ':' ? static_cast<int>(client) : -1;
}

// The last argument of setenv, 0, keeps a value that the environment already has.
SystemPorts::SystemPorts() : d(std::make_unique<Impl>())
{
    // A MIDI port list must never start a JACK server as a side effect.
    setenv("JACK_NO_START_SERVER", "1", 0);
    LibraryMessages::install();
}

// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
SystemPorts::~SystemPorts() = default;

// Connections already open are not affected: they have their own copy of the name and don't refer
// to the lists.
std::vector<std::string> SystemPorts::refresh()
{
    d->entries.clear();
    d->names.clear();
    const std::pair<Backend, std::vector<std::string>> lists[]
        = {{Backend::Alsa, alsaPorts()}, {Backend::Jack, JackPortList::midiInputs()}};
    for (const auto &[backend, ports] : lists) {
        for (const std::string &port : ports) {
            // Skipping a port shifts those after it, so an index in this list is not RtMidi's port
            // number. With the program's own input as RtMidi's port 1, entry 1 is RtMidi's port 2;
            // openAlsa() therefore searches by name.
            if (port.empty() || d->isOwnInput(backend, port))
                continue;
            d->names.push_back(port + suffixOf(backend));
            d->entries.push_back({backend, port});
        }
    }
    return d->names;
}

const std::vector<std::string> &SystemPorts::names() const { return d->names; }

void SystemPorts::setOwnInput(const std::string &jackPort, int alsaClient)
{
    d->ownJackPort = jackPort;
    d->ownAlsaClient = alsaClient;
}

// Before the first refresh() the list is empty and every index is BadDeviceId. connection is
// written only on success; on failure the half-built Connection is destroyed on return.
int SystemPorts::open(int index, int &connection)
{
    if (index < 0 || index >= static_cast<int>(d->entries.size()))
        return midierr::BadDeviceId;
    const Impl::Entry &entry = d->entries[index];
    auto c = std::make_unique<Connection>();
    c->backend = entry.backend;
    c->name = d->names[index];
    const int result = entry.backend == Backend::Alsa ? d->openAlsa(*c, entry.port) : d->openJack(*c, entry.port);
    if (result != midierr::Ok)
        return result;
    connection = d->nextConnection++;
    d->connections.emplace(connection, std::move(c));
    return midierr::Ok;
}

// Errors from closing go to the connection's log and no further, since the connection ends either
// way. For JACK, erasing it runs ~JackMidiOut(), which may take a few periods to hand on what is
// queued.
int SystemPorts::close(int connection)
{
    const auto it = d->connections.find(connection);
    if (it == d->connections.end())
        return midierr::InvalidHandle;
    Connection &c = *it->second;
    if (c.alsa)
        guarded(c.log, [&] { c.alsa->closePort(); });
    d->connections.erase(it);
    return midierr::Ok;
}

// A failed send leaves the connection in the map; it remains until close() or the destructor, even
// when its port has vanished.
int SystemPorts::send(int connection, std::uint32_t packed)
{
    const auto it = d->connections.find(connection);
    if (it == d->connections.end())
        return midierr::InvalidHandle;
    Connection &c = *it->second;

    const ShortMessage message(packed);
    const unsigned char bytes[3] = {static_cast<unsigned char>(message.byte(0)),
        static_cast<unsigned char>(message.byte(1)), static_cast<unsigned char>(message.byte(2))};
    const int length = message.length();
    // Tested before the APIs part ways, so both refuse the same messages. A packed value of
    // 0x643C90 has the status 0x90, a note on, and passes; one whose low byte is 0x3C has no
    // status byte and is reported as "0x3C".
    if (length == 0) {
        char status[8];
        std::snprintf(status, sizeof status, "0x%02X", bytes[0]);
        d->failure = UserText::arg(UserText::translate("SystemPorts",
                                       "A MIDI message starting with %1 is not a short message (it needs a "
                                       "status byte from 0x80 to 0xFF, and no system exclusive one). Nothing "
                                       "was sent to %2."),
            {status, c.name});
        return midierr::PortFailed;
    }

    if (c.jack)
        return d->sendJack(c, bytes, length);
    if (!guarded(c.log, [&] { c.alsa->sendMessage(bytes, static_cast<std::size_t>(length)); })) {
        d->failure = UserText::arg(UserText::translate("SystemPorts",
                                       "Sending to the MIDI port %1 failed (%2). Open Options to choose another "
                                       "device."),
            {c.name, c.log.last});
        return midierr::PortFailed;
    }
    return midierr::Ok;
}

// The stored texts belong to the latest failure of their kind on any connection, so this should be
// asked before the next call that can fail. The general texts serve when nothing has been stored
// yet.
std::string SystemPorts::errorText(int code) const
{
    switch (code) {
    case midierr::Ok: return UserText::translate("SystemPorts", "No error.");
    case midierr::BadDeviceId:
        return UserText::translate("SystemPorts",
            "There is no MIDI port with this number in the list. Open Options to choose a device from a fresh "
            "list.");
    case midierr::InvalidHandle:
        return UserText::translate(
            "SystemPorts", "The MIDI port is not open. Open Options and choose the device again.");
    case midierr::PortVanished:
        return d->vanished.empty() ? UserText::translate("SystemPorts",
                   "The MIDI port you chose is no longer there; it may have been "
                   "unplugged or its program closed. Open Options to choose another "
                   "device.")
                                   : d->vanished;
    case midierr::PortFailed:
        return d->failure.empty() ? UserText::translate("SystemPorts",
                   "A MIDI port could not be opened or written. Open Options to choose "
                   "another device.")
                                  : d->failure;
    default:
        return UserText::arg(UserText::translate("SystemPorts", "Unknown MIDI port error %1."), {std::to_string(code)});
    }
}
