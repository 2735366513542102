#pragma once

#include "exercise/KeyContext.h"
#include "exercise/RunStatistics.h"
#include "exercise/Score.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class ExerciseClock;
class ExerciseHost;
class Midi_interface;
class MistakeWeights;
class PauseStop;
class QTimer;
struct ExerciseState;

// How a playback of ExerciseSession::play() sounds where it differs from a
// question's: the note-on of one note (none: the program's channel and
// velocity), how many notes sound together as one step of the spacing, and
// the pause (none: the timing slider's).
struct PlaybackSounding {
    std::function<void(int note)> noteOn = {};
    int together = 1;
    std::optional<double> pause = std::nullopt;
    // A rest after the last step's pause, before which rest() runs (it ends
    // what still sounds); none at 0.
    double restAfter = 0;
    std::function<void()> rest = {};
};

// One exercise as the user works it, without any widget: the question cycle
// (New, Repeat, Reveal, Reset, Auto NEW), the two modes, whether a question
// is open for judging, the verdict and the score, this run's statistics and
// the weights of "Favour my mistakes", and the one playback routine with its
// guards. A window shows its state (changed()) and hands it the user's
// choices; what the exercise itself asks and plays comes from its Exercise.
//
// Answers come in through answer() alone, from any device: a click or key on
// an answer (Press) or a group of notes played on a MIDI keyboard or sung
// (Played). A device is a source that calls answer() and does nothing else.
//
// Waits: a step that waits (play(), pauseWithEvents(), pauseBlocking(), or
// one that may wait: askQuestion(), repeat(), answer(), applyVerdict()) may
// find the session gone (its window closed and deleted, the program
// quitting) or its question replaced by a New when it returns. Make a Guard
// before such a step and check it before touching anything afterwards.
class ExerciseSession : public QObject {
    Q_OBJECT

public:
    // An answer button or key pressed: the entry of that index.
    struct Press {
        int index;
    };
    // What heard notes came from: the played line says "You played" or
    // "You sang".
    enum class Device { Keyboard, Voice };
    // Notes played (or sung) as one answer, in the order of their note-ons.
    struct Played {
        std::vector<int> notes;
        Device device = Device::Keyboard;
    };
    using Answer = std::variant<Press, Played>;

    // What an answer says to the open question.
    struct Verdict {
        bool right;
        // How many right answers a right verdict counts (a group of notes
        // counts every note).
        int rightAnswers = 1;
        // What goes into the statistics: entry asked, entry answered.
        std::vector<RunStatistics::Answer> answers;
    };
    // The key the question is heard in, and its lowest note, under which
    // its context sounds.
    struct QuestionKey {
        KeyContext::Key key;
        int lowest;
    };
    // What a group of notes played stands for: the entry of index, called
    // name (empty where the notes' names say it all).
    struct Recognised {
        int index;
        QString name;
    };

    // What the exercise itself does, for the session to call.
    class Exercise {
    public:
        // New as the exercise runs it; as a rule askQuestion().
        virtual void askNew() = 0;
        // Draws a new question (after startNewQuestion()); false when the
        // user's choices leave nothing to ask.
        virtual bool drawQuestion() = 0;
        // Plays the stored question (note-ons only). May wait.
        virtual void playQuestion() = 0;
        virtual QString revealText() const = 0;
        virtual double revealPointSize() const = 0;
        // Practice mode: what answer index sounds like. May wait.
        virtual void playCandidate(int index) = 0;
        // Test mode: what answer index says to the question; none while
        // the answer is not complete yet (keys of a group of notes).
        virtual std::optional<Verdict> judge(int index) = 0;
        // What a group of notes played or sung answers, if anything.
        virtual std::optional<Recognised> recognise(const Played &played) const = 0;
        // Presses answer index as its control would: nothing while that
        // control is disabled.
        virtual void pressAnswer(int index) = 0;
        // The key of the question a context is played for (after
        // drawQuestion() where the key comes with the question); none where
        // the exercise has no context or nothing to ask.
        virtual std::optional<QuestionKey> questionKey() const { return std::nullopt; }

    protected:
        ~Exercise() = default;
    };

    // The few rules in which the exercises' cycles differ.
    struct Rules {
        // With Auto NEW ticked, New leaves the last verdict and answer shown
        // while the next question plays.
        bool keepsVerdictUnderAutoNew = false;
        // A verdict shows the answer after the score rather than before.
        bool revealsAfterScore = false;
        // The answer's font size before the first reveal.
        double answerPointSize = 16.5;
    };

    enum class Shown { Nothing, Right, Wrong };

    // Tells whether the session still exists and its program still runs
    // after a wait; sameQuestion() also whether the question of the moment
    // the guard was made is still the current one.
    class Guard {
    public:
        explicit Guard(const ExerciseSession &session);
        bool alive() const;
        bool sameQuestion() const;

    private:
        QPointer<const ExerciseSession> session_;
        ExerciseHost &host_;
        unsigned question_;
    };

    ExerciseSession(Exercise &exercise, ExerciseState &state, Midi_interface &midi, ExerciseHost &host,
        ExerciseClock &clock, const Rules &rules, QObject *parent = nullptr);
    ~ExerciseSession() override;

    // The user's choices, as the window's controls hold them.
    void setTestMode(bool test);
    void setAutoNew(bool ticked);
    void setAutoNewPause(int milliseconds);
    void setAnswersHidden(bool hidden);
    void setFavourMistakes(bool favour);
    // The pause of a playback, read for every pause.
    void setTimingPause(int milliseconds);

    bool testMode() const { return testMode_; }
    bool autoNew() const { return autoNew_; }
    bool answersHidden() const { return answersHidden_; }
    bool favourMistakes() const { return favourMistakes_; }
    double timingPause() const { return timingPauseMs_ / 1000.0; }

    // The context heard before a question (none at start); a new choice
    // forgets the key last heard and ends a drone.
    void setContext(KeyContext::Kind kind, KeyContext::When when);
    KeyContext::Kind contextKind() const { return contextKind_; }
    void setContextBeat(int milliseconds) { contextBeatMs_ = milliseconds; }
    // True while a context plays: answers given meanwhile are not taken.
    bool contextSounding() const { return contextSounding_; }
    // Before a New question or a Repeat: ends the drone of the question
    // before (a New), then plays the context where the rule says so, in a
    // blocking playback, softer than the question, with a beat's pause
    // after it. What was played on a keyboard meanwhile answers nothing.
    // False when the question is not to be played now: the session is
    // gone, or "Stop noise!" was pressed during the context.
    bool playContext(KeyContext::Rule::Event event);

    // New: the exercise's own (Exercise::askNew()).
    void newQuestion();
    // The common New: beginQuestionOpening(), drawQuestion(), playQuestion()
    // and, unless a New ran during the playback, beginQuestionClosing().
    void askQuestion();
    void repeat();
    // Unless answers are hidden, shows the question's answer.
    void reveal();
    // Zeroes the score, clears verdict and answer, closes the question and
    // forgets this run's statistics and weights.
    void reset();
    // The one entry point for answers. A press in practice mode plays its
    // candidate; in Test mode with a question open it is judged. Notes
    // played are named (playedText()) and, in Test mode, press the answer
    // they stand for; while a blocking playback or pause holds the user's
    // input back they wait for it, as clicks do.
    void answer(const Answer &answer);
    // Ends a playback under way ("Stop noise!", a close).
    void stopPlayback();
    // The window has been closed: the session counts as gone from now on.
    void close();
    bool isClosed() const { return closed_; }

    // The steps of the cycle, for an exercise that runs its own New.
    void beginQuestionOpening();
    void beginQuestionClosing();
    void clearVerdictAndAnswer();
    // A new question replaces the current one: playbacks of the one before
    // that are still waiting stop after their pause.
    void startNewQuestion();
    // A question's notes have begun: Repeat and Reveal can be pressed.
    void enableRepeatAndReveal();
    // No question is open for judging.
    void closeQuestion();
    // Counts a verdict. With Auto NEW it waits and runs New: nothing may
    // follow it in the caller.
    void applyVerdict(const Verdict &verdict);

    // The guarded waits: false when the session or the program is gone
    // afterwards.
    bool pauseWithEvents(double seconds);
    bool pauseBlocking(double seconds);

    // How play() sounds its notes: all at once, one by one with a pause
    // between two notes, or one by one with a pause after every note, the
    // last one included. The pauses of one playback keep to its beat.
    enum class Spacing { Together, Between, AfterEach };
    enum class PauseKind { WithEvents, Blocking };
    using NextNote = std::function<std::optional<int>(int place)>;
    using NotePlayed = std::function<void()>;
    using Sounding = PlaybackSounding;
    // The one playback routine: plays up to count notes, asking next for
    // each one (by its place) just before it sounds; no note ends it there.
    // played, if given, runs right after each note-on. False when, after
    // one of its pauses, the session is gone or a New has replaced the
    // question that was current as the note before the pause sounded.
    // A blocking playback holds the user's input back (see
    // setInputHolder()) and is ended at once by stopPlayback() (it then
    // returns true).
    bool play(int count, const NextNote &next, Spacing spacing, PauseKind pause, const NotePlayed &played = {},
        const Sounding &sounding = {});
    // The same for its own copy of a list of notes.
    bool play(std::vector<int> notes, Spacing spacing, PauseKind pause);
    // One note-on with the program's channel and velocity.
    void playNote(int note);
    // Whether the program's own notes may be heard at a moment on the
    // session's clock: from the start of a playback, or of a drone held,
    // until release after its end. A microphone hears them through the speakers, and a voice's
    // notes that begin then are not taken for the singer's.
    bool soundsAt(double seconds) const { return seconds >= soundStart_ && seconds < soundEnd_; }
    // The notes are note-ons that ring on after the playback has returned,
    // the synthesizer's sound reaches the room some tens of milliseconds
    // late, and a room's echo outlasts it: a second covers the loud part of
    // a piano's decay, which is what passes the microphone's level gate.
    static constexpr double release = 1.0;
    // What holds the user's input back while a blocking playback runs,
    // made anew for each; none holds nothing.
    using InputHolder = std::function<std::unique_ptr<QObject>()>;
    void setInputHolder(InputHolder holder) { inputHolder_ = std::move(holder); }

    // What the window shows.
    const Score &score() const { return score_; }
    bool answered() const;
    Shown verdict() const { return verdict_; }
    const QString &shownAnswer() const { return shownAnswer_; }
    double shownAnswerPointSize() const { return shownPointSize_; }
    const QString &playedText() const { return playedText_; }
    bool canRepeat() const { return canRepeat_; }
    bool canReveal() const { return canReveal_; }
    const RunStatistics &statistics() const;
    const MistakeWeights &weights() const;

signals:
    // Anything shown has changed.
    void changed();
    void statisticsChanged();
    // A question has been drawn, or its context has ended: what was played
    // before answers nothing.
    void questionStarted();

private:
    void answerPress(int index);
    void answerPlayed(const Played &played);
    void soundBegins();
    void soundEnds();
    void takeHeldBack();
    void recordAnswers(const std::vector<RunStatistics::Answer> &answers);
    void show();
    bool playCadence(const QuestionKey &where);
    bool playDrone(const QuestionKey &where);
    void endDrone();

    Exercise &exercise_;
    ExerciseState &state_;
    Midi_interface &midi_;
    ExerciseHost &host_;
    ExerciseClock &clock_;
    const Rules rules_;

    bool testMode_ = true;
    bool autoNew_ = true;
    bool answersHidden_ = false;
    bool favourMistakes_ = false;
    int autoNewPauseMs_ = 1250;
    int timingPauseMs_ = 0;

    Score score_;
    Shown verdict_ = Shown::Nothing;
    QString shownAnswer_;
    double shownPointSize_;
    QString playedText_;
    bool canRepeat_ = false;
    bool canReveal_ = false;
    bool closed_ = false;

    KeyContext::Kind contextKind_ = KeyContext::Kind::None;
    KeyContext::Rule contextRule_;
    bool contextSounding_ = false;
    bool contextStopped_ = false;
    int contextBeatMs_ = KeyContext::startBeatMs;
    // The drone's notes while it sounds, and its channel.
    std::vector<int> drone_;
    int droneChannel_ = 0;

    // The pauses of the blocking playback under way, if any.
    PauseStop *playbackStop_ = nullptr;
    InputHolder inputHolder_;
    // Notes played while input was held back, in order.
    std::deque<Played> heldBack_;
    // When the program's own sound began and ends (infinite while a
    // playback runs); playbacks_ counts those under way, one inside
    // another's pause included.
    double soundStart_ = 0;
    double soundEnd_ = 0;
    int playbacks_ = 0;
    QTimer *heldBackTimer_;
};
