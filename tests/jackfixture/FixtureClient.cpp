#include "FixtureClient.h"

#include "JackServer.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Room for tens of thousands of short messages between two reads by the
// test, far more than any test sends or receives without a pause.
constexpr std::size_t queueBytes = std::size_t(1) << 20;
constexpr auto pollInterval = std::chrono::microseconds(500);
// A new connection carries MIDI from the server's next graph on: what was
// sent before that would be lost.
constexpr int cyclesToConnect = 3;

// What the process thread writes ahead of each received message's bytes.
struct ReceivedHeader {
    Clock::rep arrival;
    std::uint32_t frame;
    std::uint32_t offset;
    std::uint32_t size;
};

// What send() writes ahead of each message's bytes.
struct SentHeader {
    std::uint32_t size;
};

// Once any client of the process has seen its server stop, libjack frees
// every client of the process at the next jack_client_open. Each shutdown
// callback of ours counts here, and so does every stop of a JackServer, so
// that clients opened before a stop never touch their clients again, even
// those whose own notice has not arrived yet.
std::atomic<unsigned> shutdownsSeen {0};

unsigned serverStops() { return shutdownsSeen.load(std::memory_order_acquire) + JackServer::stops(); }

jack_ringbuffer_t *newQueue()
{
    jack_ringbuffer_t *queue = jack_ringbuffer_create(queueBytes);
    // Touched once here, so that the process thread meets no fresh page.
    if (queue)
        std::memset(queue->buf, 0, queue->size);
    return queue;
}

// libjack reports from any thread through one function for the whole
// process; what it says while a client opens, on the opening thread, goes
// into the client's failure text.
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

// What JACK's threads share with the test: the client, its ports and their
// queues.
struct FixtureClient::Jack {
    jack_client_t *client = nullptr;
    jack_port_t *receiving = nullptr;
    jack_port_t *sending = nullptr;
    jack_ringbuffer_t *received = nullptr;
    jack_ringbuffer_t *toSend = nullptr;
    unsigned stopsAtOpen = serverStops();

    std::atomic<bool> stopped {false};
    std::atomic<int> xruns {0};
    std::atomic<unsigned> lost {0};
    std::atomic<Clock::rep> written {0};
    std::atomic<unsigned> cycles {0};

    ~Jack()
    {
        if (received)
            jack_ringbuffer_free(received);
        if (toSend)
            jack_ringbuffer_free(toSend);
    }

    bool serverStopped() const { return stopped.load(std::memory_order_acquire) || serverStops() != stopsAtOpen; }

    void receive(jack_nframes_t frames)
    {
        const Clock::rep arrival = Clock::now().time_since_epoch().count();
        void *buffer = jack_port_get_buffer(receiving, frames);
        const jack_nframes_t start = jack_last_frame_time(client);
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
                continue;
            const ReceivedHeader header {
                arrival, start + event.time, event.time, static_cast<std::uint32_t>(event.size)};
            if (jack_ringbuffer_write_space(received) < sizeof header + event.size) {
                lost.fetch_add(1, std::memory_order_relaxed);
                continue;
            }
            // The header goes first; the reader takes a message only once
            // its bytes are there too.
            jack_ringbuffer_write(received, reinterpret_cast<const char *>(&header), sizeof header);
            jack_ringbuffer_write(received, reinterpret_cast<const char *>(event.buffer), event.size);
        }
    }

    void play(jack_nframes_t frames)
    {
        void *buffer = jack_port_get_buffer(sending, frames);
        jack_midi_clear_buffer(buffer);
        bool any = false;
        SentHeader header;
        unsigned char bytes[1024];
        while (jack_ringbuffer_peek(toSend, reinterpret_cast<char *>(&header), sizeof header) == sizeof header
            && jack_ringbuffer_read_space(toSend) >= sizeof header + header.size) {
            if (header.size > sizeof bytes || jack_midi_max_event_size(buffer) < header.size)
                break; // the rest goes in the next cycle
            jack_ringbuffer_read_advance(toSend, sizeof header);
            jack_ringbuffer_read(toSend, reinterpret_cast<char *>(bytes), header.size);
            jack_midi_event_write(buffer, 0, bytes, header.size);
            any = true;
        }
        if (any)
            written.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
    }

    // JACK's process thread: besides libjack's real-time calls it touches
    // only atomics and the queues.
    static int process(jack_nframes_t frames, void *self)
    {
        auto *c = static_cast<Jack *>(self);
        // libjack may still run a cycle of a client whose server has gone.
        if (c->serverStopped())
            return 0;
        if (c->receiving)
            c->receive(frames);
        if (c->sending)
            c->play(frames);
        c->cycles.fetch_add(1, std::memory_order_release);
        return 0;
    }

    static int xrun(void *self)
    {
        static_cast<Jack *>(self)->xruns.fetch_add(1, std::memory_order_relaxed);
        return 0;
    }

    // libjack's notification thread.
    static void shutDown(void *self)
    {
        static_cast<Jack *>(self)->stopped.store(true, std::memory_order_release);
        shutdownsSeen.fetch_add(1, std::memory_order_acq_rel);
    }

    // For clients whose server stopped: libjack owns the client now, and its
    // threads may still call ours, so what they read stays for the rest of
    // the run.
    static void abandon(std::unique_ptr<Jack> jack)
    {
        static auto *abandoned = new std::vector<std::unique_ptr<Jack>>;
        abandoned->push_back(std::move(jack));
    }
};

FixtureClient::FixtureClient(
    const std::string &clientName, const std::string &receivingPort, const std::string &sendingPort)
{
    if (!receivingPort.empty())
        receivingPort_ = clientName + ":" + receivingPort;
    if (!sendingPort.empty())
        sendingPort_ = clientName + ":" + sendingPort;
    std::string errors;
    openErrors = &errors;
    jack_set_error_function(&keepOpenError);
    open(clientName, receivingPort, sendingPort);
    jack_set_error_function(nullptr);
    openErrors = nullptr;
    if (!failure_.empty() && !errors.empty())
        failure_ += " (libjack: " + errors + ")";
}

FixtureClient::~FixtureClient() { close(); }

void FixtureClient::open(const std::string &clientName, const std::string &receiving, const std::string &sending)
{
    auto c = std::make_unique<Jack>();
    if ((!receiving.empty() && !(c->received = newQueue())) || (!sending.empty() && !(c->toSend = newQueue()))) {
        failure_ = "no memory for its queues";
        return;
    }
    jack_status_t status {};
    c->client = jack_client_open(
        clientName.c_str(), static_cast<jack_options_t>(JackNoStartServer | JackUseExactName), &status);
    if (!c->client) {
        failure_ = openFailure(status);
        return;
    }
    if (!receiving.empty())
        c->receiving = jack_port_register(c->client, receiving.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!sending.empty())
        c->sending = jack_port_register(c->client, sending.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if ((!receiving.empty() && !c->receiving) || (!sending.empty() && !c->sending)) {
        jack_client_close(c->client);
        failure_ = "the JACK server refused a MIDI port of that name";
        return;
    }
    jack_set_process_callback(c->client, &Jack::process, c.get());
    jack_set_xrun_callback(c->client, &Jack::xrun, c.get());
    jack_on_shutdown(c->client, &Jack::shutDown, c.get());
    if (jack_activate(c->client) != 0) {
        jack_client_close(c->client);
        failure_ = "the JACK server did not start the client";
        return;
    }
    if (c->receiving)
        receivingPort_ = jack_port_name(c->receiving);
    if (c->sending)
        sendingPort_ = jack_port_name(c->sending);
    sampleRate_ = jack_get_sample_rate(c->client);
    jack_ = std::move(c);
}

bool FixtureClient::isOpen() const
{
    const std::lock_guard lock(mutex_);
    return jack_ != nullptr;
}

int FixtureClient::xruns() const
{
    const std::lock_guard lock(mutex_);
    return jack_ ? jack_->xruns.load(std::memory_order_relaxed) : 0;
}

// Only the thread that holds the mutex reads the queue.
void FixtureClient::drain() const
{
    if (!jack_ || !jack_->received)
        return;
    jack_ringbuffer_t *queue = jack_->received;
    ReceivedHeader header;
    while (jack_ringbuffer_peek(queue, reinterpret_cast<char *>(&header), sizeof header) == sizeof header
        && jack_ringbuffer_read_space(queue) >= sizeof header + header.size) {
        jack_ringbuffer_read_advance(queue, sizeof header);
        ReceivedMessage message {std::vector<unsigned char>(header.size),
            Clock::time_point(Clock::duration(header.arrival)), header.frame, header.offset};
        jack_ringbuffer_read(queue, reinterpret_cast<char *>(message.bytes.data()), header.size);
        messages_.push_back(std::move(message));
    }
    const unsigned lost = jack_->lost.load(std::memory_order_relaxed);
    if (lost != lostReported_) {
        std::fprintf(stderr, "%s: %u messages came while its queue was full and were lost; read them sooner.\n",
            receivingPort_.c_str(), lost - lostReported_);
        lostReported_ = lost;
    }
}

bool FixtureClient::waitForMessages(std::size_t count, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            drain();
            if (messages_.size() >= count)
                return true;
        }
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
}

std::vector<ReceivedMessage> FixtureClient::messages() const
{
    const std::lock_guard lock(mutex_);
    drain();
    return messages_;
}

void FixtureClient::clear()
{
    const std::lock_guard lock(mutex_);
    drain();
    messages_.clear();
}

std::vector<ReceivedMessage> FixtureClient::take()
{
    const std::lock_guard lock(mutex_);
    drain();
    return std::exchange(messages_, {});
}

bool FixtureClient::connectTo(const std::string &destination, int timeoutMs)
{
    return jack_ && jack_->sending && jack_connect(jack_->client, sendingPort_.c_str(), destination.c_str()) == 0
        && waitForCycles(cyclesToConnect, timeoutMs);
}

bool FixtureClient::send(const std::vector<unsigned char> &bytes)
{
    if (!jack_ || !jack_->toSend || bytes.empty())
        return false;
    const SentHeader header {static_cast<std::uint32_t>(bytes.size())};
    if (jack_ringbuffer_write_space(jack_->toSend) < sizeof header + bytes.size())
        return false;
    jack_ringbuffer_write(jack_->toSend, reinterpret_cast<const char *>(&header), sizeof header);
    jack_ringbuffer_write(jack_->toSend, reinterpret_cast<const char *>(bytes.data()), bytes.size());
    return true;
}

std::chrono::steady_clock::time_point FixtureClient::lastWritten() const
{
    return jack_ ? Clock::time_point(Clock::duration(jack_->written.load(std::memory_order_acquire)))
                 : Clock::time_point();
}

bool FixtureClient::waitUntilSent(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (jack_ && jack_->toSend && jack_ringbuffer_read_space(jack_->toSend) > 0) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return jack_ != nullptr;
}

bool FixtureClient::waitForCycles(int count, int timeoutMs)
{
    if (!jack_)
        return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const unsigned until = jack_->cycles.load(std::memory_order_acquire) + static_cast<unsigned>(count);
    while (jack_->cycles.load(std::memory_order_acquire) < until) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

void FixtureClient::close()
{
    const std::lock_guard lock(mutex_);
    if (!jack_)
        return;
    drain();
    if (jack_->serverStopped()) {
        Jack::abandon(std::move(jack_));
        return;
    }
    // Once deactivated, the process thread runs no more cycles of ours, so
    // the ports and the queues can go.
    jack_deactivate(jack_->client);
    drain();
    jack_client_close(jack_->client);
    jack_.reset();
}
