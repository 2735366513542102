/*
 * Receives MIDI from other sequencer clients through one writable port and hands it on as
 * timestamped events. open() creates the client, subscribes to announcements and then makes the
 * chosen connections; the caller polls the descriptors and drains the queue with read(), which
 * also reports ports that come or go. The choice given to connect() is kept, because read()
 * consults it when a new port appears. Port names are built in one place, readablePorts(), so
 * those listed, matched and reported as connected agree.
 */
#include "midi/input/AlsaMidiIn.h"

#include "midi/input/SequencerEvent.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <utility>

namespace {

// Steady clock: the times can be compared with each other but aren't times of day.
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Address {
    int client;
    int port;
    std::string name;
};

} // namespace

struct AlsaMidiIn::Impl {
    snd_seq_t *seq = nullptr;
    int port = -1;
    int self = -1;
    InputChoice choice;
    // The sequencer's count of events our full input pool lost, when last
    // taken.
    int lostTaken = 0;

    // Closes the client on every path, including an open() that fails after the sequencer was
    // opened.
    ~Impl()
    {
        if (seq)
            snd_seq_close(seq);
    }

    // Every port that offers itself for reading, but the system's, the
    // "Midi Through" client's and our own.
    std::vector<Address> readablePorts() const
    {
        std::vector<Address> ports;
        snd_seq_client_info_t *client;
        snd_seq_port_info_t *info;
        snd_seq_client_info_alloca(&client);
        snd_seq_port_info_alloca(&info);
        // The queries move on to the next higher number, so -1 starts before client 0, and further
        // down before port 0.
        snd_seq_client_info_set_client(client, -1);
        while (snd_seq_query_next_client(seq, client) >= 0) {
            const int id = snd_seq_client_info_get_client(client);
            const std::string clientName = snd_seq_client_info_get_name(client);
            if (id == SND_SEQ_CLIENT_SYSTEM || id == self || clientName == "Midi Through")
                continue;
            snd_seq_port_info_set_client(info, id);
            snd_seq_port_info_set_port(info, -1);
            while (snd_seq_query_next_port(seq, info) >= 0) {
                const unsigned caps = snd_seq_port_info_get_capability(info);
                const unsigned wanted = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
                // Both bits are needed: the port must be readable and let others subscribe to it.
                if ((caps & wanted) != wanted || (caps & SND_SEQ_PORT_CAP_NO_EXPORT))
                    continue;
                ports.push_back(
                    {id, snd_seq_port_info_get_port(info), clientName + ':' + snd_seq_port_info_get_name(info)});
            }
        }
        return ports;
    }
};

AlsaMidiIn::AlsaMidiIn(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

AlsaMidiIn::~AlsaMidiIn() = default;

std::unique_ptr<AlsaMidiIn> AlsaMidiIn::open(const InputChoice &choice)
{
    auto impl = std::make_unique<Impl>();
    if (snd_seq_open(&impl->seq, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
        // The destructor of Impl must find no handle to close.
        impl->seq = nullptr;
        return nullptr;
    }
    snd_seq_set_client_name(impl->seq, clientName);
    impl->self = snd_seq_client_id(impl->seq);
    impl->port = snd_seq_create_simple_port(impl->seq, portName, SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (impl->port < 0)
        return nullptr;
    // Ports that come and go, as the sequencer announces them.
    snd_seq_connect_from(impl->seq, impl->port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
    std::unique_ptr<AlsaMidiIn> in(new AlsaMidiIn(std::move(impl)));
    // Follows the subscription to announcements, so that a port appearing meanwhile is either in
    // the list or announced later.
    in->connect(choice);
    return in;
}

int AlsaMidiIn::client() const { return d->self; }

int AlsaMidiIn::clientOf(const InputEvent &event) { return static_cast<int>(event.source) - 1; }

std::vector<int> AlsaMidiIn::pollDescriptors() const
{
    const int count = snd_seq_poll_descriptors_count(d->seq, POLLIN);
    // A negative count, an error, leaves no descriptors.
    std::vector<pollfd> fds(static_cast<std::size_t>(std::max(count, 0)));
    snd_seq_poll_descriptors(d->seq, fds.data(), static_cast<unsigned>(fds.size()), POLLIN);
    std::vector<int> descriptors;
    for (const pollfd &fd : fds)
        descriptors.push_back(fd.fd);
    return descriptors;
}

AlsaMidiIn::Changes AlsaMidiIn::read(const std::function<void(const InputEvent &)> &take, int most)
{
    Changes changes;
    snd_seq_event_t *ev = nullptr;
    for (int taken = 0;; ++taken) {
        if (taken == most) {
            // Asked with 1, this also looks at what the sequencer still holds, not just at
            // alsa-lib's own buffer.
            changes.more = snd_seq_event_input_pending(d->seq, 1) > 0;
            break;
        }
        // The client is non-blocking: an empty queue gives an error, which ends the loop below,
        // rather than a wait.
        const int result = snd_seq_event_input(d->seq, &ev);
        // An overrun: the sequencer emptied the pool, counted what it lost
        // (takeLost()), and goes on with what comes next.
        if (result == -ENOSPC)
            continue;
        if (result < 0 || !ev)
            break;
        switch (ev->type) {
        case SND_SEQ_EVENT_PORT_START:
            changes.portsChanged = true;
            // One and None set only the flag, so a chosen port that returns needs another
            // connect().
            if (d->choice.kind == InputChoice::Kind::All)
                snd_seq_connect_from(d->seq, d->port, ev->data.addr.client, ev->data.addr.port);
            break;
        case SND_SEQ_EVENT_PORT_EXIT:
        case SND_SEQ_EVENT_CLIENT_EXIT: changes.portsChanged = true; break;
        case SND_SEQ_EVENT_PORT_SUBSCRIBED:
            // Only connections into our own client count, not those made to others.
            if (ev->data.connect.dest.client == d->self)
                changes.portsChanged = true;
            break;
        case SND_SEQ_EVENT_PORT_UNSUBSCRIBED:
            if (ev->data.connect.dest.client == d->self)
                changes.sourceLost = true;
            break;
        default:
            // Adding 1 keeps client 0 from giving a source of 0; clientOf() takes it off again.
            // Client 20 travels as 21.
            if (const std::optional<ShortMessage> message = SequencerEvent::message(*ev))
                take({*message, nowNs(), static_cast<std::uintptr_t>(ev->source.client) + 1});
        }
        ev = nullptr;
    }
    return changes;
}

unsigned AlsaMidiIn::takeLost()
{
    snd_seq_client_info_t *info = nullptr;
    snd_seq_client_info_alloca(&info);
    // On failure lostTaken stays as it was, so the next call that succeeds still reports these
    // losses.
    if (snd_seq_get_client_info(d->seq, info) < 0)
        return 0;
    // This is a running total: 5 at one call and 8 at the next give 3.
    const int lost = snd_seq_client_info_get_event_lost(info);
    const int taken = std::exchange(d->lostTaken, lost);
    return static_cast<unsigned>(std::max(0, lost - taken));
}

std::vector<std::string> AlsaMidiIn::sources() const
{
    std::vector<std::string> names;
    for (const Address &address : d->readablePorts())
        names.push_back(address.name);
    return names;
}

std::vector<std::string> AlsaMidiIn::connectedSources() const
{
    std::vector<std::string> names;
    snd_seq_query_subscribe_t *query;
    snd_seq_query_subscribe_alloca(&query);
    snd_seq_addr_t ours {static_cast<unsigned char>(d->self), static_cast<unsigned char>(d->port)};
    snd_seq_query_subscribe_set_root(query, &ours);
    // Seen from our port, WRITE lists the senders that write to it.
    snd_seq_query_subscribe_set_type(query, SND_SEQ_QUERY_SUBS_WRITE);
    snd_seq_query_subscribe_set_index(query, 0);
    while (snd_seq_query_port_subscribers(d->seq, query) >= 0) {
        const snd_seq_addr_t *sender = snd_seq_query_subscribe_get_addr(query);
        // A sender that readablePorts() leaves out, such as the announcement port subscribed in
        // open(), gets no name.
        for (const Address &address : d->readablePorts())
            if (address.client == sender->client && address.port == sender->port)
                names.push_back(address.name);
        // The query returns one subscriber per index and fails past the last, which ends the loop.
        snd_seq_query_subscribe_set_index(query, snd_seq_query_subscribe_get_index(query) + 1);
    }
    return names;
}

void AlsaMidiIn::connect(const InputChoice &choice)
{
    d->choice = choice;
    for (const Address &address : d->readablePorts()) {
        const bool wanted = choice.kind == InputChoice::Kind::All
            || (choice.kind == InputChoice::Kind::One && address.name == choice.port);
        // With None no port is wanted, so each one listed is disconnected. Disconnecting a port
        // that wasn't connected merely fails, and the result is ignored.
        if (wanted)
            snd_seq_connect_from(d->seq, d->port, address.client, address.port);
        else if (choice.kind != InputChoice::Kind::All)
            snd_seq_disconnect_from(d->seq, d->port, address.client, address.port);
    }
}
