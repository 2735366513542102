#pragma once

#include "midi/message/ShortMessage.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

class Midi_interface;
class PulseCapture;
class QSocketNotifier;
class Wakeup;
struct PulseSources;

// What the microphone hears, one reading per analysis hop (or fewer, for a
// view that repaints about 30 times a second): a pitch, or none.
struct HeardPitch {
    bool voiced = false; // a pitch passed the confidence and level gates
    int note = -1; // nearest MIDI note (-1 when unvoiced)
    double cents = 0; // how far from that note, -50..+50
    double level = 0; // signal level, 0..1 (RMS), for a level meter
};
Q_DECLARE_METATYPE(HeardPitch)

// The user's voice as a third answer device beside the buttons and the MIDI
// keyboard: a record source of the sound server, the pitch tracked in it on
// the capture's own thread, and the notes sung, handed to the GUI thread as
// MidiInput hands keyboard notes. Sung notes are never sounded through the
// synthesizer.
class Microphone : public QObject {
    Q_OBJECT

public:
    static constexpr const char *noneText = QT_TRANSLATE_NOOP("Microphone", "None");
    // The name setSource() takes for the server's default source.
    static constexpr const char *defaultName = "default";
    // name is the server's source name.
    struct Source {
        QString name;
        QString description;
    };

    // midi: for its message boxes.
    explicit Microphone(Midi_interface &midi, QObject *parent = nullptr);
    ~Microphone() override;

    // The sound server's record sources, its default source first; read off
    // the GUI thread (refreshSources() starts a read, sourcesChanged() tells
    // it is done). Empty with whyEmpty() telling why (no sound server; no
    // source), in the user's language.
    void refreshSources();
    const std::vector<Source> &sources() const;
    QString whyEmpty() const;

    // The source listened to: empty = none (the start value: off),
    // "default" = the server's default source, else a source name.
    void setSource(const QString &name);
    QString source() const;
    bool listening() const;

    // The settings of the sung-note rule and the gates.
    void setToleranceCents(int cents); // 25 or 50 (start: 50)
    int toleranceCents() const;
    void setSensitivity(int percent); // 0..100 (start: 50); higher = quieter singing still counts
    int sensitivity() const;
    void setIgnoreOctave(bool ignore); // start: true; read by the exercise windows when judging
    bool ignoreOctave() const;

signals:
    // A sung note began or ended: a note-on (velocity 100) or note-off on
    // channel 0, with its onset time on the monotonic clock in ns (the time
    // the note began in the signal, not when it was recognised), as
    // MidiInput::played hands keyboard notes.
    void sung(ShortMessage message, qint64 arrivalNs);
    void heard(HeardPitch pitch);
    void listeningChanged(bool listening);
    void sourcesChanged();
    void settingsChanged();

private:
    void readEvents();
    // Ends a note still sung, and the capture.
    void stop();
    void take(const PulseSources &read);
    QString describe(const QString &name) const;

    Midi_interface &midi_;
    std::unique_ptr<Wakeup> wakeup_;
    QSocketNotifier *notifier_ = nullptr;
    std::unique_ptr<PulseCapture> capture_;
    std::optional<int> sung_; // the note begun and not ended yet
    std::vector<Source> sources_;
    QString whyEmpty_;
    std::thread reader_; // of the sources
    bool reading_ = false;
    bool readAgain_ = false;
    QString source_;
    int toleranceCents_ = 50;
    int sensitivity_ = 50;
    bool ignoreOctave_ = true;
};
