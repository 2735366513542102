#pragma once

#include "midi/MidiService.h"
#include "midi/input/InputChoice.h"
#include "midi/message/ShortMessage.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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
    // The messages one turn of the event loop takes: a flood denser than the
    // program reads waits its turn beside the clicks, keys and repaints, and
    // what the back-end has no room for meanwhile is let go and counted.
    static constexpr int mostPerTurn = 256;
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
    // Messages let go since start because they came faster than the program
    // reads them; never the end of a note that sounds.
    std::uint64_t dropped() const;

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
    bool forward(ShortMessage message);
    // Ends the notes whose note-off the output had no room for.
    void endOwed();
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

    // Notes sent on and not ended yet, per source: the note on the output's
    // channel, and whether the source holds the sustain pedal down; and the
    // notes ended whose note-off the output refused (its queue full under a
    // flood), sent again until it takes them, and the same for the pedal.
    struct Sounding {
        std::array<bool, 128> notes {};
        std::array<bool, 128> owed {};
        bool sustain = false;
        bool pedalOwed = false;
    };
    void owe(Sounding &sounding, std::size_t note);
    void owePedal(Sounding &sounding);
    void startOwing();
    bool owing_ = false;
    MidiService::Handle owedHandle_ = 0;
    std::optional<MidiService::Handle> failedHandle_;
    QTimer *owedRetry_ = nullptr;
    std::uint64_t dropped_ = 0;
    std::array<Sounding, sourceCount> sounding_ {};
};
