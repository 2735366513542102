#pragma once

#include "midi/input/InputChoice.h"
#include "midi/message/ShortMessage.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AlsaMidiIn;
class JackMidiIn;
class Midi_interface;
class QSocketNotifier;
class QTimer;
class Wakeup;
struct InputEvent;

// The program's MIDI input, on the GUI thread: reads what the back-ends
// received (the JACK port's queue, woken through one descriptor the main
// loop watches), sends the notes and the sustain pedal on to the program's
// output ("Sound the keys I play"), ends the notes a keyboard left sounding
// when it goes away, and hands every message on to the exercise windows
// through played().
//
// A JACK client is opened whenever a JACK server runs: at start, and within
// reconnectInterval of a server that starts later or comes back.
class MidiInput : public QObject {
    Q_OBJECT

public:
    static constexpr int reconnectIntervalMs = 1000;
    static constexpr const char *allText = QT_TRANSLATE_NOOP("MidiInput", "All keyboards");
    static constexpr const char *noneText = QT_TRANSLATE_NOOP("MidiInput", "None");
    static constexpr const char *noSystemText = QT_TRANSLATE_NOOP("MidiInput",
        "No MIDI input system is available: start a JACK server (or load the ALSA sequencer) and connect a "
        "keyboard; Tonvera finds it within seconds.");

    explicit MidiInput(Midi_interface &midi, QObject *parent = nullptr);
    ~MidiInput() override;

    // Opens what the machine offers and keeps watching for a JACK server.
    void start();

    const InputChoice &choice() const { return choice_; }
    // What arrived before the change is read under the choice before it.
    void setChoice(const InputChoice &choice);
    // Notes played go on to the output; on at start.
    bool thru() const { return thru_; }
    void setThru(bool on);
    // Ends every note sent on and not ended yet (and the sustain pedal).
    void endAllNotes();

    // The ports a keyboard can be chosen from, as the MIDI input list shows
    // them (each name followed by " (ALSA)" or " (JACK)", as the output
    // list has them); empty when no MIDI system is available.
    std::vector<std::string> ports() const;
    bool systemAvailable() const;
    // The JACK input's "client:port", empty while there is none.
    std::string jackPortName() const;

signals:
    // Every channel message read, in order, with the moment it arrived
    // (nanoseconds of the monotonic clock).
    void played(ShortMessage message, qint64 arrivalNs);
    // The list of ports changed.
    void portsChanged();

private:
    enum Source { Jack, Alsa, sourceCount };

    void openJack();
    void readAll();
    void readJack();
    void readAlsa();
    void openAlsa();
    // Tells the output's device list which ports are our own input.
    void leaveOwnInputOut();
    // The choice as one back-end sees it: a port of the other one is none of
    // its own.
    InputChoice choiceFor(const char *suffix) const;
    void take(Source source, const InputEvent &event);
    void sendOn(Source source, const InputEvent &event);
    void endSounding(Source source);
    void forward(ShortMessage message);
    bool outputIsSource(Source source, const InputEvent &event) const;
    static bool sameClient(const std::string &device, const std::vector<std::string> &sources);

    Midi_interface &midi_;
    std::unique_ptr<Wakeup> wakeup_;
    QSocketNotifier *notifier_ = nullptr;
    QTimer *reconnect_ = nullptr;
    std::unique_ptr<JackMidiIn> jack_;
    std::unique_ptr<AlsaMidiIn> alsa_;
    std::vector<std::string> jackConnections_;
    std::vector<std::string> alsaConnections_;
    InputChoice choice_;
    bool thru_ = true;
    bool reportThruFailure_ = true;

    // Notes sent on and not ended yet, per source: the note on the output's
    // channel, and whether the source holds the sustain pedal down.
    struct Sounding {
        std::array<bool, 128> notes {};
        bool sustain = false;
    };
    std::array<Sounding, sourceCount> sounding_ {};
};
