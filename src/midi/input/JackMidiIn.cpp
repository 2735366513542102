/*
 * Receives MIDI from JACK and hands it to the GUI thread through one heap-allocated Shared that
 * both sides point to. In each cycle the process callback pairs each merged event with its sender,
 * filters it, stamps it and queues it, then signals the wake-up. The notification callbacks only
 * raise atomic flags, which the GUI thread reads and clears through the take methods. Opening
 * registers the port and callbacks before activating the client, and connects keyboards last. Once
 * the stop flag is up, Shared is kept for good instead of being freed.
 */
#include "midi/input/JackMidiIn.h"

#include "midi/input/InputAdmission.h"
#include "midi/input/InputFilter.h"
#include "midi/input/Wakeup.h"
#include "midi/ports/JackMessages.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Copies the names out and then frees the array, so the caller must not use it again. JACK returns
// null rather than an empty list when nothing matches, which gives an empty vector here.
std::vector<std::string> namesOf(const char **ports)
{
    std::vector<std::string> names;
    if (!ports)
        return names;
    for (const char **port = ports; *port; ++port)
        names.emplace_back(*port);
    jack_free(ports);
    return names;
}

} // namespace

// What JACK's threads share with the GUI thread: the client, its port, the
// queue, the flags and the wake-up; nothing else.
struct JackMidiIn::Shared {
    jack_client_t *client = nullptr;
    jack_port_t *port = nullptr;
    // Borrowed from the caller of open(); the callbacks use it, so it must outlive them.
    Wakeup *wakeup = nullptr;
    InputQueue queue;
    // The process thread's alone.
    InputAdmission admission;
    // Set once and not cleared again: a stopped connection stays stopped.
    std::atomic<bool> stopped {false};
    std::atomic<bool> connectionsChanged {false};
    std::atomic<bool> portsChanged {false};
    std::atomic<unsigned> lost {0};
    // The ports connected to ours as the GUI thread last looked, for the
    // process thread to tell the senders apart; a keyboard beyond these is
    // heard, but not told apart.
    static constexpr std::size_t maxSources = 16;
    // Written by learnSources() on the GUI thread and read once per cycle by the process thread; a
    // null slot is unused.
    std::array<std::atomic<jack_port_t *>, maxSources> sources {};

    // The sender of the merged buffer's event, found at the next unread
    // event of its own buffer; nullptr where none has it.
    struct Senders {
        std::array<jack_port_t *, maxSources> port {};
        std::array<void *, maxSources> buffer {};
        // The first event of each buffer not yet matched in this cycle. It only moves forward, so
        // one event is not credited twice.
        std::array<std::uint32_t, maxSources> next {};
        std::array<std::uint32_t, maxSources> count {};

        // Reads each slot once, so a learnSources() running meanwhile cannot change a sender
        // halfway through the cycle.
        Senders(Shared &s, jack_nframes_t frames)
        {
            for (std::size_t i = 0; i < maxSources; ++i) {
                port[i] = s.sources[i].load(std::memory_order_acquire);
                buffer[i] = port[i] ? jack_port_get_buffer(port[i], frames) : nullptr;
                count[i] = buffer[i] ? jack_midi_get_event_count(buffer[i]) : 0;
            }
        }

        // Must be called once for each merged event, in order. If two keyboards send identical
        // bytes at the same frame, the first call matches the lower slot and advances its cursor;
        // the second then finds the other slot, unless the lower one's next event is identical
        // too.
        jack_port_t *take(const jack_midi_event_t &event)
        {
            for (std::size_t i = 0; i < maxSources; ++i) {
                jack_midi_event_t own;
                // An empty slot has a count of 0, so the first test skips it before its null
                // buffer is used.
                if (next[i] >= count[i] || jack_midi_event_get(&own, buffer[i], next[i]) != 0)
                    continue;
                // The sizes are compared first, so memcmp stays within both events.
                if (own.time == event.time && own.size == event.size
                    && std::memcmp(own.buffer, event.buffer, event.size) == 0) {
                    ++next[i];
                    return port[i];
                }
            }
            return nullptr;
        }
    };

    // JACK's process thread: the queue, atomics and one write(2); no lock,
    // no allocation.
    static int process(jack_nframes_t frames, void *self)
    {
        auto &s = *static_cast<Shared *>(self);
        if (s.stopped.load(std::memory_order_acquire))
            return 0;
        void *buffer = jack_port_get_buffer(s.port, frames);
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        // Taken once, so all messages of a cycle carry the same arrival time.
        const std::int64_t arrival = nowNs();
        Senders senders(s, frames);
        bool any = false;
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0)
                continue;
            // Comes before the filter on purpose: a clock byte that is dropped below must still
            // advance its sender's cursor. Otherwise it would stay at the front of that port's
            // buffer and no later event from the port would match in this cycle.
            jack_port_t *const sender = senders.take(event);
            const std::optional<ShortMessage> message = readInput(event.buffer, event.size);
            if (!message)
                continue;
            const InputEvent input {*message, arrival, reinterpret_cast<std::uintptr_t>(sender)};
            // Admission is asked first, and a refused message does not reach the queue. Either
            // refusal counts as lost; events the filter dropped do not.
            if (s.admission.admit(input.message, s.queue.size(), InputQueue::capacity) && s.queue.push(input))
                any = true;
            else
                s.lost.fetch_add(1, std::memory_order_relaxed);
        }
        // One wake-up after the whole cycle is enough, since the messages are already in the queue
        // when the reader looks.
        if (any)
            s.wakeup->notify();
        return 0;
    }

    // libjack's notification thread, for all that follows.
    static void shutDown(void *self)
    {
        auto &s = *static_cast<Shared *>(self);
        // The flag goes up before the wake-up, so the woken GUI thread finds it set.
        s.stopped.store(true, std::memory_order_release);
        s.wakeup->notify();
    }

    static void connectionChanged(jack_port_id_t a, jack_port_id_t b, int, void *self)
    {
        auto &s = *static_cast<Shared *>(self);
        // Connections between two other clients are reported here too and are ignored.
        if (jack_port_by_id(s.client, a) != s.port && jack_port_by_id(s.client, b) != s.port)
            return;
        s.connectionsChanged.store(true, std::memory_order_release);
        s.wakeup->notify();
    }

    static void registration(jack_port_id_t, int, void *self)
    {
        auto &s = *static_cast<Shared *>(self);
        s.portsChanged.store(true, std::memory_order_release);
        s.wakeup->notify();
    }

    // libjack keeps calling a client whose server has gone, until the
    // process opens its next client; what its threads read stays for the
    // rest of the run.
    static void abandon(std::unique_ptr<Shared> shared)
    {
        // Allocated and not deleted, so the entries also outlive the destruction of statics at
        // exit.
        static auto *abandoned = new std::vector<std::unique_ptr<Shared>>;
        abandoned->push_back(std::move(shared));
    }
};

JackMidiIn::JackMidiIn(std::unique_ptr<Shared> shared) : d(std::move(shared)) {}

std::unique_ptr<JackMidiIn> JackMidiIn::open(Wakeup &wakeup, const InputChoice &choice, std::string &failure)
{
    const JackMessages messages;
    auto shared = std::make_unique<Shared>();
    shared->wakeup = &wakeup;
    jack_status_t status {};
    shared->client = jack_client_open(clientName, JackNoStartServer, &status);
    if (!shared->client) {
        // With no server running, failure stays untouched, which is how the caller tells this from
        // a refusal.
        if (!(status & JackServerFailed))
            failure = "the JACK server refused a new client: " + messages.lastError();
        return nullptr;
    }
    // Moving the unique_ptr below does not move the object, so this reference and the pointer
    // given to the callbacks stay valid.
    Shared &s = *shared;
    // From here on an early return destroys in, whose destructor closes the client.
    std::unique_ptr<JackMidiIn> in(new JackMidiIn(std::move(shared)));
    s.port = jack_port_register(s.client, portName, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!s.port) {
        failure = "the JACK server refused a MIDI input port";
        return nullptr;
    }
    // Callbacks have to be in place before jack_activate(), which starts the calls.
    jack_set_process_callback(s.client, &Shared::process, &s);
    jack_on_shutdown(s.client, &Shared::shutDown, &s);
    jack_set_port_connect_callback(s.client, &Shared::connectionChanged, &s);
    jack_set_port_registration_callback(s.client, &Shared::registration, &s);
    if (jack_activate(s.client) != 0) {
        failure = "the JACK server did not start our client";
        return nullptr;
    }
    // Only an active client's ports can be connected, so this follows activation.
    in->connect(choice);
    return in;
}

JackMidiIn::~JackMidiIn()
{
    if (serverStopped()) {
        Shared::abandon(std::move(d));
        return;
    }
    const JackMessages quiet;
    // Closing ends the callbacks; d, which they read, is freed only after this body.
    jack_client_close(d->client);
}

bool JackMidiIn::pop(InputEvent &event) { return d->queue.pop(event); }

bool JackMidiIn::serverStopped() const { return d->stopped.load(std::memory_order_acquire); }

// Reading and clearing are one step, so a change arriving in between is not lost.
bool JackMidiIn::takeConnectionsChanged() { return d->connectionsChanged.exchange(false, std::memory_order_acq_rel); }

std::vector<std::string> JackMidiIn::learnSources()
{
    if (serverStopped())
        return {};
    std::vector<std::string> connected = connectedSources();
    // Writes all the slots: with 2 ports connected, 0 and 1 are filled and 2 to 15 become null.
    // With 18, the last two get no slot but are still returned.
    for (std::size_t i = 0; i < Shared::maxSources; ++i)
        d->sources[i].store(i < connected.size() ? jack_port_by_name(d->client, connected[i].c_str()) : nullptr,
            std::memory_order_release);
    return connected;
}

std::string JackMidiIn::sourceOf(const InputEvent &event) const
{
    if (event.source == 0 || serverStopped())
        return {};
    const char *name = jack_port_name(reinterpret_cast<jack_port_t *>(event.source));
    return name ? name : std::string();
}

bool JackMidiIn::takePortsChanged() { return d->portsChanged.exchange(false, std::memory_order_acq_rel); }

unsigned JackMidiIn::takeLost() { return d->lost.exchange(0, std::memory_order_relaxed); }

std::string JackMidiIn::fullPortName() const { return jack_port_name(d->port); }

std::vector<std::string> JackMidiIn::sources() const
{
    std::vector<std::string> names
        = namesOf(jack_get_ports(d->client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput));
    // The colon ends the client name, so "Tonvera:" does not also remove the ports of a client
    // called "Tonvera-01". The name is asked of JACK because the server may have changed it to
    // keep it unique.
    const std::string own = std::string(jack_get_client_name(d->client)) + ':';
    std::erase_if(names, [&](const std::string &name) { return name.starts_with(own); });
    return names;
}

std::vector<std::string> JackMidiIn::connectedSources() const { return namesOf(jack_port_get_connections(d->port)); }

void JackMidiIn::connect(const InputChoice &choice)
{
    if (serverStopped())
        return;
    const JackMessages quiet;
    const std::string own = fullPortName();
    std::vector<std::string> wanted;
    if (choice.kind == InputChoice::Kind::All)
        wanted = namesOf(
            jack_get_ports(d->client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput | JackPortIsPhysical));
    else if (choice.kind == InputChoice::Kind::One)
        wanted = {choice.port};
    // A port connected by hand is heard with All; One and None keep to
    // their choice.
    if (choice.kind != InputChoice::Kind::All)
        for (const std::string &source : connectedSources())
            if (std::find(wanted.begin(), wanted.end(), source) == wanted.end())
                jack_disconnect(d->client, source.c_str(), own.c_str());
    // Ports already connected are skipped, so repeating the same choice leaves their connections
    // alone.
    for (const std::string &source : wanted)
        if (!jack_port_connected_to(d->port, source.c_str()))
            jack_connect(d->client, source.c_str(), own.c_str());
    // Refreshes the slots after the changes above, so the process thread can name the newly
    // connected senders.
    learnSources();
}
