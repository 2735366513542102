#include "midi/MidiInput.h"

#include "midi/Midi_interface.h"
#include "midi/audio/JackPresence.h"
#include "midi/input/AlsaMidiIn.h"
#include "midi/input/JackMidiIn.h"
#include "midi/input/Wakeup.h"
#include "midi/ports/SystemPorts.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

namespace {

// An output whose queue was full takes messages again once its thread has
// read some: within a block of sound for the built-in synthesizer.
constexpr int owedRetryMs = 10;

} // namespace

MidiInput::MidiInput(Midi_interface &midi, QObject *parent)
    : QObject(parent), midi_(midi), wakeup_(std::make_unique<Wakeup>())
{
    notifier_ = new QSocketNotifier(wakeup_->fd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &MidiInput::readAll);
    reconnect_ = new QTimer(this);
    reconnect_->setInterval(reconnectIntervalMs);
    connect(reconnect_, &QTimer::timeout, this, &MidiInput::openJack);
    owedRetry_ = new QTimer(this);
    owedRetry_->setSingleShot(true);
    owedRetry_->setInterval(owedRetryMs);
    connect(owedRetry_, &QTimer::timeout, this, &MidiInput::endOwed);
}

// The releases go out through midi_, which therefore has to outlive this object.
MidiInput::~MidiInput() { endAllNotes(); }

void MidiInput::start()
{
    openAlsa();
    openJack();
    // The timer keeps running once JACK is open. openJack then returns at once, and after a server
    // stop the next tick tries again.
    reconnect_->start();
}

void MidiInput::setChoice(const InputChoice &choice)
{
    if (choice == choice_)
        return;
    // Events already waiting belong to the old choice. They are read before choice_ changes
    // because take drops everything once the choice is None.
    readAll();
    if (alsa_)
        readAlsa();
    choice_ = choice;
    if (jack_)
        jack_->connect(choiceFor(SystemPorts::jackSuffix));
    if (alsa_)
        alsa_->connect(choiceFor(SystemPorts::alsaSuffix));
}

void MidiInput::setThru(bool on)
{
    // With thru off sendOn passes nothing on, so the release of a key still held would never reach
    // the output.
    if (!on)
        endAllNotes();
    thru_ = on;
}

void MidiInput::endAllNotes()
{
    for (int source = 0; source < sourceCount; ++source)
        endSounding(Source(source));
}

std::vector<std::string> MidiInput::ports() const
{
    std::vector<std::string> names;
    if (alsa_)
        for (const std::string &port : alsa_->sources())
            names.push_back(port + SystemPorts::alsaSuffix);
    if (jack_)
        for (const std::string &port : jack_->sources())
            names.push_back(port + SystemPorts::jackSuffix);
    return names;
}

bool MidiInput::systemAvailable() const { return jack_ || alsa_; }

std::uint64_t MidiInput::dropped() const { return dropped_; }

// Translates the choice for one system. A single port loses the suffix that ports() added; for the
// other system the same choice becomes None, so only one of them connects.
InputChoice MidiInput::choiceFor(const char *suffix) const
{
    if (choice_.kind != InputChoice::Kind::One)
        return choice_;
    const std::string tail = suffix;
    if (!choice_.port.ends_with(tail))
        return {InputChoice::Kind::None, {}};
    return {InputChoice::Kind::One, choice_.port.substr(0, choice_.port.size() - tail.size())};
}

void MidiInput::openAlsa()
{
    alsa_ = AlsaMidiIn::open(choiceFor(SystemPorts::alsaSuffix));
    if (!alsa_)
        return;
    alsaConnections_ = alsa_->connectedSources();
    leaveOwnInputOut();
    for (int fd : alsa_->pollDescriptors()) {
        auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &MidiInput::readAlsa);
    }
}

void MidiInput::readAlsa()
{
    if (!alsa_)
        return;
    const AlsaMidiIn::Changes changes
        = alsa_->read([this](const InputEvent &event) { take(Alsa, event); }, mostPerTurn);
    // What alsa-lib has read ahead no descriptor tells of: the next turn
    // looks for it.
    if (changes.more)
        QTimer::singleShot(0, this, &MidiInput::readAlsa);
    // An overrun of the sequencer's pool may have lost the end of a note
    // sent on: the notes this keyboard sounds are ended.
    if (const unsigned lost = alsa_->takeLost(); lost != 0) {
        dropped_ += lost;
        endSounding(Alsa);
    }
    if (changes.sourceLost)
        endSounding(Alsa);
    if (changes.sourceLost || changes.portsChanged)
        alsaConnections_ = alsa_->connectedSources();
    if (changes.portsChanged)
        emit portsChanged();
}

std::string MidiInput::jackPortName() const { return jack_ ? jack_->fullPortName() : std::string(); }

void MidiInput::openJack()
{
    if (jack_ || !JackPresence::serverMayRun())
        return;
    std::string failure;
    jack_ = JackMidiIn::open(*wakeup_, choiceFor(SystemPorts::jackSuffix), failure);
    if (!jack_)
        return;
    jackConnections_ = jack_->connectedSources();
    leaveOwnInputOut();
    emit portsChanged();
}

void MidiInput::leaveOwnInputOut() { midi_.service().setOwnInput(jackPortName(), alsa_ ? alsa_->client() : -1); }

void MidiInput::readAll()
{
    // Clearing comes first, so that a signal raised while the queue is being read stays pending
    // and leads to another read.
    wakeup_->clear();
    readJack();
}

void MidiInput::readJack()
{
    if (!jack_)
        return;
    // A keyboard's first notes may come before the notice of its connection,
    // and before the process thread could tell it apart: what it could not
    // is judged against the connections of now too, besides those of
    // keyboards that went since, whose last notes may still wait.
    for (std::string &port : jack_->learnSources())
        if (std::find(jackConnections_.begin(), jackConnections_.end(), port) == jackConnections_.end())
            jackConnections_.push_back(std::move(port));
    // An answer may wait in a nested event loop that reads the input again
    // and may find the server gone: jack_ is looked at anew each time.
    InputEvent event;
    int taken = 0;
    while (jack_ && taken < mostPerTurn && jack_->pop(event)) {
        take(Jack, event);
        ++taken;
    }
    if (!jack_)
        return;
    dropped_ += jack_->takeLost();
    if (taken == mostPerTurn)
        wakeup_->notify();
    if (jack_->serverStopped()) {
        endSounding(Jack);
        jack_.reset();
        jackConnections_.clear();
        leaveOwnInputOut();
        emit portsChanged();
        return;
    }
    if (jack_->takePortsChanged()) {
        if (choice_.kind != InputChoice::Kind::None)
            jack_->connect(choiceFor(SystemPorts::jackSuffix));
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
    sendOn(source, event);
    emit played(event.message, event.arrivalNs);
}

void MidiInput::sendOn(Source source, const InputEvent &event)
{
    const ShortMessage message = event.message;
    if (!thru_ || !midi_.MidiIsOpen)
        return;
    const int channel = midi_.MidiChannel - 1;
    Sounding &sounding = sounding_[source];
    if (message.isNoteOn() || message.isNoteOff()) {
        if (outputIsSource(source, event))
            return;
        if (owing_)
            endOwed();
        const auto note = static_cast<std::size_t>(message.note());
        if (message.isNoteOn()) {
            if (forward(ShortMessage::noteOn(channel, message.note(), message.velocity()))) {
                sounding.notes[note] = true;
                sounding.owed[note] = false;
            }
        } else if (!forward(ShortMessage::noteOff(channel, message.note(), message.velocity()))
            && sounding.notes[note]) {
            owe(sounding, note);
        } else {
            sounding.notes[note] = false;
        }
    } else if (message.isControlChange(ShortMessage::SustainPedal)) {
        if (outputIsSource(source, event))
            return;
        if (owing_)
            endOwed();
        const bool down = message.value() >= 64;
        const bool sent = forward(ShortMessage::controlChange(channel, ShortMessage::SustainPedal, message.value()));
        if (!down && !sent && sounding.sustain)
            owePedal(sounding);
        else if (sent || !down)
            sounding.sustain = down;
    }
}

void MidiInput::endSounding(Source source)
{
    Sounding &sounding = sounding_[source];
    const int channel = midi_.MidiChannel - 1;
    for (std::size_t note = 0; note < sounding.notes.size(); ++note)
        if (sounding.notes[note] && !forward(ShortMessage::noteOff(channel, static_cast<int>(note))))
            owe(sounding, note);
        else
            sounding.notes[note] = false;
    if (sounding.sustain && !forward(ShortMessage::controlChange(channel, ShortMessage::SustainPedal, 0)))
        owePedal(sounding);
    sounding.sustain = false;
}

void MidiInput::owe(Sounding &sounding, std::size_t note)
{
    sounding.notes[note] = false;
    sounding.owed[note] = true;
    startOwing();
}

void MidiInput::owePedal(Sounding &sounding)
{
    sounding.sustain = false;
    sounding.pedalOwed = true;
    startOwing();
}

void MidiInput::startOwing()
{
    owing_ = true;
    owedHandle_ = midi_.MidiOutHandle;
    owedRetry_->start();
}

// Owed to the device that refused them: another one opened since never
// heard their notes.
void MidiInput::endOwed()
{
    owing_ = false;
    const bool sameOutput = midi_.MidiIsOpen && midi_.MidiOutHandle == owedHandle_;
    const int channel = midi_.MidiChannel - 1;
    for (Sounding &sounding : sounding_) {
        if (!sameOutput) {
            sounding.owed = {};
            sounding.pedalOwed = false;
            continue;
        }
        for (std::size_t note = 0; note < sounding.owed.size(); ++note)
            if (sounding.owed[note])
                sounding.owed[note] = !forward(ShortMessage::noteOff(channel, static_cast<int>(note)));
        if (sounding.pedalOwed)
            sounding.pedalOwed = !forward(ShortMessage::controlChange(channel, ShortMessage::SustainPedal, 0));
    }
    for (const Sounding &sounding : sounding_)
        owing_ = owing_ || sounding.pedalOwed
            || std::find(sounding.owed.begin(), sounding.owed.end(), true) != sounding.owed.end();
    if (owing_)
        owedRetry_->start();
    else
        owedRetry_->stop();
}

// A closed output sounds nothing: nothing is owed to it.
bool MidiInput::forward(ShortMessage message)
{
    if (!midi_.MidiIsOpen)
        return true;
    const int result = midi_.service().sendShortMessage(midi_.MidiOutHandle, message.packed());
    // Keys can be played faster than any output takes them: an output that
    // fills and drains again under a flood would otherwise be one outage
    // after another. What they send on reports one failure per device
    // opened.
    if (result == 0 || failedHandle_ != midi_.MidiOutHandle)
        midi_.ReportSendResult(result, "Thru");
    if (result != 0)
        failedHandle_ = midi_.MidiOutHandle;
    return result == 0;
}

// An output port that belongs to the client a key came from would send it
// back to where it came from. Where the back-end could not tell which
// client that was, any client a keyboard is connected from counts.
bool MidiInput::outputIsSource(Source source, const InputEvent &event) const
{
    const std::string device = midi_.service().deviceName(midi_.MidiDeviceId);
    const std::string suffix = source == Jack ? SystemPorts::jackSuffix : SystemPorts::alsaSuffix;
    if (!device.ends_with(suffix))
        return false;
    const std::string port = device.substr(0, device.size() - suffix.size());
    if (source == Alsa)
        return event.source != 0 ? SystemPorts::alsaClientOf(port) == AlsaMidiIn::clientOf(event)
                                 : sameClient(port, alsaConnections_);
    const std::string sender = jack_ ? jack_->sourceOf(event) : std::string();
    return sameClient(port, sender.empty() ? jackConnections_ : std::vector<std::string> {sender});
}

bool MidiInput::sameClient(const std::string &device, const std::vector<std::string> &sources)
{
    // The colon stays in the client name, so "Synth:in" matches "Synth:out" but not "Synth2:out".
    // Without a colon find returns npos, adding 1 wraps to 0, and the empty client matches
    // nothing.
    const std::string client = device.substr(0, device.find(':') + 1);
    return !client.empty() && std::any_of(sources.begin(), sources.end(), [&](const std::string &source) {
        return source.starts_with(client);
    });
}
