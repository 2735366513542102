#pragma once

#include "exercise/ExerciseContext.h"
#include "exercise/RunStatistics.h"
#include "exercise/WindowShortcuts.h"
#include "exercise/PlaybackInput.h"
#include "exercise/NoteGrouper.h"
#include "midi/message/ShortMessage.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class ExerciseHost;
class PauseStop;
class Midi_interface;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class MistakeWeights;
class QTimer;
class RandomSource;
class StatisticsWindow;
struct ExerciseState;
struct ExerciseVocabulary;

// The frame that all exercise windows share: the "Controls", "Test",
// "Test options" and playback-timing frames, the question cycle with its
// verdict and score, the two modes, Reset, Auto NEW, answer hiding and
// "Stop noise!", and the run's statistics with "Favour my mistakes".
//
// An exercise derives from it, adds its own controls and lays them out with
// the common frames (arrangeBeside()), keeps its question in an
// ExerciseState of its own, and overrides the hooks below. The window is
// built anew for every opening; the factory then runs Form_Load().
//
// Waits: a handler that waits (playNotes(), pauseWithEvents(),
// pauseBlocking(), or a routine that may wait, such as PlayQuestion() or
// ApplyVerdict()) may find its window closed, or its question replaced by a
// New run during the wait, when the wait returns. Such a routine returns
// false or is followed by a Guard check, and the caller then returns at once
// without touching any member.
//
// N, R, V, S and T (New, Repeat, Reveal, Reset, Statistics) work whatever control of the
// window has the focus; an exercise may take more keys (handlesKey(),
// Form_KeyDown()).
class ExerciseWindow : public QWidget {
    Q_OBJECT

public:
    // vocabulary: the exercise's own, which outlives the window.
    ExerciseWindow(const ExerciseVocabulary &vocabulary, ExerciseState &state, const ExerciseContext &context,
        QWidget *parent = nullptr);
    ~ExerciseWindow() override;

    const ExerciseVocabulary &vocabulary() const { return vocabulary_; }

    // Opening: places the window with the host, which closes the windows of
    // the other exercises, and runs InitWindow().
    void Form_Load();

    // Tells whether a window is still open, and its program still running,
    // after a wait. A window counts as gone from the moment it is closed,
    // although Qt deletes it only later. Make one before the wait; after it,
    // check alive() before touching the window. sameQuestion() also tells
    // whether the question of the moment the guard was made is still the
    // current one.
    class Guard {
    public:
        explicit Guard(ExerciseWindow &window);
        bool alive() const;
        bool sameQuestion() const;

    private:
        QPointer<ExerciseWindow> window_;
        ExerciseHost &host_;
        unsigned question_;
    };

    // True from the moment the window has been closed.
    bool isClosed() const { return closed_; }

public slots:
    // The opening steps of BeginQuestion, drawQuestion(), PlayQuestion() and
    // the closing steps. The notes window, which draws and plays note by
    // note, builds its own from the same steps.
    virtual void New_Click();
    // Runs PlayQuestion().
    virtual void Repeat_Click();
    // Unless "Don't show anwers" is ticked, shows revealText() in showlabel
    // at revealPointSize().
    void Reveal_Click();
    void Test_Click();
    void Notest_Click();
    void Reset_Click();
    void stopnoise_Click();
    // Opens the window of this run's statistics beside the exercise, or
    // brings it to the front.
    void Statistics_Click();
    // Acts on a key the window handles (handlesKey()); Shift is the modifier
    // mask (1 Shift, 2 Ctrl, 4 Alt). N, R, V, S and T click their buttons, and
    // so do nothing while the button is disabled.
    virtual void Form_KeyDown(int KeyCode, int Shift);

protected:
    // The hooks of an exercise.

    // Brings the window to its starting state; run last by Form_Load().
    // Runs the common steps in the common order; an exercise that interleaves
    // its own steps overrides it and calls the steps below in its order.
    virtual void InitWindow();
    // Draws a new question into the exercise's state; false when the user's
    // choices leave nothing to ask, which ends New_Click() there.
    virtual bool drawQuestion() = 0;
    // Plays the stored question: note-ons only, no change to any label,
    // button, counter or to answered.
    virtual void PlayQuestion() = 0;
    // The name of the current question's answer.
    virtual QString revealText() const = 0;
    // The size of showlabel's font while it shows an answer.
    virtual double revealPointSize() const;
    // Used by answerClicked(): what an answer button plays in practice mode,
    // and whether it is the right answer to the open question. The notes
    // window, which collects several keys per answer, does without them.
    virtual void playCandidate(int index);
    virtual bool isRightAnswer(int index) const;
    // What answer button index says to the open question, for the
    // statistics: the entry asked and the one answered.
    virtual std::vector<RunStatistics::Answer> judgedAnswers(int index) const;
    // The names of the catalogue's entries, by entry, for the statistics.
    virtual QStringList entryNames() const;

    // Notes played on a MIDI keyboard. The window groups them by its rule
    // (single notes at start) and asks recognisePlayed() what each group
    // answers; playedlabel then names what was played ("You played E G C:
    // maj", or that it is not one of the answers). In Test mode a group
    // that answers presses its answer through pressAnswer(), exactly as a
    // click would; in practice mode nothing more happens. Groups closed
    // while a blocking pause holds input back wait for it, as clicks do.
    struct PlayedAnswer {
        int index;
        QString name; // what playedlabel calls it; empty for a note's name alone
    };
    void setPlayedRule(NoteGrouper::Rule rule);
    virtual std::optional<PlayedAnswer> recognisePlayed(const std::vector<int> &notes) const;
    // What a click on the answer button of index does (nothing while that
    // button is disabled).
    virtual void pressAnswer(int index);

    // The common answer rule: in practice mode playCandidate(); in Test mode
    // with a question open ApplyVerdict(isRightAnswer(index), 1,
    // judgedAnswers(index)); otherwise nothing at all. Run it last in the
    // answer handler: it may wait.
    void answerClicked(int index);

    // The question cycle.
    void BeginQuestionOpening();
    void BeginQuestionClosing();
    void clearVerdictAndAnswer();
    // Run only for an open question in Test mode. answers go into the run's
    // statistics. With Auto NEW it waits and runs New_Click(): nothing may
    // follow it in the caller.
    void ApplyVerdict(bool right, int rightIncrement, const std::vector<RunStatistics::Answer> &answers);
    void UpdatePercentage();

    // The common steps of InitWindow().
    void setStartingSliders();
    void setNotestOff();
    void disableRevealAndRepeat();
    void enableAutoNew();
    void zeroCounters();

    // The switches, read from their controls whenever needed.
    bool testMode() const;
    bool autoNewTicked() const;
    bool answersHidden() const;
    // "Favour my mistakes": New draws by mistakeWeights() instead of evenly.
    bool favourMistakes() const;
    const MistakeWeights &mistakeWeights() const;
    // The playback-timing slider in seconds, read now.
    double timingPause() const;

    // One note-on with the program's channel and velocity.
    void playNote(int note);

    // The waits, guarded: false when the window or the program is gone
    // afterwards, and the caller must return without touching any member.
    bool pauseWithEvents(double seconds);
    bool pauseBlocking(double seconds);

    // How playNotes() sounds its notes: all at once (note-ons one right
    // after the other), one by one with a pause between two notes, or one by
    // one with a pause after every note, the last one included. The pause is
    // the playback-timing slider, read again for every pause; the pauses of
    // one playback keep to its beat (see Beat).
    enum class Spacing { Together, Between, AfterEach };
    enum class PauseKind { WithEvents, Blocking };
    // The one playback routine of the exercises: plays up to count notes,
    // asking next for each one (by its place, 0 for the first) just before
    // it sounds; no note ends the playback there. played, if given, runs
    // right after each note-on. False when, after one of its pauses, the
    // window is gone or a New has replaced the question that was current as
    // the note before the pause sounded: it has then stopped, and the caller
    // must return without touching any member.
    //
    // A blocking playback holds the window's input back until it has ended
    // (see PlaybackInput and duringPlayback()), except that "Stop noise!"
    // ends it at once (it then returns true, the question unchanged) and
    // closing the window or the program ends it at once.
    using NextNote = std::function<std::optional<int>(int place)>;
    using NotePlayed = std::function<void()>;
    bool playNotes(int count, const NextNote &next, Spacing spacing, PauseKind pause, const NotePlayed &played = {});
    // The same for a list of notes known beforehand. It plays its own copy
    // of the notes, whatever happens to the question meanwhile.
    bool playNotes(std::vector<int> notes, Spacing spacing, PauseKind pause);

    // A new question replaces the current one: playbacks of the one before
    // that are still waiting stop after their pause.
    void startNewQuestion();

    // Lays the window out in the shape the exercises share: the tall column
    // on the left; to its right the "Controls" frame on top and below it the
    // given rows, each a row of widgets side by side; the "Test options" and
    // "Test" frames along the bottom, or at the foot of the right-hand side.
    enum class ScoreFrames { AlongTheBottom, OnTheRight };
    using Row = std::vector<QWidget *>;
    void arrangeBeside(QWidget *column, const std::vector<Row> &rows,
                       ScoreFrames score = ScoreFrames::AlongTheBottom);
    // The playback-timing frame's layout, to which an exercise may add rows
    // above or below the slider row.
    QBoxLayout *timingFrameLayout() const { return timingLayout_; }

    // The keys this window takes before whatever control has the focus:
    // N, R, V and S, unless Alt is held (Alt+N, Alt+R and Alt+V are then
    // the buttons' access keys); an exercise may take more. Shift is the
    // modifier mask.
    virtual bool handlesKey(int keyCode, int Shift) const;

    // Runs handler whenever option becomes selected, by the user or by the
    // program, and not when it is deselected: the option buttons' click
    // handlers.
    template <typename Window>
    void whenSelected(QRadioButton *option, void (Window::*handler)());

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    Midi_interface &midi;
    RandomSource &random;
    // The stored question is open for judging while this is false. It lives
    // in the exercise's state, so it outlives the window.
    bool &answered;

    QGroupBox *controlsFrame;
    QPushButton *New;
    QPushButton *Repeat;
    QPushButton *Reveal;
    QPushButton *stopnoise;
    QPushButton *Statistics;
    QCheckBox *autonewcheck;
    QCheckBox *noanswers;
    QSlider *sliderautonew;
    QLabel *sliderautonewlabel;
    QLabel *rightwronglabel;
    QLabel *showlabel;
    QLabel *playedlabel;

    QGroupBox *Frame5;
    QLabel *Label3;
    QLabel *questlabel;
    QLabel *Label8;
    QLabel *anslabel;
    QLabel *rightAnswersCaption; // Label2, or Label1 in the scales window
    QLabel *rightanslabel;
    QLabel *Label6;
    QLabel *perclabel;
    QPushButton *Reset;

    QGroupBox *testOptionsFrame;
    QRadioButton *Test;
    QRadioButton *Notest;
    QCheckBox *favourmistakes;

    QGroupBox *timingFrame;
    QSlider *timingSlider;
    QLabel *timingLabel;

private slots:
    void noanswers_Click();
    void keyPlayed(ShortMessage message, qint64 arrivalNs);
    void closePlayedGroup();
    void answerHeldBack();

private:
    void buildControlsFrame();
    void buildTestFrame();
    void buildTestOptionsFrame();
    void buildTimingFrame();
    void setScorePanelEnabled(bool enabled);
    void setAutoNewEnabled(bool enabled);
    bool isMyKeyEvent(QObject *watched) const;
    QPushButton *shortcutButton(WindowShortcuts::Command command) const;
    // How input made during a blocking playback is handled.
    PlaybackInput::Treatment duringPlayback(QObject *receiver, QEvent *event) const;
    bool asksQuestion(QObject *receiver, QEvent *event) const;
    void connectSelected(QRadioButton *option, std::function<void()> handler);
    void recordAnswers(const std::vector<RunStatistics::Answer> &answers);
    void refreshStatistics();
    void groupClosed(std::optional<NoteGrouper::Group> group);
    void answerPlayed(const NoteGrouper::Group &notes);
    void armPlayedTimer();

    const ExerciseVocabulary &vocabulary_;
    ExerciseHost &host_;
    ExerciseState &state_;
    ExerciseClock &clock_;
    QPointer<StatisticsWindow> statisticsWindow_;
    QBoxLayout *timingLayout_ = nullptr;
    bool closed_ = false;
    // The pauses of the blocking playback under way, if any.
    PauseStop *playbackStop_ = nullptr;
    NoteGrouper grouper_ {NoteGrouper::Rule::Single};
    QTimer *playedTimer_ = nullptr;
    QTimer *heldBackTimer_ = nullptr;
    std::deque<NoteGrouper::Group> heldBack_;
};

template <typename Window>
void ExerciseWindow::whenSelected(QRadioButton *option, void (Window::*handler)())
{
    connectSelected(option, [this, handler] { (static_cast<Window *>(this)->*handler)(); });
}
