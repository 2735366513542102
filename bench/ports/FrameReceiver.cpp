/*
 * Records incoming JACK MIDI messages with their place in time and hands them to an ordinary
 * thread. The process callback stamps each event and writes it to a lock-free ring buffer, which
 * take() empties; the xrun callback counts late cycles in an atomic. One thread at a time may call
 * take(), since the buffer allows a single reader. Opening reports trouble through a failure text
 * instead of throwing, so callers check isOpen() first.
 */
#include "FrameReceiver.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <algorithm>
#include <atomic>

struct FrameReceiver::Impl {
    jack_client_t *client = nullptr;
    jack_port_t *port = nullptr;
    jack_ringbuffer_t *queue = nullptr;
    std::string portName;
    std::string failure;
    std::atomic<int> xruns{0};

    static int xrun(void *self)
    {
        static_cast<Impl *>(self)->xruns.fetch_add(1);
        return 0;
    }

    // JACK's process thread: the ring buffer only.
    static int process(jack_nframes_t frames, void *self)
    {
        auto *d = static_cast<Impl *>(self);
        void *buffer = jack_port_get_buffer(d->port, frames);
        // The frame time of the current cycle's start, which JACK defines for use inside the
        // process callback.
        const std::uint32_t start = jack_last_frame_time(d->client);
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0)
                continue;
            // The zeros fill up messages shorter than three bytes; longer ones are cut to their
            // first three.
            Message message{start + event.time, start, {0, 0, 0}};
            std::copy_n(event.buffer, std::min<std::size_t>(event.size, 3), message.bytes);
            // A message is written whole or dropped, so the reader stays aligned on message
            // boundaries.
            if (jack_ringbuffer_write_space(d->queue) >= sizeof message)
                jack_ringbuffer_write(d->queue, reinterpret_cast<const char *>(&message), sizeof message);
        }
        return 0;
    }
};

FrameReceiver::FrameReceiver(const std::string &clientName) : d(std::make_unique<Impl>())
{
    d->portName = clientName + ":in";
    d->client = jack_client_open(clientName.c_str(), JackNoStartServer, nullptr);
    if (!d->client) {
        d->failure = "no JACK client";
        return;
    }
    d->port = jack_port_register(d->client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    d->queue = jack_ringbuffer_create(1 << 20);
    // Both callbacks are set before activation, as JACK requires.
    jack_set_process_callback(d->client, &Impl::process, d.get());
    jack_set_xrun_callback(d->client, &Impl::xrun, d.get());
    if (!d->port || !d->queue || jack_activate(d->client) != 0)
        d->failure = "the JACK server refused the receiver";
}

FrameReceiver::~FrameReceiver()
{
    // Closing the client ends the callbacks, so it comes before freeing the buffer they write to.
    if (d->client)
        jack_client_close(d->client);
    if (d->queue)
        jack_ringbuffer_free(d->queue);
}

bool FrameReceiver::isOpen() const
{
    return d->client && d->failure.empty();
}

const std::string &FrameReceiver::failure() const
{
    return d->failure;
}

const std::string &FrameReceiver::portName() const
{
    return d->portName;
}

double FrameReceiver::sampleRate() const
{
    return d->client ? jack_get_sample_rate(d->client) : 0.0;
}

int FrameReceiver::xruns() const
{
    return d->xruns.load();
}

std::vector<FrameReceiver::Message> FrameReceiver::take()
{
    std::vector<Message> messages;
    Message message;
    while (jack_ringbuffer_read(d->queue, reinterpret_cast<char *>(&message), sizeof message) == sizeof message)
        messages.push_back(message);
    return messages;
}
