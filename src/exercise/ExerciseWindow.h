#pragma once

#include "exercise/ExerciseContext.h"

#include <QPointer>
#include <QWidget>

class ExerciseHost;
class Midi_interface;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class RandomSource;
struct ExerciseState;
struct ExerciseVocabulary;

// The frame that all exercise windows share: the "Controls", "Test",
// "Test options" and playback-timing frames, the question cycle with its
// verdict and score, the two modes, Reset, Auto NEW, answer hiding and
// "Stop noise!".
//
// An exercise derives from it, adds its own controls (answer buttons in
// answerArea(), or a layout of its own around the common frames), keeps its
// question in an ExerciseState of its own, and overrides the hooks below.
// The window is built anew for every opening; the factory then runs
// Form_Load().
//
// Waits: a handler that waits (pauseWithEvents(), pauseBlocking(), or a
// routine that may wait, such as PlayQuestion() or ApplyVerdict()) may find
// its window closed and deleted when the wait returns. Such a routine returns
// false or is followed by a Guard check, and the caller then returns at once
// without touching any member.
class ExerciseWindow : public QWidget {
    Q_OBJECT

public:
    ExerciseWindow(int index, ExerciseState &state, const ExerciseContext &context,
                   QWidget *parent = nullptr);
    ~ExerciseWindow() override;

    int exerciseIndex() const { return index_; }
    const ExerciseVocabulary &vocabulary() const { return vocabulary_; }

    // Opening: places the window with the host, closes the other exercise
    // windows (notes, intervals, chords, scales, harmony, skipping itself)
    // and runs InitWindow(). Lays the common frames out first unless the
    // exercise has given the window a layout of its own.
    void Form_Load();

    // Tells whether a window is still there, and its program still running,
    // after a wait. Make one before the wait; after it, check alive() before
    // touching the window.
    class Guard {
    public:
        explicit Guard(ExerciseWindow &window);
        bool alive() const;

    private:
        QPointer<ExerciseWindow> window_;
        ExerciseHost &host_;
    };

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

    // The common answer rule: in practice mode playCandidate(); in Test mode
    // with a question open ApplyVerdict(isRightAnswer(index), 1); otherwise
    // nothing at all. Run it last in the answer handler: it may wait.
    void answerClicked(int index);

    // The question cycle.
    void BeginQuestionOpening();
    void BeginQuestionClosing();
    void clearVerdictAndAnswer();
    // Run only for an open question in Test mode. With Auto NEW it waits and
    // runs New_Click(): nothing may follow it in the caller.
    void ApplyVerdict(bool right, int rightIncrement);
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
    // The playback-timing slider in seconds, read now.
    double timingPause() const;

    // One note-on with the program's channel and velocity.
    void playNote(int note);

    // The waits, guarded: false when the window or the program is gone
    // afterwards, and the caller must return without touching any member.
    bool pauseWithEvents(double seconds);
    bool pauseBlocking(double seconds);

    // Created on first use; the common layout puts it above the frames.
    QWidget *answerArea();
    // The playback-timing frame's layout, to which an exercise may add rows
    // above or below the slider row.
    QBoxLayout *timingFrameLayout() const { return timingLayout_; }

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
    QCheckBox *autonewcheck;
    QCheckBox *noanswers;
    QSlider *sliderautonew;
    QLabel *sliderautonewlabel;
    QLabel *rightwronglabel;
    QLabel *showlabel;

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

    QGroupBox *timingFrame;
    QSlider *timingSlider;
    QLabel *timingLabel;

private slots:
    void noanswers_Click();

private:
    void buildControlsFrame();
    void buildTestFrame();
    void buildTestOptionsFrame();
    void buildTimingFrame();
    void arrangeWindow();
    void setScorePanelEnabled(bool enabled);
    void setAutoNewEnabled(bool enabled);

    int index_;
    const ExerciseVocabulary &vocabulary_;
    ExerciseHost &host_;
    QWidget *answerArea_ = nullptr;
    QBoxLayout *timingLayout_ = nullptr;
};
