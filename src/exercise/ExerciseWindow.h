#pragma once

#include "exercise/ExerciseContext.h"
#include "exercise/ExerciseSession.h"
#include "exercise/NoteGrouper.h"
#include "exercise/PlaybackInput.h"
#include "exercise/RunStatistics.h"
#include "exercise/SungOctaves.h"
#include "exercise/WindowShortcuts.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class ExerciseHost;
class Microphone;
class Midi_interface;
class PitchView;
class PlayedNoteSource;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class MistakeWeights;
class RandomSource;
class StatisticsWindow;
struct ExerciseState;
struct ExerciseVocabulary;

// The view of an exercise: the "Controls", "Test", "Test options" and
// playback-timing frames that all exercise windows share, showing the state
// of the exercise's ExerciseSession (the question cycle, verdict, score,
// modes, statistics) and handing it the user's clicks, keys and choices.
//
// An exercise derives from it, adds its own controls and lays them out with
// the common frames (arrangeBeside()), keeps its question in an
// ExerciseState of its own, and overrides the hooks below. The window is
// built anew for every opening; the factory then runs Form_Load().
//
// Waits: a handler that waits (playNotes(), pauseWithEvents(),
// pauseBlocking(), or a routine that may wait, such as PlayQuestion() or
// answerClicked()) may find its window closed, or its question replaced by a
// New run during the wait, when the wait returns. Such a routine returns
// false or is followed by a Guard check, and the caller then returns at once
// without touching any member.
//
// N, R, V, S and T (New, Repeat, Reveal, Reset, Statistics) work whatever control of the
// window has the focus; an exercise may take more keys (handlesKey(),
// Form_KeyDown()).
class ExerciseWindow : public QWidget, protected ExerciseSession::Exercise {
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
    // after a wait (see ExerciseSession::Guard). A window counts as gone
    // from the moment it is closed, although Qt deletes it only later.
    class Guard : public ExerciseSession::Guard {
    public:
        explicit Guard(ExerciseWindow &window) : ExerciseSession::Guard(window.session_) {}
    };

    // True from the moment the window has been closed.
    bool isClosed() const { return session_.isClosed(); }

public slots:
    // Asks the session for a new question: the opening steps of
    // BeginQuestion, drawQuestion(), PlayQuestion() and the closing steps.
    // The notes window, which draws and plays note by note, builds its own
    // from the same steps.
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

    // Brings the window to its starting state; run last by Form_Load(). It
    // sets the common controls' starting values, then the exercise's own
    // (setStartingState()), and closes the stored question for judging.
    void InitWindow();
    // The exercise's own controls' starting values.
    virtual void setStartingState() {}
    // Draws a new question into the exercise's state (after
    // startNewQuestion()); false when the user's choices leave nothing to
    // ask, which ends New_Click() there.
    bool drawQuestion() override = 0;
    // Plays the stored question: note-ons only, no change to any label,
    // button, counter or to whether the question is open.
    virtual void PlayQuestion() = 0;
    // The name of the current question's answer.
    QString revealText() const override = 0;
    // The size of showlabel's font while it shows an answer.
    double revealPointSize() const override;
    // What an answer button plays in practice mode.
    void playCandidate(int index) override;
    // What answer button index says to the open question; as a rule
    // isRightAnswer() for one right answer, with judgedAnswers() for the
    // statistics. The notes window, which collects several keys per
    // answer, judges on its own.
    std::optional<ExerciseSession::Verdict> judge(int index) override;
    virtual bool isRightAnswer(int index) const;
    virtual std::vector<RunStatistics::Answer> judgedAnswers(int index) const;
    // The names of the catalogue's entries, by entry, for the statistics.
    virtual QStringList entryNames() const;
    // The entries a question can be drawn from now, in catalogue order, which
    // the statistics list whether asked or not; askableEntriesChanged() tells
    // the statistics when they change.
    virtual std::vector<int> askableEntries() const;
    void askableEntriesChanged();

    // A window whose vocabulary has a context (the "Context" group) names
    // the key of its question and the question's lowest note, under which
    // the cadence or drone sounds; none before there is anything to ask.
    std::optional<ExerciseSession::QuestionKey> questionKey() const override { return std::nullopt; }
    // Greys the answer controls while a context plays, and gives them back.
    virtual void enableAnswers(bool) {}

    // Notes played on a MIDI keyboard or sung. They are grouped by the
    // window's rule (single notes at start; a voice sings it as
    // NoteGrouper::sungRule() says) and recognisePlayed() tells what each
    // group answers; playedlabel then names what was played ("You played E
    // G C: maj", "You sang C E G: maj", or that it is not one of the
    // answers). In Test mode a group that answers presses its answer through
    // pressAnswer(), exactly as a click would; in practice mode nothing more
    // happens.
    using PlayedAnswer = ExerciseSession::Recognised;
    void setPlayedRule(NoteGrouper::Rule rule);
    virtual std::optional<PlayedAnswer> recognisePlayed(const std::vector<int> &notes) const;
    // Where the sung notes' octaves are moved before recognisePlayed() reads
    // them while the microphone ignores the octave sung in.
    virtual SungOctaves::Fold sungOctaves() const { return SungOctaves::Fold::AsSung; }
    // What a click on the answer button of index does (nothing while that
    // button is disabled).
    void pressAnswer(int index) override;

    // An answer button or key: hands the press to the session, which plays
    // the candidate in practice mode and judges it in Test mode. Run it last
    // in the answer handler: it may wait.
    void answerClicked(int index);

    ExerciseSession &session() { return session_; }
    const ExerciseSession &session() const { return session_; }

    // The switches as the session holds them.
    bool testMode() const { return session_.testMode(); }
    bool favourMistakes() const { return session_.favourMistakes(); }
    const MistakeWeights &mistakeWeights() const { return session_.weights(); }
    // The playback-timing slider in seconds.
    double timingPause() const { return session_.timingPause(); }

    // The session's playback routine and waits (see ExerciseSession::play()).
    using Spacing = ExerciseSession::Spacing;
    using PauseKind = ExerciseSession::PauseKind;
    using NextNote = ExerciseSession::NextNote;
    using NotePlayed = ExerciseSession::NotePlayed;
    void playNote(int note) { session_.playNote(note); }
    bool pauseWithEvents(double seconds) { return session_.pauseWithEvents(seconds); }
    bool pauseBlocking(double seconds) { return session_.pauseBlocking(seconds); }
    bool playNotes(int count, const NextNote &next, Spacing spacing, PauseKind pause, const NotePlayed &played = {})
    {
        return session_.play(count, next, spacing, pause, played);
    }
    bool playNotes(std::vector<int> notes, Spacing spacing, PauseKind pause)
    {
        return session_.play(std::move(notes), spacing, pause);
    }
    void startNewQuestion() { session_.startNewQuestion(); }

    // Lays the window out in the shape the exercises share: the tall column
    // on the left; to its right the "Controls" frame on top and below it the
    // given rows, each a row of widgets side by side; the "Test options" and
    // "Test" frames along the bottom, or at the foot of the right-hand side.
    // Tab then goes through the controls in that order, the column first.
    enum class ScoreFrames { AlongTheBottom, OnTheRight };
    using Row = std::vector<QWidget *>;
    void arrangeBeside(QWidget *column, const std::vector<Row> &rows, ScoreFrames score = ScoreFrames::AlongTheBottom);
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
    template <typename Window> void whenSelected(QRadioButton *option, void (Window::*handler)());

    void closeEvent(QCloseEvent *event) override;
    // A new palette draws the verdict and the answer anew.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    Midi_interface &midi;
    RandomSource &random;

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
    // What the microphone hears, while it listens.
    PitchView *pitchview;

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

    // The "Context" group, where the vocabulary has one (else all null):
    // what sounds before the question, and when.
    QGroupBox *contextFrame = nullptr;
    QRadioButton *contextnone = nullptr;
    QRadioButton *contextcadence = nullptr;
    QRadioButton *contextdrone = nullptr;
    QLabel *contextwhenlabel = nullptr;
    QComboBox *contextwhen = nullptr;
    QLabel *contextbeatcaption = nullptr;
    QSlider *contextbeat = nullptr;
    QLabel *contextbeatlabel = nullptr;

private slots:
    void noanswers_Click();

private:
    void askNew() final { New_Click(); }
    void playQuestion() final { PlayQuestion(); }
    std::optional<ExerciseSession::Recognised> recognise(const ExerciseSession::Played &played) const final;

    void buildControlsFrame();
    void buildTestFrame();
    void buildTestOptionsFrame();
    void buildTimingFrame();
    void buildContextFrame();
    // Hands the session the context chosen now.
    void contextChosen();
    // Greys the answers while the session's context plays.
    void showContextSounding();
    void followSession();
    // Shows the session's state.
    void showSession();
    // The verdict's and the answer box's colours, readable on the window's
    // background.
    void showColours();
    bool isMyKeyEvent(QObject *watched) const;
    QPushButton *shortcutButton(WindowShortcuts::Command command) const;
    // How input made during a blocking playback is handled.
    PlaybackInput::Treatment duringPlayback(QObject *receiver, QEvent *event) const;
    bool asksQuestion(QObject *receiver, QEvent *event) const;
    void connectSelected(QRadioButton *option, std::function<void()> handler);

    const ExerciseVocabulary &vocabulary_;
    ExerciseHost &host_;
    ExerciseSession session_;
    PlayedNoteSource *played_;
    PlayedNoteSource *sung_;
    Microphone *const microphone_;
    QPointer<StatisticsWindow> statisticsWindow_;
    QBoxLayout *timingLayout_ = nullptr;
    bool answersGreyed_ = false;
    // Greyed, an answer that had the focus loses it: it gets it back.
    QPointer<QWidget> focusBeforeContext_;
};

template <typename Window> void ExerciseWindow::whenSelected(QRadioButton *option, void (Window::*handler)())
{
    connectSelected(option, [this, handler] { (static_cast<Window *>(this)->*handler)(); });
}
