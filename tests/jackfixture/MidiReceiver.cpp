#include "MidiReceiver.h"

#include "JackServer.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Room for tens of thousands of short messages between two reads by the
// test, far more than any test sends without reading.
constexpr std::size_t queueBytes = std::size_t(1) << 20;
constexpr auto pollInterval = std::chrono::microseconds(500);

// What the process thread writes ahead of each message's bytes.
struct Header {
    Clock::rep arrival;
    std::uint32_t frame;
    std::uint32_t offset;
    std::uint32_t size;
};

// Once any client of the process has seen its server stop, libjack frees
// every client of the process at the next jack_client_open. Each shutdown
// callback of ours counts here, and so does every stop of a JackServer, so
// that receivers opened before a stop never touch their clients again, even
// those whose own notice has not arrived yet.
std::atomic<unsigned> shutdownsSeen{0};

unsigned serverStops()
{
    return shutdownsSeen.load(std::memory_order_acquire) + JackServer::stops();
}

// What JACK's threads share with the receiver: the client, its port and the
// queue of messages from the process thread to the test.
struct Client {
    jack_client_t *client = nullptr;
    jack_port_t *port = nullptr;
    jack_ringbuffer_t *queue = nullptr;
    unsigned stopsAtOpen = serverStops();

    std::atomic<bool> stopped{false};
    std::atomic<int> xruns{0};
    std::atomic<unsigned> lost{0};

    ~Client()
    {
        if (queue)
            jack_ringbuffer_free(queue);
    }

    bool serverStopped() const
    {
        return stopped.load(std::memory_order_acquire) || serverStops() != stopsAtOpen;
    }

    // JACK's process thread: besides libjack's real-time calls it touches
    // only atomics and the queue; no lock, no allocation.
    static int process(jack_nframes_t frames, void *self)
    {
        auto *c = static_cast<Client *>(self);
        // libjack may still run a cycle of a client whose server has gone.
        if (c->serverStopped())
            return 0;
        const Clock::rep arrival = Clock::now().time_since_epoch().count();
        void *buffer = jack_port_get_buffer(c->port, frames);
        const jack_nframes_t start = jack_last_frame_time(c->client);
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
                continue;
            const Header header{arrival, start + event.time, event.time, static_cast<std::uint32_t>(event.size)};
            if (jack_ringbuffer_write_space(c->queue) < sizeof header + event.size) {
                c->lost.fetch_add(1, std::memory_order_relaxed);
                continue;
            }
            // The header goes first; the reader takes a message only once
            // its bytes are there too.
            jack_ringbuffer_write(c->queue, reinterpret_cast<const char *>(&header), sizeof header);
            jack_ringbuffer_write(c->queue, reinterpret_cast<const char *>(event.buffer), event.size);
        }
        return 0;
    }

    static int xrun(void *self)
    {
        static_cast<Client *>(self)->xruns.fetch_add(1, std::memory_order_relaxed);
        return 0;
    }

    // libjack's notification thread.
    static void shutDown(void *self)
    {
        static_cast<Client *>(self)->stopped.store(true, std::memory_order_release);
        shutdownsSeen.fetch_add(1, std::memory_order_acq_rel);
    }

    // For clients whose server stopped: libjack owns the client now, and its
    // threads may still call ours, so what they read stays for the rest of
    // the run.
    static void abandon(std::unique_ptr<Client> client)
    {
        static auto *abandoned = new std::vector<std::unique_ptr<Client>>;
        abandoned->push_back(std::move(client));
    }
};

// libjack reports from any thread through one function for the whole
// process; what it says while a receiver opens, on the opening thread, goes
// into the receiver's failure text.
thread_local std::string *openErrors = nullptr;

void keepOpenError(const char *message)
{
    if (!openErrors || !message)
        return;
    if (!openErrors->empty())
        *openErrors += "; ";
    *openErrors += message;
}

std::string openFailure(jack_status_t status)
{
    if (status & JackServerFailed)
        return "no JACK server answered; start one first (JackServer)";
    if (status & JackNameNotUnique)
        return "another client on the server has that name";
    return "the JACK server refused a new client (JACK status " + std::to_string(static_cast<unsigned>(status)) + ")";
}

} // namespace

struct MidiReceiver::Impl {
    std::string portName;
    std::string failure;
    double sampleRate = 0;
    std::unique_ptr<Client> jack;

    // Guards everything below, and the reading end of the queue.
    mutable std::mutex mutex;
    std::vector<Message> messages;
    unsigned lostReported = 0;

    std::string open(const std::string &clientName, const std::string &port);
    std::string openClient(const std::string &clientName, const std::string &port);
    void drain();
    void closeClient();
};

std::string MidiReceiver::Impl::open(const std::string &clientName, const std::string &port)
{
    std::string errors;
    openErrors = &errors;
    jack_set_error_function(&keepOpenError);
    std::string why = openClient(clientName, port);
    jack_set_error_function(nullptr);
    openErrors = nullptr;
    if (!why.empty() && !errors.empty())
        why += " (libjack: " + errors + ")";
    return why;
}

std::string MidiReceiver::Impl::openClient(const std::string &clientName, const std::string &port)
{
    auto c = std::make_unique<Client>();
    c->queue = jack_ringbuffer_create(queueBytes);
    if (!c->queue)
        return "no memory for its queue";
    // Touched once here, so that the process thread meets no fresh page.
    std::memset(c->queue->buf, 0, c->queue->size);

    jack_status_t status{};
    c->client = jack_client_open(clientName.c_str(), static_cast<jack_options_t>(JackNoStartServer | JackUseExactName),
                                 &status);
    if (!c->client)
        return openFailure(status);
    c->port = jack_port_register(c->client, port.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!c->port) {
        jack_client_close(c->client);
        return "the JACK server refused a MIDI input port of that name";
    }
    jack_set_process_callback(c->client, &Client::process, c.get());
    jack_set_xrun_callback(c->client, &Client::xrun, c.get());
    jack_on_shutdown(c->client, &Client::shutDown, c.get());
    if (jack_activate(c->client) != 0) {
        jack_client_close(c->client);
        return "the JACK server did not start the client";
    }
    portName = jack_port_name(c->port);
    sampleRate = jack_get_sample_rate(c->client);
    jack = std::move(c);
    return {};
}

// Only the thread that holds the mutex reads the queue.
void MidiReceiver::Impl::drain()
{
    if (!jack)
        return;
    jack_ringbuffer_t *queue = jack->queue;
    Header header;
    while (jack_ringbuffer_peek(queue, reinterpret_cast<char *>(&header), sizeof header) == sizeof header
           && jack_ringbuffer_read_space(queue) >= sizeof header + header.size) {
        jack_ringbuffer_read_advance(queue, sizeof header);
        Message message{std::vector<unsigned char>(header.size),
                        Clock::time_point(Clock::duration(header.arrival)), header.frame, header.offset};
        jack_ringbuffer_read(queue, reinterpret_cast<char *>(message.bytes.data()), header.size);
        messages.push_back(std::move(message));
    }
    const unsigned lost = jack->lost.load(std::memory_order_relaxed);
    if (lost != lostReported) {
        std::fprintf(stderr, "MidiReceiver %s: %u messages came while its queue was full and were lost; "
                             "read them sooner.\n",
                     portName.c_str(), lost - lostReported);
        lostReported = lost;
    }
}

void MidiReceiver::Impl::closeClient()
{
    if (!jack)
        return;
    drain();
    if (jack->serverStopped()) {
        Client::abandon(std::move(jack));
        return;
    }
    // Once deactivated, the process thread runs no more cycles of ours, so
    // the port and the queue can go.
    jack_deactivate(jack->client);
    drain();
    jack_client_close(jack->client);
    jack.reset();
}

MidiReceiver::MidiReceiver(const std::string &clientName, const std::string &portName)
    : d(std::make_unique<Impl>())
{
    d->portName = clientName + ":" + portName;
    const std::string why = d->open(clientName, portName);
    if (!why.empty())
        d->failure = "The JACK MIDI receiver " + d->portName + " could not be made: " + why + ".";
}

MidiReceiver::~MidiReceiver()
{
    close();
}

bool MidiReceiver::isOpen() const
{
    const std::lock_guard lock(d->mutex);
    return d->jack != nullptr;
}

const std::string &MidiReceiver::failure() const
{
    return d->failure;
}

const std::string &MidiReceiver::portName() const
{
    return d->portName;
}

double MidiReceiver::sampleRate() const
{
    return d->sampleRate;
}

int MidiReceiver::xruns() const
{
    const std::lock_guard lock(d->mutex);
    return d->jack ? d->jack->xruns.load(std::memory_order_relaxed) : 0;
}

bool MidiReceiver::waitForMessages(std::size_t count, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        {
            const std::lock_guard lock(d->mutex);
            d->drain();
            if (d->messages.size() >= count)
                return true;
        }
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
}

std::vector<MidiReceiver::Message> MidiReceiver::messages() const
{
    const std::lock_guard lock(d->mutex);
    d->drain();
    return d->messages;
}

std::vector<unsigned char> MidiReceiver::bytes() const
{
    const std::lock_guard lock(d->mutex);
    d->drain();
    std::vector<unsigned char> all;
    for (const Message &message : d->messages)
        all.insert(all.end(), message.bytes.begin(), message.bytes.end());
    return all;
}

void MidiReceiver::clear()
{
    const std::lock_guard lock(d->mutex);
    d->drain();
    d->messages.clear();
}

void MidiReceiver::close()
{
    const std::lock_guard lock(d->mutex);
    d->closeClient();
}
