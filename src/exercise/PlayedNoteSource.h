#pragma once

#include "exercise/NoteGrouper.h"
#include "midi/message/ShortMessage.h"

#include <QObject>

class ExerciseSession;
class QTimer;

// An answer device for notes: note-ons and note-offs from a MIDI keyboard
// (or any other device that hears notes) grouped by the exercise's rule,
// each closed group handed to the session as one answer. Single notes at
// start. Each question the session draws starts the grouping over.
class PlayedNoteSource : public QObject {
    Q_OBJECT

public:
    PlayedNoteSource(ExerciseSession &session, QObject *parent);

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
    NoteGrouper grouper_ {NoteGrouper::Rule::Single};
    QTimer *timer_;
};
