/*
 * Passes a receiving test port's calls on to a FixtureClient that has no sending port, and derives
 * bytes, note numbers and time gaps from the messages it hands back. The methods that derive
 * something begin with messages(), so each call works on a copy taken at that moment. Two clocks
 * are in play: spacingMs() reckons in the sender's frames, the arrival methods in steady-clock
 * time.
 */
#include "MidiReceiver.h"

#include "FixtureClient.h"

#include <cstdint>

namespace {

double msBetween(const ReceivedMessage &from, const ReceivedMessage &to)
{
    return std::chrono::duration<double, std::milli>(to.arrival - from.arrival).count();
}

} // namespace

MidiReceiver::MidiReceiver(const std::string &clientName, const std::string &portName)
    : client_(std::make_unique<FixtureClient>(clientName, portName, std::string()))
{
    if (!client_->failure().empty())
        failure_
            = "The JACK MIDI receiver " + client_->receivingPort() + " could not be made: " + client_->failure() + ".";
}

// Defaulted here, not in the header, because unique_ptr needs the complete FixtureClient to delete
// it.
MidiReceiver::~MidiReceiver() = default;

bool MidiReceiver::isOpen() const { return client_->isOpen(); }

const std::string &MidiReceiver::portName() const { return client_->receivingPort(); }

double MidiReceiver::sampleRate() const { return client_->sampleRate(); }

int MidiReceiver::xruns() const { return client_->xruns(); }

bool MidiReceiver::waitForMessages(std::size_t count, int timeoutMs)
{
    return client_->waitForMessages(count, timeoutMs);
}

std::vector<MidiReceiver::Message> MidiReceiver::messages() const { return client_->messages(); }

std::vector<unsigned char> MidiReceiver::bytes() const
{
    std::vector<unsigned char> all;
    for (const Message &message : messages())
        all.insert(all.end(), message.bytes.begin(), message.bytes.end());
    return all;
}

void MidiReceiver::clear() { client_->clear(); }

std::vector<MidiReceiver::Message> MidiReceiver::take() { return client_->take(); }

std::vector<int> MidiReceiver::notesReceived(int channel, int velocity) const
{
    std::vector<int> notes;
    for (const Message &message : messages()) {
        const ShortMessage received = message.shortMessage();
        const bool counted = received.kind() == ShortMessage::NoteOn && (channel < 0 || received.channel() == channel)
            && (velocity < 0 || received.velocity() == velocity);
        // Pushing -1 keeps one entry per message, so positions match messages(): a wanted note-on
        // 60 and then a note-off give 60, -1.
        notes.push_back(counted ? received.note() : -1);
    }
    return notes;
}

std::vector<double> MidiReceiver::spacingMs() const
{
    std::vector<double> gaps;
    const std::vector<Message> got = messages();
    // The unsigned difference read as signed survives the frame counter's wrap: 0xFFFFFFF0 to
    // 0x00000010 is 32 frames, 0.67 ms at 48000 Hz. With fewer than two messages the loop never
    // divides by sampleRate(), which is 0 for a port that could not be made.
    for (std::size_t i = 1; i < got.size(); ++i) {
        // A message's frame already holds its offset in the cycle.
        const double frames = static_cast<double>(static_cast<std::int32_t>(got[i].frame - got[i - 1].frame));
        gaps.push_back(frames * 1000.0 / sampleRate());
    }
    return gaps;
}

std::vector<double> MidiReceiver::arrivalGapsMs() const
{
    std::vector<double> gaps;
    const std::vector<Message> got = messages();
    for (std::size_t i = 1; i < got.size(); ++i)
        gaps.push_back(msBetween(got[i - 1], got[i]));
    return gaps;
}

double MidiReceiver::arrivalSpanMs() const
{
    const std::vector<Message> got = messages();
    return got.size() < 2 ? 0.0 : msBetween(got.front(), got.back());
}

void MidiReceiver::close() { client_->close(); }
