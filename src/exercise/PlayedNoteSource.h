#pragma once

#include "exercise/NoteGrouper.h"
#include "midi/message/ShortMessage.h"

#include <QObject>

#include <array>

class QTimer;

#include "exercise/ExerciseSession.h"

// An answer device for notes: note-ons and note-offs from a MIDI keyboard
// or sung into the microphone, grouped by the exercise's rule, each closed
// group handed to the session as one answer. Single notes at start. Each
// question the session draws starts the grouping over.
//
// A voice groups by the rule a voice sings the exercise's answer in
// (NoteGrouper::sungRule()), and its notes that begin while the session's
// own sound may be heard (ExerciseSession::soundsAt()) are the speakers'
// echo, not the singer: they are dropped, note-off and all.
class PlayedNoteSource : public QObject {
    Q_OBJECT

public:
    using Device = ExerciseSession::Device;

    PlayedNoteSource(ExerciseSession &session, QObject *parent, Device device = Device::Keyboard);

    // The rule the exercise's answers are played in on a keyboard.
    void setRule(NoteGrouper::Rule rule);

    // Times on the monotonic clock (std::chrono::steady_clock).
    void noteOn(int note, NoteGrouper::Time at);
    void noteOff(int note, NoteGrouper::Time at);

public slots:
    // A message from the MIDI input: note-ons and note-offs count.
    void take(ShortMessage message, qint64 arrivalNs);

private:
    void closed(std::optional<NoteGrouper::Group> group);
    void expire();
    void startOver();

    ExerciseSession &session_;
    const Device device_;
    NoteGrouper grouper_ {NoteGrouper::Rule::Single};
    // The echoes whose note-ons were dropped, by note, until their note-offs.
    std::array<int, 128> echoes_ {};
    QTimer *timer_;
};
