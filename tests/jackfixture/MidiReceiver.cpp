#include "MidiReceiver.h"

#include <RtMidi.h>

#include <condition_variable>
#include <mutex>

struct MidiReceiver::Impl {
    std::string portName;
    std::string failure;
    std::unique_ptr<RtMidiIn> input;

    mutable std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Message> messages;

    // Runs on JACK's process thread.
    static void receive(double, std::vector<unsigned char> *bytes, void *self)
    {
        auto *d = static_cast<Impl *>(self);
        Message message{*bytes, std::chrono::steady_clock::now()};
        {
            const std::lock_guard lock(d->mutex);
            d->messages.push_back(std::move(message));
        }
        d->arrived.notify_all();
    }

    static void collectError(RtMidiError::Type type, const std::string &text, void *self)
    {
        if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
            static_cast<Impl *>(self)->failure = text;
    }
};

MidiReceiver::MidiReceiver(const std::string &clientName, const std::string &portName)
    : d(std::make_unique<Impl>())
{
    d->portName = clientName + ":" + portName;
    try {
        d->input = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, clientName);
        d->input->setErrorCallback(&Impl::collectError, d.get());
        d->input->ignoreTypes(false, false, false);
        d->input->setCallback(&Impl::receive, d.get());
        d->input->openVirtualPort(portName);
    } catch (const std::exception &error) {
        d->failure = error.what();
    }
    if (!d->failure.empty()) {
        d->failure = "The JACK MIDI receiver " + d->portName + " could not be made: " + d->failure;
        d->input.reset();
    }
}

MidiReceiver::~MidiReceiver() = default;

bool MidiReceiver::isOpen() const
{
    return d->input != nullptr;
}

const std::string &MidiReceiver::failure() const
{
    return d->failure;
}

const std::string &MidiReceiver::portName() const
{
    return d->portName;
}

bool MidiReceiver::waitForMessages(std::size_t count, int timeoutMs)
{
    std::unique_lock lock(d->mutex);
    return d->arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return d->messages.size() >= count; });
}

std::vector<MidiReceiver::Message> MidiReceiver::messages() const
{
    const std::lock_guard lock(d->mutex);
    return d->messages;
}

std::vector<unsigned char> MidiReceiver::bytes() const
{
    const std::lock_guard lock(d->mutex);
    std::vector<unsigned char> all;
    for (const Message &message : d->messages)
        all.insert(all.end(), message.bytes.begin(), message.bytes.end());
    return all;
}

void MidiReceiver::clear()
{
    const std::lock_guard lock(d->mutex);
    d->messages.clear();
}

void MidiReceiver::close()
{
    d->input.reset();
}
