#include "midi/MidiInput.h"

#include "midi/Midi_interface.h"
#include "midi/input/JackMidiIn.h"
#include "midi/input/Wakeup.h"
#include "midi/ports/SystemPorts.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

MidiInput::MidiInput(Midi_interface &midi, QObject *parent)
    : QObject(parent), midi_(midi), wakeup_(std::make_unique<Wakeup>())
{
    notifier_ = new QSocketNotifier(wakeup_->fd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &MidiInput::readAll);
    reconnect_ = new QTimer(this);
    reconnect_->setInterval(reconnectIntervalMs);
    connect(reconnect_, &QTimer::timeout, this, &MidiInput::openJack);
}

MidiInput::~MidiInput() { endAllNotes(); }

void MidiInput::start()
{
    openJack();
    reconnect_->start();
}

void MidiInput::setChoice(const InputChoice &choice)
{
    if (choice == choice_)
        return;
    choice_ = choice;
    if (jack_)
        jack_->connect(choice_);
}

void MidiInput::setThru(bool on)
{
    if (!on)
        endAllNotes();
    thru_ = on;
}

void MidiInput::endAllNotes()
{
    for (int source = 0; source < sourceCount; ++source)
        endSounding(Source(source));
}

std::vector<std::string> MidiInput::ports() const { return jack_ ? jack_->sources() : std::vector<std::string> {}; }

bool MidiInput::systemAvailable() const { return jack_ != nullptr; }

std::string MidiInput::jackPortName() const { return jack_ ? jack_->fullPortName() : std::string(); }

void MidiInput::openJack()
{
    if (jack_)
        return;
    std::string failure;
    jack_ = JackMidiIn::open(*wakeup_, choice_, failure);
    if (!jack_)
        return;
    jackConnections_ = jack_->connectedSources();
    emit portsChanged();
}

void MidiInput::readAll()
{
    wakeup_->clear();
    readJack();
}

void MidiInput::readJack()
{
    if (!jack_)
        return;
    InputEvent event;
    while (jack_->pop(event))
        take(Jack, event);
    if (jack_->serverStopped()) {
        endSounding(Jack);
        jack_.reset();
        jackConnections_.clear();
        emit portsChanged();
        return;
    }
    if (jack_->takePortsChanged()) {
        if (choice_.kind != InputChoice::Kind::None)
            jack_->connect(choice_);
        emit portsChanged();
    }
    if (jack_->takeConnectionsChanged()) {
        std::vector<std::string> now = jack_->connectedSources();
        // The notes of a keyboard that went away are ended; with JACK all
        // connections share one port, so the notes of that port are.
        const bool lost = std::any_of(jackConnections_.begin(), jackConnections_.end(),
            [&](const std::string &port) { return std::find(now.begin(), now.end(), port) == now.end(); });
        if (lost)
            endSounding(Jack);
        jackConnections_ = std::move(now);
    }
}

void MidiInput::take(Source source, const InputEvent &event)
{
    if (choice_.kind == InputChoice::Kind::None)
        return;
    sendOn(source, event.message);
    emit played(event.message, event.arrivalNs);
}

void MidiInput::sendOn(Source source, ShortMessage message)
{
    if (!thru_ || !midi_.MidiIsOpen)
        return;
    const int channel = midi_.MidiChannel - 1;
    Sounding &sounding = sounding_[source];
    if (message.isNoteOn() || message.isNoteOff()) {
        if (outputIsSource())
            return;
        const bool on = message.isNoteOn();
        sounding.notes[static_cast<std::size_t>(message.note())] = on;
        forward(on ? ShortMessage::noteOn(channel, message.note(), message.velocity())
                   : ShortMessage::noteOff(channel, message.note(), message.velocity()));
    } else if (message.isControlChange(ShortMessage::SustainPedal)) {
        if (outputIsSource())
            return;
        sounding.sustain = message.value() >= 64;
        forward(ShortMessage::controlChange(channel, ShortMessage::SustainPedal, message.value()));
    }
}

void MidiInput::endSounding(Source source)
{
    Sounding &sounding = sounding_[source];
    const int channel = midi_.MidiChannel - 1;
    for (std::size_t note = 0; note < sounding.notes.size(); ++note)
        if (sounding.notes[note])
            forward(ShortMessage::noteOff(channel, static_cast<int>(note)));
    if (sounding.sustain)
        forward(ShortMessage::controlChange(channel, ShortMessage::SustainPedal, 0));
    sounding = {};
}

void MidiInput::forward(ShortMessage message)
{
    if (!midi_.MidiIsOpen)
        return;
    const int result = midi_.service().sendShortMessage(midi_.MidiOutHandle, message.packed());
    if (result == 0) {
        reportThruFailure_ = true;
        return;
    }
    // One message for a run of failures, not one per key.
    if (reportThruFailure_)
        midi_.ReportMidiError("ShortMsg", result);
    reportThruFailure_ = false;
}

// A JACK output port that belongs to a client a keyboard is connected from
// would send the keys back to where they came from.
bool MidiInput::outputIsSource() const
{
    if (jackConnections_.empty())
        return false;
    std::string device = midi_.service().deviceName(midi_.MidiDeviceId);
    const std::string suffix = SystemPorts::jackSuffix;
    if (!device.ends_with(suffix))
        return false;
    device.resize(device.size() - suffix.size());
    const std::string client = device.substr(0, device.find(':') + 1);
    return std::any_of(jackConnections_.begin(), jackConnections_.end(),
        [&](const std::string &source) { return source.starts_with(client); });
}
