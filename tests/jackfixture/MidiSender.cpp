/*
 * Gives tests a sending port by passing each call on to a FixtureClient, which does the queueing,
 * waiting and recording. The same client also holds the optional input port, so what was sent and
 * what was received share one JACK client and go together in close().
 */
#include "MidiSender.h"

#include "FixtureClient.h"

// FixtureClient takes the receiving port's name before the sending one, the reverse of this
// constructor. All are strings, so the compiler would not notice a swap.
MidiSender::MidiSender(const std::string &clientName, const std::string &portName, const std::string &inputPortName)
    : client_(std::make_unique<FixtureClient>(clientName, inputPortName, portName))
{
    if (!client_->failure().empty())
        failure_ = "The JACK MIDI sender " + client_->sendingPort() + " could not be made: " + client_->failure() + ".";
}

MidiSender::~MidiSender() = default;

bool MidiSender::isOpen() const { return client_->isOpen(); }

const std::string &MidiSender::portName() const { return client_->sendingPort(); }

bool MidiSender::connectTo(const std::string &destination, int timeoutMs)
{
    return client_->connectTo(destination, timeoutMs);
}

bool MidiSender::send(const std::vector<unsigned char> &bytes) { return client_->send(bytes); }

std::chrono::steady_clock::time_point MidiSender::lastWritten() const { return client_->lastWritten(); }

bool MidiSender::waitUntilSent(int timeoutMs) { return client_->waitUntilSent(timeoutMs); }

bool MidiSender::waitForCycles(int count, int timeoutMs) { return client_->waitForCycles(count, timeoutMs); }

const std::string &MidiSender::inputPortName() const { return client_->receivingPort(); }

bool MidiSender::waitForReceived(std::size_t count, int timeoutMs)
{
    return client_->waitForMessages(count, timeoutMs);
}

std::vector<ReceivedMessage> MidiSender::received() const { return client_->messages(); }

void MidiSender::close() { client_->close(); }
