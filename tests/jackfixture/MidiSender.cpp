/*
 * Carries messages from a test's thread to JACK's process thread through a ring buffer. send()
 * writes a size header and the bytes; process() takes whole messages out and writes them into the
 * port's buffer, then publishes the time and a cycle count through atomics, which lastWritten()
 * and waitForCycles() read. The ring buffer allows one writer and one reader, so calls to send()
 * must not overlap. close() either shuts the client down or, once the server has stopped, parks it
 * for the rest of the process.
 */
#include "MidiSender.h"

#include "JackServer.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t queueBytes = std::size_t(1) << 20;
constexpr auto pollInterval = std::chrono::microseconds(500);

// What the caller writes ahead of each message's bytes.
struct Header {
    // Marks where a message ends, since the queue itself is a plain stream of bytes.
    std::uint32_t size;
};

struct Client {
    jack_client_t *client = nullptr;
    jack_port_t *port = nullptr;
    jack_ringbuffer_t *queue = nullptr;
    // Taken before the client opens; a later difference from JackServer::stops() counts as a stop
    // even if shutDown() has not been called.
    unsigned stopsAtOpen = JackServer::stops();
    std::atomic<bool> stopped {false};
    // Steady-clock ticks; stays 0, the clock's epoch, until a first message is written.
    std::atomic<Clock::rep> written {0};
    std::atomic<unsigned> cycles {0};

    // The JACK client must be closed before this runs, because process() reads the queue.
    ~Client()
    {
        if (queue)
            jack_ringbuffer_free(queue);
    }

    bool serverStopped() const { return stopped.load(std::memory_order_acquire) || JackServer::stops() != stopsAtOpen; }

    // JACK's process thread: the queue and libjack's real-time calls only.
    static int process(jack_nframes_t frames, void *self)
    {
        auto *c = static_cast<Client *>(self);
        // Neither drains the queue nor counts the cycle, so the two waits run into their timeouts.
        if (c->serverStopped())
            return 0;
        void *buffer = jack_port_get_buffer(c->port, frames);
        // JACK wants an output MIDI buffer cleared in each cycle before events are written to it.
        jack_midi_clear_buffer(buffer);
        bool any = false;
        Header header;
        unsigned char bytes[1024];
        // Peeking leaves the header in place until its bytes have arrived too, as send() writes
        // them in two steps: a 3-byte message needs 4 + 3 = 7 readable bytes.
        while (jack_ringbuffer_peek(c->queue, reinterpret_cast<char *>(&header), sizeof header) == sizeof header
            && jack_ringbuffer_read_space(c->queue) >= sizeof header + header.size) {
            if (header.size > sizeof bytes || jack_midi_max_event_size(buffer) < header.size)
                break; // the rest goes in the next cycle
            jack_ringbuffer_read_advance(c->queue, sizeof header);
            jack_ringbuffer_read(c->queue, reinterpret_cast<char *>(bytes), header.size);
            jack_midi_event_write(buffer, 0, bytes, header.size);
            any = true;
        }
        if (any)
            c->written.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
        // Counted after the writes, so a waiter that sees the new number knows this cycle's events
        // are in the buffer.
        c->cycles.fetch_add(1, std::memory_order_release);
        return 0;
    }

    static void shutDown(void *self) { static_cast<Client *>(self)->stopped.store(true, std::memory_order_release); }

    // The list is allocated and not deleted, so no destructor frees these clients at exit.
    static void abandon(std::unique_ptr<Client> client)
    {
        static auto *abandoned = new std::vector<std::unique_ptr<Client>>;
        abandoned->push_back(std::move(client));
    }
};

} // namespace

struct MidiSender::Impl {
    std::string portName;
    std::string failure;
    std::unique_ptr<Client> jack;
};

MidiSender::MidiSender(const std::string &clientName, const std::string &portName) : d(std::make_unique<Impl>())
{
    d->portName = clientName + ":" + portName;
    // The callbacks keep this object's address; moving the unique_ptr into d later does not change
    // it.
    auto c = std::make_unique<Client>();
    c->queue = jack_ringbuffer_create(queueBytes);
    std::memset(c->queue->buf, 0, c->queue->size);
    jack_status_t status {};
    c->client = jack_client_open(
        clientName.c_str(), static_cast<jack_options_t>(JackNoStartServer | JackUseExactName), &status);
    if (!c->client) {
        d->failure = "The JACK MIDI sender " + d->portName + " could not be made (JACK status "
            + std::to_string(static_cast<unsigned>(status)) + ").";
        return;
    }
    c->port = jack_port_register(c->client, portName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    // Callbacks have to be set before activation, and a null port skips jack_activate(), so
    // process() does not run without a port.
    jack_set_process_callback(c->client, &Client::process, c.get());
    jack_on_shutdown(c->client, &Client::shutDown, c.get());
    if (!c->port || jack_activate(c->client) != 0) {
        jack_client_close(c->client);
        d->failure = "The JACK MIDI sender " + d->portName + " could not register or start its port.";
        return;
    }
    d->portName = jack_port_name(c->port);
    d->jack = std::move(c);
}

MidiSender::~MidiSender() { close(); }

bool MidiSender::isOpen() const { return d->jack != nullptr; }

const std::string &MidiSender::failure() const { return d->failure; }

const std::string &MidiSender::portName() const { return d->portName; }

bool MidiSender::connectTo(const std::string &destination)
{
    return d->jack && jack_connect(d->jack->client, d->portName.c_str(), destination.c_str()) == 0;
}

bool MidiSender::send(const std::vector<unsigned char> &bytes)
{
    if (!d->jack || bytes.empty())
        return false;
    const Header header {static_cast<std::uint32_t>(bytes.size())};
    // Room for both parts is checked first, so a full queue is left without half a message.
    if (jack_ringbuffer_write_space(d->jack->queue) < sizeof header + bytes.size())
        return false;
    jack_ringbuffer_write(d->jack->queue, reinterpret_cast<const char *>(&header), sizeof header);
    jack_ringbuffer_write(d->jack->queue, reinterpret_cast<const char *>(bytes.data()), bytes.size());
    return true;
}

std::chrono::steady_clock::time_point MidiSender::lastWritten() const
{
    return d->jack ? Clock::time_point(Clock::duration(d->jack->written.load(std::memory_order_acquire)))
                   : Clock::time_point();
}

bool MidiSender::waitUntilSent(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (d->jack && jack_ringbuffer_read_space(d->jack->queue) > 0) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return d->jack != nullptr;
}

bool MidiSender::waitForCycles(int count, int timeoutMs)
{
    if (!d->jack)
        return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // With 40 cycles counted and count 2, waits for 42.
    const unsigned until = d->jack->cycles.load(std::memory_order_acquire) + static_cast<unsigned>(count);
    while (d->jack->cycles.load(std::memory_order_acquire) < until) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

void MidiSender::close()
{
    if (!d->jack)
        return;
    if (d->jack->serverStopped()) {
        Client::abandon(std::move(d->jack));
        return;
    }
    // Callbacks end before reset() frees the queue they use.
    jack_deactivate(d->jack->client);
    jack_client_close(d->jack->client);
    d->jack.reset();
}
