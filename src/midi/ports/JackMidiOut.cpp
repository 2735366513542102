#include "midi/ports/JackMidiOut.h"

#include "midi/audio/UserText.h"

#include "midi/ports/JackMessages.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char *clientName = "Tonvera";
constexpr const char *portName = "MIDI out";

// Far more than the program ever sends in one period, even at JACK's largest
// periods; the queue fills only when the server stops taking messages.
constexpr std::size_t queueEvents = 4096;

// How long closing waits at most, beyond a few periods, for the queue to
// reach the port.
constexpr auto drainMargin = std::chrono::milliseconds(50);
constexpr auto drainPoll = std::chrono::microseconds(250);

std::int64_t microsecondsNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

struct Event {
    std::int64_t sent; // steady clock, microseconds
    std::uint8_t size;
    std::uint8_t bytes[3];
};

// Once any client of the process has seen its server stop, libjack frees
// every client of the process at the next jack_client_open, whoever calls it
// and whatever server it is on. Each shutdown callback of ours counts here,
// so that all our connections opened before it stop touching their clients,
// even those whose own notice has not arrived yet.
std::atomic<unsigned> serverStops {0};

// Where this cycle's frames lie on our clock.
struct CycleClock {
    std::int64_t start = 0; // steady clock, microseconds
    std::int64_t length = 0; // microseconds; 0 when the sample rate is unknown
    jack_nframes_t frames = 0;

    CycleClock(jack_client_t *client, jack_nframes_t frameCount) : frames(frameCount)
    {
        // By default the start of our callback stands for the cycle's.
        const std::int64_t now = microsecondsNow();
        start = now;
        if (const jack_nframes_t rate = jack_get_sample_rate(client))
            length = std::int64_t(frames) * 1000000 / rate;

        // With a sound card's clock behind it, JACK knows better. Its clock
        // may be another one than ours, so its start is carried over as a
        // difference; a server that runs off its own timeline (the dummy
        // driver on a busy machine) gives a start outside the cycle.
        jack_nframes_t frameTime = 0;
        jack_time_t cycleStart = 0, nextStart = 0;
        float period = 0;
        if (jack_get_cycle_times(client, &frameTime, &cycleStart, &nextStart, &period) != 0 || nextStart <= cycleStart)
            return;
        const auto sinceStart = static_cast<std::int64_t>(jack_get_time()) - static_cast<std::int64_t>(cycleStart);
        const auto jackLength = static_cast<std::int64_t>(nextStart - cycleStart);
        if (sinceStart >= 0 && sinceStart <= jackLength) {
            start = now - sinceStart;
            length = jackLength;
        }
    }

    // A message plays one period after it was sent, so that the gaps between
    // messages survive. One sent earlier than that (the server ran late)
    // plays at the cycle's first frame, one sent during this cycle at its
    // last: no message waits for a later cycle, whatever JACK's clock says.
    jack_nframes_t offsetOf(std::int64_t sent) const
    {
        if (length == 0)
            return 0;
        const std::int64_t late = sent + length - start;
        return static_cast<jack_nframes_t>(std::clamp<std::int64_t>(late * frames / length, 0, frames - 1));
    }
};

std::string withJackText(const std::string &reason, const JackMessages &messages)
{
    if (messages.lastError().empty())
        return reason;
    return reason + ": " + messages.lastError();
}

} // namespace

struct JackMidiOut::Shared {
    jack_client_t *client = nullptr;
    jack_port_t *port = nullptr;
    jack_port_t *destination = nullptr;
    jack_ringbuffer_t *queue = nullptr;
    std::chrono::microseconds period {0};
    bool connected = false;
    unsigned stopsAtOpen = serverStops.load();

    std::atomic<bool> stopped {false};
    std::atomic<bool> disconnected {false};
    std::atomic<std::uint64_t> cycles {0};

    ~Shared()
    {
        if (queue)
            jack_ringbuffer_free(queue);
    }

    bool serverStopped() const
    {
        return stopped.load(std::memory_order_acquire) || serverStops.load(std::memory_order_acquire) != stopsAtOpen;
    }

    // JACK's process thread: besides libjack's real-time calls it touches
    // only atomics and the queue; no lock, no allocation.
    static int process(jack_nframes_t frames, void *self)
    {
        auto *s = static_cast<Shared *>(self);
        // libjack may still run a cycle of a client whose server has gone.
        if (s->serverStopped())
            return 0;
        void *buffer = jack_port_get_buffer(s->port, frames);
        jack_midi_clear_buffer(buffer);
        // A connection just made joins the graph a cycle or so after
        // jack_connect returns; what was sent meanwhile waits for it.
        if (jack_port_connected(s->port) == 0) {
            s->cycles.fetch_add(1, std::memory_order_release);
            return 0;
        }
        const CycleClock clock(s->client, frames);
        jack_nframes_t previous = 0;
        Event event;
        while (jack_ringbuffer_peek(s->queue, reinterpret_cast<char *>(&event), sizeof event) == sizeof event) {
            const jack_nframes_t offset = std::max(previous, clock.offsetOf(event.sent));
            // A full port buffer keeps the rest for the next cycle.
            if (jack_midi_event_write(buffer, offset, event.bytes, event.size) != 0)
                break;
            jack_ringbuffer_read_advance(s->queue, sizeof event);
            previous = offset;
        }
        s->cycles.fetch_add(1, std::memory_order_release);
        return 0;
    }

    // libjack's notification thread, like the callback below.
    static void shutDown(void *self)
    {
        static_cast<Shared *>(self)->stopped.store(true, std::memory_order_release);
        serverStops.fetch_add(1, std::memory_order_acq_rel);
    }

    static void connectionChanged(jack_port_id_t a, jack_port_id_t b, int connected, void *self)
    {
        auto *s = static_cast<Shared *>(self);
        if (connected)
            return;
        jack_port_t *first = jack_port_by_id(s->client, a);
        jack_port_t *second = jack_port_by_id(s->client, b);
        if ((first == s->port && second == s->destination) || (first == s->destination && second == s->port))
            s->disconnected.store(true, std::memory_order_release);
    }

    // For connections whose server stopped: the process thread of their
    // client may still be inside a cycle, or wake for one, so what it reads
    // stays for the rest of the run.
    static void abandon(std::unique_ptr<Shared> shared)
    {
        static auto *abandoned = new std::vector<std::unique_ptr<Shared>>;
        abandoned->push_back(std::move(shared));
    }
};

int JackMidiOut::queueCapacity()
{
    // jack_ringbuffer keeps one byte free.
    return static_cast<int>(queueEvents) - 1;
}

JackMidiOut::JackMidiOut(std::unique_ptr<Shared> shared) : d(std::move(shared)) {}

std::unique_ptr<JackMidiOut> JackMidiOut::open(const std::string &destination, OpenFailure &failure)
{
    const JackMessages messages;
    auto shared = std::make_unique<Shared>();
    jack_status_t status {};
    shared->client = jack_client_open(clientName, JackNoStartServer, &status);
    if (!shared->client) {
        if (status & JackServerFailed)
            failure.kind = OpenFailure::Kind::NoServer;
        else
            failure.reason
                = withJackText(UserText::translate("JackMidiOut", "the JACK server refused a new client"), messages);
        return nullptr;
    }
    std::unique_ptr<JackMidiOut> out(new JackMidiOut(std::move(shared)));
    if (!out->connect(destination, failure)) {
        failure.reason = withJackText(failure.reason, messages);
        return nullptr;
    }
    return out;
}

bool JackMidiOut::connect(const std::string &destination, OpenFailure &failure)
{
    Shared &s = *d;
    s.destination = jack_port_by_name(s.client, destination.c_str());
    if (!s.destination) {
        failure.kind = OpenFailure::Kind::NoPort;
        return false;
    }
    s.port = jack_port_register(s.client, portName, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    s.queue = jack_ringbuffer_create(queueEvents * sizeof(Event));
    if (!s.port || !s.queue) {
        failure.reason = UserText::translate("JackMidiOut", "the JACK server refused a MIDI output port");
        return false;
    }
    const jack_nframes_t rate = jack_get_sample_rate(s.client);
    if (rate > 0)
        s.period = std::chrono::microseconds(std::int64_t(jack_get_buffer_size(s.client)) * 1000000 / rate);
    jack_set_process_callback(s.client, &Shared::process, &s);
    jack_on_shutdown(s.client, &Shared::shutDown, &s);
    jack_set_port_connect_callback(s.client, &Shared::connectionChanged, &s);
    if (jack_activate(s.client) != 0) {
        failure.reason = UserText::translate("JackMidiOut", "the JACK server did not start our client");
        return false;
    }
    if (jack_connect(s.client, jack_port_name(s.port), destination.c_str()) != 0) {
        // The destination's program may have closed it in the meantime.
        if (!jack_port_by_name(s.client, destination.c_str()))
            failure.kind = OpenFailure::Kind::NoPort;
        else
            failure.reason = UserText::translate("JackMidiOut", "JACK did not connect our port to it");
        return false;
    }
    s.connected = true;
    return true;
}

JackMidiOut::~JackMidiOut()
{
    if (d->serverStopped()) {
        Shared::abandon(std::move(d));
        return;
    }
    if (d->connected && !d->disconnected.load(std::memory_order_acquire))
        drain();
    const JackMessages quiet;
    jack_client_close(d->client);
}

// The queue is empty once the process thread has taken the last message;
// one more cycle of ours means the cycle that carried it has ended, so its
// receiver has read it.
void JackMidiOut::drain()
{
    const auto deadline = Clock::now() + 4 * d->period + drainMargin;
    bool empty = false;
    std::uint64_t cycleWhenEmpty = 0;
    while (Clock::now() < deadline && !d->serverStopped()) {
        if (!empty && jack_ringbuffer_read_space(d->queue) == 0) {
            empty = true;
            cycleWhenEmpty = d->cycles.load(std::memory_order_acquire);
        }
        if (empty && d->cycles.load(std::memory_order_acquire) > cycleWhenEmpty)
            return;
        std::this_thread::sleep_for(drainPoll);
    }
}

JackMidiOut::Result JackMidiOut::send(const unsigned char *bytes, int length)
{
    if (loss() != Loss::None)
        return Result::Lost;
    if (jack_ringbuffer_write_space(d->queue) < sizeof(Event))
        return Result::QueueFull;
    Event event {microsecondsNow(), static_cast<std::uint8_t>(length), {0, 0, 0}};
    std::memcpy(event.bytes, bytes, static_cast<std::size_t>(std::clamp(length, 0, 3)));
    jack_ringbuffer_write(d->queue, reinterpret_cast<const char *>(&event), sizeof event);
    return Result::Ok;
}

JackMidiOut::Loss JackMidiOut::loss() const
{
    if (d->serverStopped())
        return Loss::ServerStopped;
    if (d->disconnected.load(std::memory_order_acquire))
        return Loss::Disconnected;
    return Loss::None;
}
