/*
 * Runs the common part of an exercise window: it builds the frames from the vocabulary, asks and
 * plays questions, takes answers by click or MIDI input and scores them. New_Click draws, plays
 * and then counts a question; ApplyVerdict closes it and, with Auto NEW ticked, asks the next. The
 * flag answered tells whether a question is still open. Pauses can let events run that close the
 * window or start another question, so code that waits asks a Guard before it goes on. The score
 * is kept in the labels' texts, the statistics and mistake weights in the ExerciseState.
 */
#include "exercise/ExerciseWindow.h"

#include "exercise/Beat.h"
#include "exercise/ExerciseHost.h"
#include "exercise/ExerciseState.h"
#include "exercise/ExerciseVocabulary.h"
#include "exercise/StatisticsWindow.h"
#include "exercise/PitchNames.h"
#include "exercise/Waits.h"
#include "exercise/WindowShortcuts.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

const QColor verdictRight(0, 255, 0);
const QColor verdictWrong(255, 0, 0);
const QColor answerBackground(255, 255, 192);

// Returns the pointer it was given, with its own type, so that a widget can be created, named and
// stored in one expression.
template <typename Widget>
Widget *named(Widget *widget, const char *objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

void setPointSize(QWidget *widget, double points)
{
    QFont font = widget->font();
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    widget->setFont(font);
}

// Beside the frame on the right, where it hides none of it, as far as the
// screen leaves room; never off the screen.
void placeBeside(QWidget *window, const QRect &frame)
{
    // With a screen from 0 to 1919 and a window 400 wide, a frame ending at 1000 gives x = 1008,
    // while one ending at 1700 gives 1519, overlapping the frame. The outer max wins over the min,
    // so a window larger than the screen starts at its left or top edge.
    const QRect screen = window->screen()->availableGeometry();
    const int x = std::max(screen.left(), std::min(frame.right() + 8, screen.right() - window->width()));
    const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() - window->height()));
    window->move(x, y);
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The text is the counter's only storage and is parsed at each use; an empty or non-numeric text
// counts as 0.
double counterValue(const QLabel *label)
{
    return label->text().toDouble();
}

void setCounter(QLabel *label, double value)
{
    label->setText(QString::number(value, 'f', 0));
}

void addToCounter(QLabel *label, double amount)
{
    setCounter(label, counterValue(label) + amount);
}

// The slider-label rule: the label always shows the slider's value.
void followSlider(QSlider *slider, QLabel *label)
{
    // The label is the connection's context object, so the lambda, which holds a bare pointer to
    // it, is not called once the label is deleted.
    QObject::connect(slider, &QSlider::valueChanged, label,
                     [label](int value) { label->setText(QString::number(value)); });
}

QSlider *makeSlider(QWidget *parent, int minimum, int maximum, int smallStep, int largeStep, int ticks)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    // The range is set before a caller sets a value, because a slider clamps to its range: with
    // the default maximum of 99, a value of 1250 would end up as 99.
    slider->setRange(minimum, maximum);
    slider->setSingleStep(smallStep);
    slider->setPageStep(largeStep);
    slider->setTickInterval(ticks);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

// How often a group played during a blocking pause looks whether the pause
// is over.
constexpr int heldBackPollMs = 5;

NoteGrouper::Time monotonicNow()
{
    // Deadlines from the grouper are compared with this clock, so the arrival times passed to
    // keyPlayed must count from the same steady clock.
    return std::chrono::duration_cast<NoteGrouper::Time>(std::chrono::steady_clock::now().time_since_epoch());
}

QString noteNames(const std::vector<int> &notes)
{
    QStringList names;
    for (int note : notes)
        names << PitchNames::name(note);
    return names.join(QLatin1Char(' '));
}

} // namespace

// Remembers the serial of the question current at this moment, so the place where a guard is made
// decides which question it stands for.
ExerciseWindow::Guard::Guard(ExerciseWindow &window)
    : window_(&window), host_(window.host_), question_(window.state_.serial)
{
}

bool ExerciseWindow::Guard::alive() const
{
    // A closed window is deleted only when the event loop comes round to
    // it, which may be after the wait has returned: it counts as gone from
    // the close on. The host is asked only while the window exists: a
    // program that is going away takes its windows with it.
    return window_ && !window_->closed_ && !host_.isQuitting();
}

bool ExerciseWindow::Guard::sameQuestion() const
{
    // alive() comes first because the serial is read through window_, which may be gone after a
    // wait.
    return alive() && window_->state_.serial == question_;
}

ExerciseWindow::ExerciseWindow(
    const ExerciseVocabulary &vocabulary, ExerciseState &state, const ExerciseContext &context, QWidget *parent)
    : QWidget(parent), midi(context.midi), random(context.random), answered(state.answered), vocabulary_(vocabulary),
      host_(context.host), state_(state), clock_(context.clock)
{
    setObjectName(QString::fromLatin1(vocabulary_.windowName));
    setWindowTitle(QString::fromLatin1(vocabulary_.windowTitle));
    buildControlsFrame();
    buildTestFrame();
    buildTestOptionsFrame();
    buildTimingFrame();
    // Installed on the application, the filter sees the keys of other windows too, which is why
    // eventFilter asks isMyKeyEvent. The frames are built by now, as a key may lead to one of
    // their buttons.
    qApp->installEventFilter(this);
    playedTimer_ = new QTimer(this);
    playedTimer_->setSingleShot(true);
    // Qt's default coarse timers may be off by about five percent; a note group should close close
    // to its deadline.
    playedTimer_->setTimerType(Qt::PreciseTimer);
    connect(playedTimer_, &QTimer::timeout, this, &ExerciseWindow::closePlayedGroup);
    heldBackTimer_ = new QTimer(this);
    heldBackTimer_->setInterval(heldBackPollMs);
    connect(heldBackTimer_, &QTimer::timeout, this, &ExerciseWindow::answerHeldBack);
    // Without an input no notes arrive, and questions are answered by clicks alone.
    if (context.input)
        connect(context.input, &MidiInput::played, this, &ExerciseWindow::keyPlayed);
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::buildControlsFrame()
{
    controlsFrame = named(new QGroupBox(tr("Controls"), this), vocabulary_.controlsFrame);
    New = named(new QPushButton(tr("&New"), controlsFrame), "New");
    Repeat = named(new QPushButton(tr("&Repeat"), controlsFrame), "Repeat");
    Reveal = named(new QPushButton(tr("Re&veal"), controlsFrame), "Reveal");
    stopnoise = named(new QPushButton(tr("Stop noise!"), controlsFrame), "stopnoise");
    Statistics = named(new QPushButton(tr("S&tatistics"), controlsFrame), "Statistics");
    autonewcheck = named(new QCheckBox(tr("Auto NEW"), controlsFrame), "autonewcheck");
    noanswers = named(new QCheckBox(tr("Don't show anwers"), controlsFrame), "noanswers");
    sliderautonew = named(makeSlider(controlsFrame, 0, 3000, 100, 100, 250), "sliderautonew");
    sliderautonew->setAccessibleName(tr("Auto NEW pause [ms]"));
    sliderautonewlabel = named(new QLabel(controlsFrame), "sliderautonewlabel");
    rightwronglabel = named(new QLabel(controlsFrame), "rightwronglabel");
    showlabel = named(new QLabel(controlsFrame), "showlabel");
    playedlabel = named(new QLabel(controlsFrame), "playedlabel");
    playedlabel->setWordWrap(true);

    Repeat->setEnabled(false);
    Reveal->setEnabled(false);
    autonewcheck->setChecked(true);
    // followSlider is connected only further down, so this change does not reach the label and its
    // first text is set by hand.
    sliderautonew->setValue(1250);
    sliderautonewlabel->setText(QStringLiteral("1250"));
    followSlider(sliderautonew, sliderautonewlabel);

    setPointSize(rightwronglabel, 12);
    setPointSize(showlabel, vocabulary_.showlabelPointSize);
    QPalette palette = showlabel->palette();
    palette.setColor(QPalette::Window, answerBackground);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    showlabel->setPalette(palette);
    showlabel->setAutoFillBackground(true);
    showlabel->setAlignment(Qt::AlignCenter);
    showlabel->setWordWrap(true);
    // Room for two lines in the answer's font; measured after setPointSize, as the height depends
    // on the size set there.
    showlabel->setMinimumHeight(QFontMetrics(showlabel->font()).height() * 2);

    auto *layout = new QGridLayout(controlsFrame);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {New, Repeat, Reveal, stopnoise, Statistics})
        buttons->addWidget(button);
    layout->addLayout(buttons, 0, 0, 1, 2);
    layout->addWidget(autonewcheck, 1, 0);
    layout->addWidget(noanswers, 1, 1);
    auto *slider = new QHBoxLayout;
    slider->addWidget(sliderautonew, 1);
    slider->addWidget(sliderautonewlabel);
    layout->addLayout(slider, 2, 0, 1, 2);
    layout->addWidget(rightwronglabel, 3, 0);
    layout->addWidget(showlabel, 3, 1);
    layout->addWidget(playedlabel, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(New, &QPushButton::clicked, this, &ExerciseWindow::New_Click);
    connect(Repeat, &QPushButton::clicked, this, &ExerciseWindow::Repeat_Click);
    connect(Reveal, &QPushButton::clicked, this, &ExerciseWindow::Reveal_Click);
    connect(stopnoise, &QPushButton::clicked, this, &ExerciseWindow::stopnoise_Click);
    connect(Statistics, &QPushButton::clicked, this, &ExerciseWindow::Statistics_Click);
    if (vocabulary_.clearsOnNoAnswers)
        connect(noanswers, &QCheckBox::clicked, this, &ExerciseWindow::noanswers_Click);
}

void ExerciseWindow::buildTestFrame()
{
    Frame5 = named(new QGroupBox(tr("Test"), this), "Frame5");
    Label3 = named(new QLabel(tr("Questions"), Frame5), "Label3");
    questlabel = named(new QLabel(QStringLiteral("0"), Frame5), "questlabel");
    Label8 = named(new QLabel(tr("Answers"), Frame5), "Label8");
    anslabel = named(new QLabel(QStringLiteral("0"), Frame5), "anslabel");
    rightAnswersCaption = named(new QLabel(tr("Right answers"), Frame5), vocabulary_.rightAnswersCaption);
    rightanslabel = named(new QLabel(QStringLiteral("0"), Frame5), "rightanslabel");
    Label6 = named(new QLabel(QStringLiteral("%"), Frame5), "Label6");
    perclabel = named(new QLabel(QStringLiteral("0"), Frame5), "perclabel");
    Reset = named(new QPushButton(tr("Reset"), Frame5), "Reset");

    setPointSize(perclabel, 19.5);
    setPointSize(Label6, 19.5);
    perclabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QGridLayout(Frame5);
    layout->addWidget(Label3, 0, 0);
    layout->addWidget(questlabel, 0, 1);
    layout->addWidget(Label8, 1, 0);
    layout->addWidget(anslabel, 1, 1);
    layout->addWidget(rightAnswersCaption, 2, 0);
    layout->addWidget(rightanslabel, 2, 1);
    layout->addWidget(perclabel, 0, 2, 3, 1);
    layout->addWidget(Label6, 0, 3, 3, 1);
    layout->addWidget(Reset, 0, 4, 3, 1, Qt::AlignVCenter);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);

    connect(Reset, &QPushButton::clicked, this, &ExerciseWindow::Reset_Click);
}

void ExerciseWindow::buildTestOptionsFrame()
{
    testOptionsFrame = named(new QGroupBox(tr("Test options"), this), vocabulary_.testOptionsFrame);
    Test = named(new QRadioButton(tr("Test mode"), testOptionsFrame), "Test");
    Notest = named(new QRadioButton(tr("No test"), testOptionsFrame), "Notest");
    favourmistakes = named(new QCheckBox(tr("Favour my mistakes"), testOptionsFrame), "favourmistakes");
    // Ticked before the handlers are attached, so the toggled signal of this line reaches none of
    // them.
    Test->setChecked(true);

    auto *layout = new QVBoxLayout(testOptionsFrame);
    layout->addWidget(Test);
    layout->addWidget(Notest);
    layout->addWidget(favourmistakes);

    whenSelected(Test, &ExerciseWindow::Test_Click);
    whenSelected(Notest, &ExerciseWindow::Notest_Click);
}

void ExerciseWindow::buildTimingFrame()
{
    const ExerciseVocabulary &v = vocabulary_;
    timingFrame = named(new QGroupBox(QString::fromLatin1(v.timingCaption), this), v.timingFrame);
    timingSlider = named(makeSlider(timingFrame, v.timingMinimum, v.timingMaximum, v.timingSmallStep,
                                    v.timingLargeStep, v.timingTickInterval),
                         v.timingSlider);
    timingLabel = named(new QLabel(QString::fromLatin1(v.timingLabelText), timingFrame), v.timingLabel);
    timingSlider->setAccessibleName(QString::fromLatin1(v.timingCaption));
    timingFrame->setEnabled(v.timingFrameEnabled);
    timingLabel->setEnabled(v.timingLabelEnabled);
    followSlider(timingSlider, timingLabel);

    timingLayout_ = new QVBoxLayout(timingFrame);
    auto *row = new QHBoxLayout;
    row->addWidget(timingSlider, 1);
    row->addWidget(timingLabel);
    timingLayout_->addLayout(row);
}

// Puts the exercise's own column on the left and the common frames on the right, with each row's
// widgets sharing its width equally. Call it once, after the frames are built: a widget that
// already has a layout does not take a second one.
void ExerciseWindow::arrangeBeside(QWidget *column, const std::vector<Row> &rows,
                                   ScoreFrames score)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    auto *right = new QVBoxLayout;
    right->addWidget(controlsFrame);
    for (const Row &row : rows) {
        auto *line = new QHBoxLayout;
        for (QWidget *widget : row)
            line->addWidget(widget, 1);
        right->addLayout(line);
    }
    if (score == ScoreFrames::OnTheRight) {
        right->addWidget(testOptionsFrame);
        right->addWidget(Frame5);
    }
    // Takes up the spare height, so the frames above stay together at the top.
    right->addStretch(1);
    layout->addWidget(column, 0, 0);
    layout->addLayout(right, 0, 1);
    if (score == ScoreFrames::AlongTheBottom) {
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(testOptionsFrame);
        bottom->addWidget(Frame5, 1);
        layout->addLayout(bottom, 1, 0, 1, 2);
    }
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
}

void ExerciseWindow::Form_Load()
{
    host_.placeExercise(vocabulary_, this);
    InitWindow();
}

void ExerciseWindow::InitWindow()
{
    setStartingSliders();
    setNotestOff();
    disableRevealAndRepeat();
    enableAutoNew();
    // No question is open yet: in test mode answerClicked ignores clicks until New_Click has
    // counted a question.
    answered = true;
}

void ExerciseWindow::setStartingSliders()
{
    sliderautonew->setValue(1250);
    timingSlider->setValue(vocabulary_.timingStart);
    // setValue emits nothing when the value stays the same, as with this slider still at 1250 from
    // construction, so the labels are written directly.
    sliderautonewlabel->setText(QString::number(sliderautonew->value()));
    timingLabel->setText(QString::number(timingSlider->value()));
}

void ExerciseWindow::setNotestOff()
{
    Notest->setChecked(false);
}

void ExerciseWindow::disableRevealAndRepeat()
{
    Reveal->setEnabled(false);
    Repeat->setEnabled(false);
}

void ExerciseWindow::enableAutoNew()
{
    autonewcheck->setEnabled(true);
}

// Leaves the percentage, the statistics and the weights as they are; Reset_Click clears those as
// well.
void ExerciseWindow::zeroCounters()
{
    questlabel->setText(QStringLiteral("0"));
    anslabel->setText(QStringLiteral("0"));
    rightanslabel->setText(QStringLiteral("0"));
}

bool ExerciseWindow::testMode() const
{
    return Test->isChecked();
}

bool ExerciseWindow::autoNewTicked() const
{
    return autonewcheck->checkState() == Qt::Checked;
}

bool ExerciseWindow::answersHidden() const
{
    return noanswers->checkState() == Qt::Checked;
}

bool ExerciseWindow::favourMistakes() const
{
    return favourmistakes->isChecked();
}

const MistakeWeights &ExerciseWindow::mistakeWeights() const
{
    return state_.weights;
}

double ExerciseWindow::timingPause() const
{
    // Milliseconds to seconds: 1250 gives 1.25, where an integer division would give 1.
    return timingSlider->value() / 1000.0;
}

void ExerciseWindow::playNote(int note)
{
    midi.NoteOn(midi.MidiChannel, note, midi.NoteVelocity);
}

// Returns false if the window was closed or deleted, or the program is quitting, by the end of the
// pause. The guard is made beforehand because this may no longer exist afterwards; on false a
// caller must return without touching a member.
bool ExerciseWindow::pauseWithEvents(double seconds)
{
    const Guard guard(*this);
    PauseWithEvents(seconds);
    return guard.alive();
}

bool ExerciseWindow::pauseBlocking(double seconds)
{
    const Guard guard(*this);
    PauseBlocking(seconds);
    return guard.alive();
}

// Plays up to count notes and asks next for each one just before it sounds, so a note may be
// chosen while the sequence is running; an empty result ends it early. Returns false when a pause
// ended with the window gone or another question current. A playback cut short by "Stop noise!"
// still returns true, as its question has not changed.
bool ExerciseWindow::playNotes(
    int count, const NextNote &next, Spacing spacing, PauseKind kind, const NotePlayed &played)
{
    const QPointer<ExerciseWindow> self(this);
    // Only a blocking playback holds input back and can be stopped.
    std::optional<PlaybackInput> input;
    PauseStop stop;
    // A playback can start inside a pause of another one. The outer stop is kept and put back at
    // the end, so stopnoise_Click and closeEvent reach the innermost blocking playback and
    // playbackStop_ does not go on pointing to a local of a finished call.
    PauseStop *const outer = playbackStop_;
    if (kind == PauseKind::Blocking) {
        // The window can be deleted inside a pause (closed, and its deferred
        // deletion run by the pause's own loop) while this filter still sees
        // input: from then on nothing of it is held.
        input.emplace(window(), [self](QObject *receiver, QEvent *event) {
            return self ? self->duringPlayback(receiver, event) : PlaybackInput::Treatment::Now;
        });
        playbackStop_ = &stop;
    }
    Beat beat;
    // The synthesizer keeps its latency while the sequence plays, so that
    // none of its gaps moves. The service outlives the window, which a pause
    // may delete.
    MidiService &service = midi.service();
    service.sequenceStarts();
    const auto ends = qScopeGuard([&service] { service.sequenceEnds(); });
    // A pause must leave current the question that was current once the
    // note before it had sounded (the notes window starts its question as it
    // draws the first note).
    std::optional<Guard> guard(std::in_place, *this);
    bool alive = true;
    for (int i = 0; i < count && !stop.stopped(); ++i) {
        const std::optional<int> note = next(i);
        if (!note)
            break;
        playNote(*note);
        if (played)
            played();
        guard.emplace(*this);
        const bool last = i + 1 == count;
        // For three notes, Together makes no pause, Between makes two, and the remaining spacing
        // makes three, the last one after the final note.
        if (spacing == Spacing::Together || (last && spacing == Spacing::Between))
            continue;
        pauseUntil(timingPause(), stop, beat);
        // Asked right after the pause, before next or a member is used again: the pause may have
        // deleted the window or let another question start.
        alive = guard->sameQuestion();
        if (!alive)
            break;
    }
    if (self) // the window may have been deleted meanwhile
        playbackStop_ = outer;
    return alive;
}

// The vector is taken by value, so the notes live in this call throughout the pauses, even if the
// list they came from changes or goes away with its window.
bool ExerciseWindow::playNotes(std::vector<int> notes, Spacing spacing, PauseKind kind)
{
    const auto next = [&notes](int place) { return std::optional<int>(notes[static_cast<std::size_t>(place)]); };
    return playNotes(static_cast<int>(notes.size()), next, spacing, kind);
}

// Sorts an input event that arrives during a blocking playback. The order of the tests matters:
// pressing the New key while "Stop noise!" has the focus is a question, not input for that button.
// The receiver must be a widget, as it is cast without a check.
PlaybackInput::Treatment ExerciseWindow::duringPlayback(QObject *receiver, QEvent *event) const
{
    using Treatment = PlaybackInput::Treatment;
    const auto type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return Treatment::Drop; // a held key is one press
    if (asksQuestion(receiver, event))
        return Treatment::Question;
    // "Stop noise!" works while there is sound (clicked, or Space while it
    // has the focus, not the window's letters); the frame's title bar (the
    // frame may hold the window in a scroll area) closes the window.
    auto *widget = static_cast<QWidget *>(receiver);
    // Releases are included although only a press can ask a question: the release of a window key
    // over "Stop noise!" is held and does not go to the button at once.
    const bool windowKey = (type == QEvent::KeyPress || type == QEvent::KeyRelease)
        && handlesKey(static_cast<QKeyEvent *>(event)->key(),
                      WindowShortcuts::modifierMask(static_cast<QKeyEvent *>(event)->modifiers()));
    const bool frame = qobject_cast<QMdiSubWindow *>(widget) && widget->isAncestorOf(this);
    if ((widget == stopnoise && !windowKey) || frame)
        return Treatment::Now;
    return Treatment::Hold;
}

bool ExerciseWindow::asksQuestion(QObject *receiver, QEvent *event) const
{
    // For these two buttons the kind of event does not matter; elsewhere only the press of a New
    // or Repeat key meant for this window counts.
    if (receiver == New || receiver == Repeat)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const auto command = WindowShortcuts::command(key->key());
    return (command == WindowShortcuts::Command::New || command == WindowShortcuts::Command::Repeat)
        && handlesKey(key->key(), WindowShortcuts::modifierMask(key->modifiers())) && isMyKeyEvent(receiver);
}

void ExerciseWindow::startNewQuestion()
{
    // From here on each Guard made earlier answers false to sameQuestion, which is how a playback
    // or New_Click learns that its question has been replaced.
    ++state_.serial;
}

void ExerciseWindow::clearVerdictAndAnswer()
{
    showlabel->clear();
    rightwronglabel->clear();
}

void ExerciseWindow::BeginQuestionOpening()
{
    if (!(vocabulary_.keepsVerdictUnderAutoNew && autoNewTicked()))
        clearVerdictAndAnswer();
    // Practice mode has no verdict that would show the answer, so Reveal is available from the
    // start of the question.
    if (Notest->isChecked())
        Reveal->setEnabled(true);
    Repeat->setEnabled(true);
}

// Runs after the playback, so a question is counted only once it has been heard. Practice mode
// counts nothing and leaves answered alone.
void ExerciseWindow::BeginQuestionClosing()
{
    if (!testMode())
        return;
    addToCounter(questlabel, 1);
    answered = false;
    // The answer time runs from the end of the playback: a question finished at 12.0 s and
    // answered at 14.5 s is recorded with 2.5 s.
    state_.playedAt = clock_.seconds();
    Reveal->setEnabled(false);
}

void ExerciseWindow::New_Click()
{
    BeginQuestionOpening();
    // When no question can be drawn, nothing is played or counted, though BeginQuestionOpening has
    // already done its part.
    if (!drawQuestion())
        return;
    // A New run during the playback's pauses asks, plays and counts its own
    // question; this one then ends without counting the question it lost.
    const Guard guard(*this);
    PlayQuestion();
    if (!guard.sameQuestion())
        return;
    BeginQuestionClosing();
}

void ExerciseWindow::Repeat_Click()
{
    PlayQuestion();
}

double ExerciseWindow::revealPointSize() const
{
    return vocabulary_.showlabelPointSize;
}

// Serves both the button and ApplyVerdict, so "Don't show anwers" keeps the answer hidden after a
// verdict too. The size is set at each call because revealPointSize is asked anew.
void ExerciseWindow::Reveal_Click()
{
    if (answersHidden())
        return;
    setPointSize(showlabel, revealPointSize());
    showlabel->setText(revealText());
}

void ExerciseWindow::playCandidate(int)
{
}

// With this default each answer in test mode is wrong, and judgedAnswers below gives nothing to
// record.
bool ExerciseWindow::isRightAnswer(int) const
{
    return false;
}

std::vector<RunStatistics::Answer> ExerciseWindow::judgedAnswers(int) const
{
    return {};
}

QStringList ExerciseWindow::entryNames() const
{
    return {};
}

// In practice mode a click only plays the candidate. In test mode the first click is judged and
// sets answered, so further clicks on the same question change nothing.
void ExerciseWindow::answerClicked(int index)
{
    if (!testMode()) {
        playCandidate(index);
        return;
    }
    if (answered)
        return;
    ApplyVerdict(isRightAnswer(index), 1, judgedAnswers(index));
}

void ExerciseWindow::ApplyVerdict(bool right, int rightIncrement, const std::vector<RunStatistics::Answer> &answers)
{
    // Recorded first, while the time since the playback still measures only the user's thinking
    // and not the Auto NEW pause below.
    recordAnswers(answers);
    if (right) {
        addToCounter(rightanslabel, rightIncrement);
        setTextColour(rightwronglabel, verdictRight);
        rightwronglabel->setText(tr("Right!"));
    } else {
        setTextColour(rightwronglabel, verdictWrong);
        rightwronglabel->setText(tr("Wrong!"));
    }
    if (!vocabulary_.revealsAfterScore)
        Reveal_Click();
    addToCounter(anslabel, 1);
    // Set before UpdatePercentage, which does nothing while a question is open, and before the
    // pause, during which a second click would otherwise be scored again.
    answered = true;
    UpdatePercentage();
    if (vocabulary_.revealsAfterScore)
        Reveal_Click();

    if (!autoNewTicked())
        return;
    // False means the window is gone, and then New_Click must not run.
    if (!pauseWithEvents(sliderautonew->value() / 1000.0))
        return;
    New_Click();
}

void ExerciseWindow::UpdatePercentage()
{
    // The divisor is the number of questions asked, not of answers, so a question passed over with
    // New lowers the result. Zero questions would divide by zero, and an open question would count
    // as a miss before its answer.
    const double questions = counterValue(questlabel);
    if (questions == 0 || !answered)
        return;
    const double right = counterValue(rightanslabel);
    // Rounded down: 2 of 3 shows 66, and 199 of 200 shows 99, so 100 is not reached by rounding.
    setCounter(perclabel, std::floor(right * 100 / questions));
}

void ExerciseWindow::setScorePanelEnabled(bool enabled)
{
    Frame5->setEnabled(enabled);
    // A child disabled on its own stays disabled when its frame is enabled again, so each one is
    // switched in both directions.
    for (QLabel *label : {rightAnswersCaption, Label3, questlabel, anslabel, Label8, rightanslabel, Label6, perclabel})
        label->setEnabled(enabled);
    Reset->setEnabled(enabled);
}

void ExerciseWindow::setAutoNewEnabled(bool enabled)
{
    autonewcheck->setEnabled(enabled);
    sliderautonew->setEnabled(enabled);
    sliderautonewlabel->setEnabled(enabled);
}

void ExerciseWindow::Test_Click()
{
    setScorePanelEnabled(true);
    // Only the button is greyed out: ApplyVerdict calls Reveal_Click directly and can still show
    // the answer after a verdict.
    Reveal->setEnabled(false);
    setAutoNewEnabled(true);
}

void ExerciseWindow::Notest_Click()
{
    setScorePanelEnabled(false);
    Reveal->setEnabled(true);
    rightwronglabel->clear();
    showlabel->clear();
    setAutoNewEnabled(false);
}

void ExerciseWindow::Reset_Click()
{
    for (QLabel *counter : {questlabel, anslabel, rightanslabel, perclabel})
        counter->setText(QStringLiteral("0"));
    showlabel->clear();
    rightwronglabel->clear();
    // Gives up a question that is still open. Otherwise its answer would be scored against zero
    // questions.
    answered = true;
    state_.statistics.clear();
    state_.weights.clear();
    refreshStatistics();
}

void ExerciseWindow::recordAnswers(const std::vector<RunStatistics::Answer> &answers)
{
    // The answers of one verdict all share a single answer time.
    state_.statistics.record(answers, clock_.seconds() - state_.playedAt);
    for (const RunStatistics::Answer &answer : answers)
        state_.weights.record(answer.asked, answer.answered);
    refreshStatistics();
}

void ExerciseWindow::refreshStatistics()
{
    if (statisticsWindow_)
        statisticsWindow_->refreshSoon();
}

void ExerciseWindow::Statistics_Click()
{
    // Created and placed only on first use, so opening it again leaves it where the user has moved
    // it.
    if (!statisticsWindow_) {
        statisticsWindow_ = new StatisticsWindow(state_.statistics, entryNames(), windowTitle(), this);
        placeBeside(statisticsWindow_, window()->frameGeometry());
    }
    statisticsWindow_->refresh();
    statisticsWindow_->show();
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

void ExerciseWindow::stopnoise_Click()
{
    // Exercises send note-ons only; closing and reopening the device is what
    // silences the notes still sounding. A playback under way plays no more.
    if (playbackStop_)
        playbackStop_->stop();
    midi.ToggleMidiOut();
    midi.ToggleMidiOut();
    // The instrument is chosen again once the device has been reopened, before further notes are
    // played.
    midi.SelectInstrument(midi.MidiChannel, midi.InstrumentProgram, 0, 0);
}

void ExerciseWindow::connectSelected(QRadioButton *option, std::function<void()> handler)
{
    // toggled is emitted for the option switched off as well as for the one switched on; only the
    // latter runs its handler. Clicking the option already selected emits nothing.
    connect(option, &QRadioButton::toggled, this, [handler = std::move(handler)](bool selected) {
        if (selected)
            handler();
    });
}

bool ExerciseWindow::handlesKey(int keyCode, int Shift) const
{
    // Alt combinations are left to the access keys, such as Alt+N for the New button. Other
    // modifiers make no difference here.
    return !(Shift & WindowShortcuts::altMask) && WindowShortcuts::command(keyCode) != WindowShortcuts::Command::None;
}

void ExerciseWindow::Form_KeyDown(int KeyCode, int)
{
    // A key is a click on its button, and like a click does nothing while
    // the button is greyed out: V must not show the answer of an open Test
    // question, nor S reset a score in practice mode.
    if (QPushButton *button = shortcutButton(WindowShortcuts::command(KeyCode)))
        button->click();
}

QPushButton *ExerciseWindow::shortcutButton(WindowShortcuts::Command command) const
{
    switch (command) {
    case WindowShortcuts::Command::New: return New;
    case WindowShortcuts::Command::Repeat: return Repeat;
    case WindowShortcuts::Command::Reveal: return Reveal;
    case WindowShortcuts::Command::Reset: return Reset;
    case WindowShortcuts::Command::Statistics: return Statistics;
    // handlesKey accepts Key as well, but it belongs to no button here, so Form_KeyDown does
    // nothing with it.
    case WindowShortcuts::Command::None:
    case WindowShortcuts::Command::Key: return nullptr;
    }
    return nullptr;
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A refused close leaves the window in use, so neither the flag nor a running playback is
    // touched.
    if (!event->isAccepted())
        return;
    // The object may live on until its deferred deletion. The flag turns guards, played notes and
    // window keys away at once, and the stop below ends a playback that is still pausing.
    closed_ = true;
    if (playbackStop_)
        playbackStop_->stop();
}

bool ExerciseWindow::isMyKeyEvent(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || closed_)
        return false;
    // isAncestorOf is false across top-level windows, so keys typed in a separate window owned by
    // this one are left alone.
    if (widget == this || isAncestorOf(widget))
        return true;
    // The frame that holds the window in the main window's client area.
    return qobject_cast<QMdiSubWindow *>(widget) && widget->isAncestorOf(this);
}

bool ExerciseWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Lets the many other events pass quickly and makes the cast below valid, as both kinds arrive
    // as a QKeyEvent.
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int mask = WindowShortcuts::modifierMask(key->modifiers());
    if (!handlesKey(key->key(), mask) || !isMyKeyEvent(watched))
        return false;
    // Claiming the override keeps the access keys (Alt+N) and any other
    // shortcut from taking the key: it comes to this window as a key press,
    // once.
    event->accept();
    // One keystroke can come here as an override and then as a press. Both are consumed, but
    // acting on both would run the command twice.
    if (type == QEvent::KeyPress)
        Form_KeyDown(key->key(), mask);
    return true;
}

void ExerciseWindow::noanswers_Click()
{
    showlabel->clear();
    rightwronglabel->clear();
}

// Replaces the whole grouper, so notes of a group still being collected are dropped.
void ExerciseWindow::setPlayedRule(NoteGrouper::Rule rule) { grouper_ = NoteGrouper(rule); }

// By default no group of notes is an answer: answerPlayed then only reports what was played.
std::optional<ExerciseWindow::PlayedAnswer> ExerciseWindow::recognisePlayed(const std::vector<int> &) const
{
    return std::nullopt;
}

void ExerciseWindow::pressAnswer(int) {}

void ExerciseWindow::keyPlayed(ShortMessage message, qint64 arrivalNs)
{
    if (closed_)
        return;
    // Grouping goes by the time a note arrived, not by when this slot runs, so a busy event loop
    // does not split notes struck together. Messages other than note-on and note-off are ignored.
    const auto arrival = std::chrono::duration_cast<NoteGrouper::Time>(std::chrono::nanoseconds(arrivalNs));
    if (message.isNoteOn())
        groupClosed(grouper_.noteOn(message.note(), arrival));
    else if (message.isNoteOff())
        groupClosed(grouper_.noteOff(message.note(), arrival));
}

void ExerciseWindow::closePlayedGroup() { groupClosed(grouper_.expire(monotonicNow())); }

void ExerciseWindow::groupClosed(std::optional<NoteGrouper::Group> group)
{
    // Done even when no group was closed, because each note may have set, moved or removed the
    // deadline.
    armPlayedTimer();
    if (!group || group->empty())
        return;
    heldBack_.push_back(std::move(*group));
    answerHeldBack();
}

void ExerciseWindow::armPlayedTimer()
{
    const std::optional<NoteGrouper::Time> deadline = grouper_.deadline();
    if (!deadline) {
        playedTimer_->stop();
        return;
    }
    // Rounded up so that the timer does not fire before the deadline: 3.2 ms left starts a timer
    // of 4 ms. A deadline already past gives a negative number, which becomes 0 and fires on the
    // next turn of the event loop.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - monotonicNow());
    playedTimer_->start(std::max<int>(0, static_cast<int>(left.count())));
}

void ExerciseWindow::answerHeldBack()
{
    // During a blocking pause the groups stay in the list, in the order played, and the timer
    // looks again every heldBackPollMs until input is let through.
    if (InputHeldBack()) {
        heldBackTimer_->start();
        return;
    }
    heldBackTimer_->stop();
    // An answer may wait (a verdict with Auto NEW): each group is taken off
    // the list before it is answered.
    const Guard guard(*this);
    // The conditions are tested anew for each group: an answer may close the window, start a
    // playback that holds input back, or wait while a nested call empties the list. alive() comes
    // first, since the others read members.
    while (guard.alive() && !heldBack_.empty() && !InputHeldBack()) {
        const NoteGrouper::Group notes = std::move(heldBack_.front());
        heldBack_.pop_front();
        answerPlayed(notes);
    }
    // Groups left here met a new hold on input; the timer brings them back.
    if (guard.alive() && !heldBack_.empty())
        heldBackTimer_->start();
}

void ExerciseWindow::answerPlayed(const NoteGrouper::Group &notes)
{
    const std::optional<PlayedAnswer> answer = recognisePlayed(notes);
    QString text = tr("You played %1").arg(noteNames(notes));
    if (!answer)
        text += tr(": not one of the answers");
    else if (!answer->name.isEmpty())
        text += QStringLiteral(": ") + answer->name;
    // Written before pressAnswer, which may wait for the Auto NEW pause or outlive the window;
    // nothing of the window is used after that call. In practice mode the text is the only result.
    playedlabel->setText(text);
    if (answer && testMode())
        pressAnswer(answer->index);
}
