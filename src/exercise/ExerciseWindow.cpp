/*
 * Puts a user interface around an ExerciseSession: it builds the frames of controls, passes the
 * user's choices to the session and redraws from the session's state whenever changed() arrives.
 * Answers from buttons, a MIDI keyboard and a microphone all end in the session's answer(), which
 * calls back into the window to judge, recognise or play them. Many of those callbacks are plain
 * defaults here for an exercise to replace. The controls must exist before followSession() copies
 * their values, and InitWindow() then sets the starting state. An application-wide event filter
 * turns letter keys into button clicks, while duringPlayback() sorts the input made during a
 * blocking playback.
 */
#include "exercise/ExerciseWindow.h"

#include "exercise/ExerciseHost.h"
#include "exercise/ExerciseState.h"
#include "exercise/ExerciseVocabulary.h"
#include "exercise/PitchView.h"
#include "exercise/PlayedNoteSource.h"
#include "exercise/ReadableColours.h"
#include "exercise/StatisticsPlacement.h"
#include "exercise/StatisticsWindow.h"
#include "exercise/WindowShortcuts.h"
#include "midi/Microphone.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"
#include "ui/NamedComboBox.h"
#include "ui/TabOrder.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

#include <optional>

namespace {

// The hues; how light or dark they are drawn follows the window's palette.
const QColor verdictRight(0, 255, 0);
const QColor verdictWrong(255, 0, 0);
// The answer box's fill in a light window.
const QColor answerBackground(255, 255, 192);
// The verdict stands in a frame, which styles draw a shade off the window's
// colour (Fusion's group boxes a few levels darker): aiming above the
// minimum keeps it readable there.
constexpr double framedRatio = 1.1 * ReadableColours::minimumRatio;

// Hands back the widget it was given, with its own type, so that a control can be created, named
// and stored in its member in one expression.
template <typename Widget> Widget *named(Widget *widget, const char *objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// Works on a copy of the widget's own font, so family and weight stay as they were and only the
// size and the fallback hint change.
void setPointSize(QWidget *widget, double points)
{
    QFont font = widget->font();
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    widget->setFont(font);
}

// The statistics window beside the main window, as StatisticsPlacement
// finds room for it on screen. Its frame is not known before it is shown; it
// is taken to be as wide as the main window's.
void placeBeside(QWidget *statistics, const QWidget *main, const QScreen *screen)
{
    // What the frame adds to the client area. With a main window of 800x600 whose frame measures
    // 816x639 this is 16x39, so statistics of 400x300 ask for a place of 416x339. resize() takes
    // the size without the frame, hence the subtraction below; move() places the frame's corner,
    // so the position needs none.
    const QSize frame = main->frameGeometry().size() - main->size();
    const QSize minimum = statistics->minimumSizeHint();
    const QRect place = StatisticsPlacement::place(screen->availableGeometry(), main->frameGeometry(),
        statistics->size().expandedTo(minimum) + frame, minimum + frame);
    statistics->resize(place.size() - frame);
    statistics->move(place.topLeft());
}

// Changes one role and leaves the others, so the answer box can be given its fill and its text
// colour in two calls.
void setColour(QLabel *label, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(role, colour);
    label->setPalette(palette);
}

// The slider-label rule: the label always shows the slider's value.
void followSlider(QSlider *slider, QLabel *label)
{
    // The label is the connection's context object, so the connection ends with whichever of the
    // two goes first. valueChanged comes only on a change: the text for the value the slider
    // already has must be written separately.
    QObject::connect(
        slider, &QSlider::valueChanged, label, [label](int value) { label->setText(QString::number(value)); });
}

// The value is left at the slider's default within the range; callers set it afterwards, since
// QSlider clamps a value to the range in force at that moment.
QSlider *makeSlider(QWidget *parent, int minimum, int maximum, int smallStep, int largeStep, int ticks)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setSingleStep(smallStep);
    slider->setPageStep(largeStep);
    slider->setTickInterval(ticks);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

} // namespace

// The order of the steps matters. The build functions create the controls that followSession()
// connects and reads and that showColours() paints. The event filter goes in after them, because
// from then on a key may be turned into a click on one of the buttons.
ExerciseWindow::ExerciseWindow(
    const ExerciseVocabulary &vocabulary, ExerciseState &state, const ExerciseContext &context, QWidget *parent)
    : QWidget(parent), midi(context.midi), random(context.random), vocabulary_(vocabulary), host_(context.host),
      session_(*this, state, context.midi, context.host, context.clock,
          {.keepsVerdictUnderAutoNew = vocabulary.keepsVerdictUnderAutoNew,
              .revealsAfterScore = vocabulary.revealsAfterScore,
              .answerPointSize = vocabulary.showlabelPointSize}),
      played_(new PlayedNoteSource(session_, this)),
      sung_(new PlayedNoteSource(session_, this, PlayedNoteSource::Device::Voice)), microphone_(context.microphone)
{
    setObjectName(QString::fromLatin1(vocabulary_.windowName));
    setWindowTitle(QCoreApplication::translate("ExerciseVocabulary", vocabulary_.windowTitle));
    buildControlsFrame();
    buildTestFrame();
    buildTestOptionsFrame();
    buildTimingFrame();
    if (vocabulary_.hasContext)
        buildContextFrame();
    followSession();
    showColours();
    // Installed on the application because a key press goes to the widget with the focus, which
    // may be a child or the frame around this window. The filter therefore sees the keys of other
    // windows too, and isMyKeyEvent() has to sort them out.
    qApp->installEventFilter(this);
    if (context.input)
        connect(context.input, &MidiInput::played, played_, &PlayedNoteSource::take);
    // Without a microphone sung_ simply receives nothing. Keyboard and voice have a source each,
    // so notes from one are not grouped with notes from the other.
    if (microphone_)
        connect(microphone_, &Microphone::sung, sung_, &PlayedNoteSource::take);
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
    pitchview = new PitchView(microphone_, controlsFrame);

    // There is nothing to repeat or reveal until a question has been played; from then on
    // showSession() sets both buttons from the session.
    Repeat->setEnabled(false);
    Reveal->setEnabled(false);
    autonewcheck->setChecked(true);
    sliderautonew->setValue(1250);
    // Written by hand because the slider got its value before followSlider() connected the label.
    sliderautonewlabel->setText(QStringLiteral("1250"));
    followSlider(sliderautonew, sliderautonewlabel);

    setPointSize(rightwronglabel, 12);
    setPointSize(showlabel, vocabulary_.showlabelPointSize);
    showlabel->setAutoFillBackground(true);
    showlabel->setAlignment(Qt::AlignCenter);
    showlabel->setWordWrap(true);
    // Room for two lines even while the answer is empty, so a wrapped answer does not push the
    // controls below it. It is measured from the label's font and so has to come after
    // setPointSize().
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
    layout->addWidget(pitchview, 5, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(New, &QPushButton::clicked, this, &ExerciseWindow::New_Click);
    connect(Repeat, &QPushButton::clicked, this, &ExerciseWindow::Repeat_Click);
    connect(Reveal, &QPushButton::clicked, this, &ExerciseWindow::Reveal_Click);
    connect(stopnoise, &QPushButton::clicked, this, &ExerciseWindow::stopnoise_Click);
    connect(Statistics, &QPushButton::clicked, this, &ExerciseWindow::Statistics_Click);
    // clicked comes from the user alone, while toggled also reports a setChecked() by the program.
    // Only a real click clears the verdict and answer; the choice itself reaches the session
    // through toggled in followSession().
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
    // The percentage, its sign and Reset each span the three rows of counts, which centres them
    // beside the whole block.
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
    // Chosen before the handlers are attached, so building the frame runs neither of them. The
    // session starts in Test mode by itself, and the two agree without a call.
    Test->setChecked(true);

    auto *layout = new QVBoxLayout(testOptionsFrame);
    layout->addWidget(Test);
    layout->addWidget(Notest);
    layout->addWidget(favourmistakes);

    whenSelected(Test, &ExerciseWindow::Test_Click);
    whenSelected(Notest, &ExerciseWindow::Notest_Click);
}

// The slider's value is not set here: the label shows the vocabulary's fixed text until
// InitWindow() gives the slider its start and writes the label again.
void ExerciseWindow::buildTimingFrame()
{
    const ExerciseVocabulary &v = vocabulary_;
    const QString timingCaption = QCoreApplication::translate("ExerciseVocabulary", v.timingCaption);
    timingFrame = named(new QGroupBox(timingCaption, this), v.timingFrame);
    timingSlider = named(makeSlider(timingFrame, v.timingMinimum, v.timingMaximum, v.timingSmallStep, v.timingLargeStep,
                             v.timingTickInterval),
        v.timingSlider);
    timingLabel = named(new QLabel(QString::fromLatin1(v.timingLabelText), timingFrame), v.timingLabel);
    timingSlider->setAccessibleName(timingCaption);
    timingFrame->setEnabled(v.timingFrameEnabled);
    // The label keeps an enabled flag of its own. Inside a disabled frame it is greyed either way,
    // so the flag tells only once the exercise has enabled the frame.
    timingLabel->setEnabled(v.timingLabelEnabled);
    followSlider(timingSlider, timingLabel);

    timingLayout_ = new QVBoxLayout(timingFrame);
    auto *row = new QHBoxLayout;
    row->addWidget(timingSlider, 1);
    row->addWidget(timingLabel);
    timingLayout_->addLayout(row);
}

void ExerciseWindow::buildContextFrame()
{
    contextFrame = named(new QGroupBox(tr("Context"), this), "contextFrame");
    contextnone = named(new QRadioButton(tr("None"), contextFrame), "contextnone");
    contextcadence = named(new QRadioButton(tr("Cadence"), contextFrame), "contextcadence");
    contextdrone = named(new QRadioButton(tr("Drone"), contextFrame), "contextdrone");
    contextwhen = named(new NamedComboBox(contextFrame), "contextwhen");
    // In the order of KeyContext::When.
    contextwhen->addItems({tr("Every question"), tr("When the key changes"), tr("On Repeat only")});
    contextwhenlabel = named(new QLabel(tr("When"), contextFrame), "contextwhenlabel");
    contextwhenlabel->setBuddy(contextwhen);
    contextbeatcaption = named(new QLabel(tr("Beat [ms]"), contextFrame), "contextbeatcaption");
    contextbeat = named(
        makeSlider(contextFrame, KeyContext::fastestBeatMs, KeyContext::slowestBeatMs, 10, 50, 100), "contextbeat");
    contextbeat->setAccessibleName(tr("Context beat [ms]"));
    contextbeatlabel = named(new QLabel(contextFrame), "contextbeatlabel");
    followSlider(contextbeat, contextbeatlabel);
    // The window's presets have a "None" too: a screen reader tells them apart.
    contextnone->setAccessibleName(tr("No context"));
    // Checked before the connections below, so contextChosen() does not run while the window is
    // still being built; InitWindow() calls it explicitly.
    contextnone->setChecked(true);

    auto *layout = new QGridLayout(contextFrame);
    layout->addWidget(contextnone, 0, 0);
    layout->addWidget(contextcadence, 0, 1);
    layout->addWidget(contextdrone, 0, 2);
    layout->addWidget(contextwhenlabel, 1, 0);
    layout->addWidget(contextwhen, 1, 1, 1, 2);
    layout->addWidget(contextbeatcaption, 2, 0);
    auto *beat = new QHBoxLayout;
    beat->addWidget(contextbeat, 1);
    beat->addWidget(contextbeatlabel);
    layout->addLayout(beat, 2, 1, 1, 2);

    for (QRadioButton *option : {contextnone, contextcadence, contextdrone})
        whenSelected(option, &ExerciseWindow::contextChosen);
    connect(contextwhen, &QComboBox::currentIndexChanged, this, &ExerciseWindow::contextChosen);
    // The beat goes straight to the session, not through contextChosen(): setContext() forgets the
    // key last heard and ends a drone, which moving the tempo slider must not do.
    connect(contextbeat, &QSlider::valueChanged, &session_, &ExerciseSession::setContextBeat);
}

// Reads all the context controls afresh instead of relying on which one changed, so the kind, the
// moment and the direct call from InitWindow() can share it.
void ExerciseWindow::contextChosen()
{
    using Kind = KeyContext::Kind;
    const Kind kind = contextcadence->isChecked() ? Kind::Cadence
        : contextdrone->isChecked()               ? Kind::Drone
                                                  : Kind::None;
    // With nothing to play there is nothing to time.
    for (QWidget *timing : std::initializer_list<QWidget *> {
             contextwhen, contextwhenlabel, contextbeat, contextbeatcaption, contextbeatlabel})
        timing->setEnabled(kind != Kind::None);
    // A combo box without a current item reports -1, which max() turns into 0, the first entry.
    // Other indexes are cast as they are, so the entries must stay in the enumeration's order.
    session_.setContext(kind, static_cast<KeyContext::When>(std::max(0, contextwhen->currentIndex())));
    // Sent along although the slider has its own connection: a slider that already stands at its
    // value sends no signal, and the session would not hear of it.
    session_.setContextBeat(contextbeat->value());
}

// Runs on every changed(), but acts only when the context starts or ends. The comparison with
// answersGreyed_ keeps other changes from enabling answer controls again or moving the focus.
void ExerciseWindow::showContextSounding()
{
    const bool greyed = session_.contextSounding();
    if (greyed == answersGreyed_)
        return;
    // Remembered before the answers are switched, and the focus is noted before they are disabled,
    // because Qt moves the focus away from a widget that becomes disabled. Afterwards it would be
    // too late to know where it was.
    answersGreyed_ = greyed;
    if (greyed)
        focusBeforeContext_ = focusWidget();
    enableAnswers(!greyed);
    // The focus goes back only to a widget that is enabled again and does not have it already. A
    // control that stays disabled after the context is left alone.
    if (!greyed && focusBeforeContext_ && focusBeforeContext_->isEnabled() && focusWidget() != focusBeforeContext_)
        focusBeforeContext_->setFocus(Qt::OtherFocusReason);
}

// Puts the exercise's own column on the left and the common frames on the right, with the score
// frames either under those or across the bottom. Widgets within one row share its width equally.
void ExerciseWindow::arrangeBeside(QWidget *column, const std::vector<Row> &rows, ScoreFrames score)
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
    // contextFrame is built only for a vocabulary with hasContext, so it has to be tested before
    // use, here and in InitWindow().
    if (contextFrame)
        right->addWidget(contextFrame);
    if (score == ScoreFrames::OnTheRight) {
        right->addWidget(testOptionsFrame);
        right->addWidget(Frame5);
    }
    // Takes up the spare height, so the frames on the right keep their natural size at the top.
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
    // Comes last, since the tab order is taken from the layouts and they must be complete.
    TabOrder::followLayouts(this);
}

// Decides what happens to one input event while a blocking playback runs. The order of the tests
// is part of the rule: repeats of a held key go first, then New and Repeat are recognised even
// while a context sounds, and only what is left can be dropped as an early answer, let through or
// held.
PlaybackInput::Treatment ExerciseWindow::duringPlayback(QObject *receiver, QEvent *event) const
{
    using Treatment = PlaybackInput::Treatment;
    const auto type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if (key && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return Treatment::Drop; // a held key is one press
    if (asksQuestion(receiver, event))
        return Treatment::Question;
    // The cast is unchecked, so the receiver has to be a widget.
    auto *widget = static_cast<QWidget *>(receiver);
    const int code = key ? static_cast<QKeyEvent *>(event)->key() : 0;
    // A key this window would act on. It counts as an answer key only if it is no command at all,
    // which requires a handlesKey() that accepts more than the one here; N or S is a window key
    // but not an answer.
    const bool windowKey
        = key && handlesKey(code, WindowShortcuts::modifierMask(static_cast<QKeyEvent *>(event)->modifiers()));
    // An answer given while the context plays would be taken for one to the
    // question: the answer controls are greyed, and the keys that answer
    // (the notes window's letters) go unheard.
    const bool answerKey = windowKey && WindowShortcuts::command(code) == WindowShortcuts::Command::None;
    if (session_.contextSounding() && (!widget->isEnabled() || answerKey))
        return Treatment::Drop;
    // "Stop noise!" works while there is sound (clicked, or Space while it
    // has the focus, not the window's letters); the frame's title bar (the
    // frame may hold the window in a scroll area) closes the window.
    const bool frame = qobject_cast<QMdiSubWindow *>(widget) && widget->isAncestorOf(this);
    // Even with the focus on "Stop noise!", a letter such as S belongs to the window and is held;
    // a click or Space on the button goes through at once.
    if ((widget == stopnoise && !windowKey) || frame)
        return Treatment::Now;
    // Everything else waits for the end of the playback, answers to the question being played
    // included.
    return Treatment::Hold;
}

bool ExerciseWindow::asksQuestion(QObject *receiver, QEvent *event) const
{
    // Whatever event reaches these two buttons counts, so the press and the release of one click
    // get the same treatment.
    if (receiver == New || receiver == Repeat)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const auto command = WindowShortcuts::command(key->key());
    // The key must pass the same two tests as in eventFilter(), so that N with Alt, or N typed in
    // another window, is not taken for a New.
    return (command == WindowShortcuts::Command::New || command == WindowShortcuts::Command::Repeat)
        && handlesKey(key->key(), WindowShortcuts::modifierMask(key->modifiers())) && isMyKeyEvent(receiver);
}

void ExerciseWindow::followSession()
{
    // One signal covers everything shown, so showSession() redraws it all and does not ask what
    // changed.
    connect(&session_, &ExerciseSession::changed, this, &ExerciseWindow::showSession);
    connect(&session_, &ExerciseSession::statisticsChanged, this, [this] {
        if (statisticsWindow_)
            statisticsWindow_->refreshSoon();
    });
    connect(autonewcheck, &QCheckBox::toggled, &session_, &ExerciseSession::setAutoNew);
    connect(noanswers, &QCheckBox::toggled, &session_, &ExerciseSession::setAnswersHidden);
    connect(favourmistakes, &QCheckBox::toggled, &session_, &ExerciseSession::setFavourMistakes);
    connect(sliderautonew, &QSlider::valueChanged, &session_, &ExerciseSession::setAutoNewPause);
    connect(timingSlider, &QSlider::valueChanged, &session_, &ExerciseSession::setTimingPause);
    // A connection reports later changes only. The values the controls got while being built, such
    // as the ticked Auto NEW and its 1250 ms, have to be copied once by hand.
    session_.setAutoNew(autonewcheck->isChecked());
    session_.setAnswersHidden(noanswers->isChecked());
    session_.setFavourMistakes(favourmistakes->isChecked());
    session_.setAutoNewPause(sliderautonew->value());
    session_.setTimingPause(timingSlider->value());

    // Input made during a blocking playback waits for its end; the window
    // can be deleted inside a pause (closed, and its deferred deletion run
    // by the pause's own loop) while the filter still sees input: from then
    // on nothing of it is held.
    session_.setInputHolder([this]() -> std::unique_ptr<QObject> {
        // The filter made below can outlive the window, so it holds a guarded pointer, which turns
        // null on deletion, instead of this.
        const QPointer<ExerciseWindow> self(this);
        return std::make_unique<PlaybackInput>(window(), [self](QObject *receiver, QEvent *event) {
            return self ? self->duringPlayback(receiver, event) : PlaybackInput::Treatment::Now;
        });
    });
}

// Rebuilds the whole display from the session and keeps no copy of its own, apart from
// answersGreyed_. It can therefore run at any time and as often as changed() comes.
void ExerciseWindow::showSession()
{
    const Score &score = session_.score();
    questlabel->setText(QString::number(score.questions));
    anslabel->setText(QString::number(score.answers));
    rightanslabel->setText(QString::number(score.right));
    // The share is for reading, in the user's format.
    perclabel->setText(QLocale().toString(score.percentage));

    switch (session_.verdict()) {
    case ExerciseSession::Shown::Nothing: rightwronglabel->clear(); break;
    case ExerciseSession::Shown::Right: rightwronglabel->setText(tr("Right!")); break;
    case ExerciseSession::Shown::Wrong: rightwronglabel->setText(tr("Wrong!")); break;
    }
    showColours();
    // Compared first, so the font is set only when the size really differs and not on every change
    // of the score.
    if (showlabel->font().pointSizeF() != session_.shownAnswerPointSize())
        setPointSize(showlabel, session_.shownAnswerPointSize());
    // Cleared, the label repaints even where it was empty already, as a new
    // question's opening always had it.
    if (session_.shownAnswer().isEmpty())
        showlabel->clear();
    else
        showlabel->setText(session_.shownAnswer());
    playedlabel->setText(session_.playedText());
    showContextSounding();

    Repeat->setEnabled(session_.canRepeat());
    Reveal->setEnabled(session_.canReveal());
    // Score, Reset and Auto NEW belong to Test mode. Since Form_KeyDown() clicks buttons,
    // disabling Reset here also silences its key.
    const bool test = session_.testMode();
    Frame5->setEnabled(test);
    for (QLabel *label : {rightAnswersCaption, Label3, questlabel, anslabel, Label8, rightanslabel, Label6, perclabel})
        label->setEnabled(test);
    Reset->setEnabled(test);
    autonewcheck->setEnabled(test);
    sliderautonew->setEnabled(test);
    sliderautonewlabel->setEnabled(test);
}

void ExerciseWindow::showColours()
{
    // Taken from the window's palette and not from a label's, since the labels' palettes are what
    // this function changes.
    const QColor window = palette().color(backgroundRole());
    // A cleared verdict keeps its colour, which nothing shows.
    switch (session_.verdict()) {
    case ExerciseSession::Shown::Nothing: break;
    case ExerciseSession::Shown::Right:
        setColour(rightwronglabel, QPalette::WindowText, ReadableColours::shadeOf(verdictRight, window, framedRatio));
        break;
    case ExerciseSession::Shown::Wrong:
        setColour(rightwronglabel, QPalette::WindowText, ReadableColours::shadeOf(verdictWrong, window, framedRatio));
        break;
    }
    // The answer's text is matched to the box it stands on, not to the window, so the fill must be
    // worked out first.
    const QColor box = ReadableColours::boxFill(answerBackground, window);
    setColour(showlabel, QPalette::Window, box);
    setColour(showlabel, QPalette::WindowText, ReadableColours::shadeOf(palette().color(QPalette::Highlight), box));
}

// The shades depend on the window's colours and are worked out again when those change.
// showColours() sets palettes on the labels, which receive their own change events, so it does not
// call itself through here.
void ExerciseWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        showColours();
}

// The window gets its place before its starting values are set.
void ExerciseWindow::Form_Load()
{
    host_.placeExercise(vocabulary_, this);
    InitWindow();
}

// Brings the controls to their starting values. setValue() is silent when the value is unchanged,
// as with the 1250 from buildControlsFrame(), so the labels are written as well.
void ExerciseWindow::InitWindow()
{
    sliderautonew->setValue(1250);
    timingSlider->setValue(vocabulary_.timingStart);
    sliderautonewlabel->setText(QString::number(sliderautonew->value()));
    // Read back from the slider because setValue() clamps: a timingStart of 2500 with a maximum of
    // 2000 gives a label of 2000.
    timingLabel->setText(QString::number(timingSlider->value()));
    if (contextFrame) {
        contextnone->setChecked(true);
        contextwhen->setCurrentIndex(0);
        contextbeat->setValue(KeyContext::startBeatMs);
        contextbeatlabel->setText(QString::number(contextbeat->value()));
        // The three settings above reach the session only where they change something; this call
        // makes sure it has them all.
        contextChosen();
    }
    setStartingState();
    // The state outlives the window and may still hold a question from before a close. It must not
    // be judged in a window that has not played it.
    session_.closeQuestion();
}

// The call may wait and the window may be gone when it returns, so nothing follows it. The same
// holds for Repeat_Click() and answerClicked().
void ExerciseWindow::New_Click() { session_.askQuestion(); }

void ExerciseWindow::Repeat_Click() { session_.repeat(); }

double ExerciseWindow::revealPointSize() const { return vocabulary_.showlabelPointSize; }

void ExerciseWindow::Reveal_Click() { session_.reveal(); }

// By default an answer pressed in practice mode makes no sound.
void ExerciseWindow::playCandidate(int) {}

// Treats each press as a complete answer worth one point. An exercise whose answer takes several
// keys needs its own judge() that returns none until the last of them.
std::optional<ExerciseSession::Verdict> ExerciseWindow::judge(int index)
{
    return ExerciseSession::Verdict {isRightAnswer(index), 1, judgedAnswers(index)};
}

// With this default every press judged is wrong, so an exercise that keeps the common judge() has
// to supply its own test.
bool ExerciseWindow::isRightAnswer(int) const { return false; }

// An empty list adds nothing to the statistics, while the verdict still counts in the score.
std::vector<RunStatistics::Answer> ExerciseWindow::judgedAnswers(int) const { return {}; }

QStringList ExerciseWindow::entryNames() const { return {}; }

std::vector<int> ExerciseWindow::askableEntries() const { return {}; }

// Needed only once the statistics have been opened: a window created later asks for the entries
// itself.
void ExerciseWindow::askableEntriesChanged()
{
    if (statisticsWindow_)
        statisticsWindow_->refreshSoon();
}

void ExerciseWindow::answerClicked(int index) { session_.answer(ExerciseSession::Press {index}); }

void ExerciseWindow::Test_Click() { session_.setTestMode(true); }

void ExerciseWindow::Notest_Click() { session_.setTestMode(false); }

void ExerciseWindow::Reset_Click() { session_.reset(); }

// The window is created and placed on the first click and used again afterwards, so a position or
// size the user has given it is kept. It is refreshed before it is shown, so no old figures
// appear.
void ExerciseWindow::Statistics_Click()
{
    if (!statisticsWindow_) {
        statisticsWindow_ = new StatisticsWindow(
            session_.statistics(), entryNames(), [this] { return askableEntries(); }, windowTitle(), this);
        placeBeside(statisticsWindow_, window(), screen());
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
    session_.stopPlayback();
    // The first call closes the output and the second opens it again, so they have to stay a pair.
    midi.ToggleMidiOut();
    midi.ToggleMidiOut();
    // Selected again after the reopening, so that the next note does not depend on the instrument
    // a freshly opened device starts with.
    midi.SelectInstrument(midi.MidiChannel, midi.InstrumentProgram, 0, 0);
}

// A change of choice toggles two radio buttons, one off and one on; the handler runs only for the
// one switched on. toggled also follows a setChecked() by the program, so a handler must not
// assume a click.
void ExerciseWindow::connectSelected(QRadioButton *option, std::function<void()> handler)
{
    connect(option, &QRadioButton::toggled, this, [handler = std::move(handler)](bool selected) {
        if (selected)
            handler();
    });
}

// Shift is a mask of modifiers, of which only Alt is tested: Alt+N stays free for the button's
// access key, while N with or without Shift is the window's.
bool ExerciseWindow::handlesKey(int keyCode, int Shift) const
{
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

// Lists every command without a default, so a compiler can point out one added later. Key has no
// button, and Form_KeyDown() does nothing for it.
QPushButton *ExerciseWindow::shortcutButton(WindowShortcuts::Command command) const
{
    switch (command) {
    case WindowShortcuts::Command::New: return New;
    case WindowShortcuts::Command::Repeat: return Repeat;
    case WindowShortcuts::Command::Reveal: return Reveal;
    case WindowShortcuts::Command::Reset: return Reset;
    case WindowShortcuts::Command::Statistics: return Statistics;
    case WindowShortcuts::Command::None:
    case WindowShortcuts::Command::Key: return nullptr;
    }
    return nullptr;
}

// The base class decides first. A refused close leaves the session running; an accepted one ends
// it at once, so a wait still under way finds it gone even before the window is deleted.
void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        session_.close();
}

bool ExerciseWindow::isMyKeyEvent(QObject *watched) const
{
    // An application-wide filter also sees objects that are not widgets, such as the native
    // window, for which the cast gives null.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || session_.isClosed())
        return false;
    // isAncestorOf() stops at window boundaries, so typing in a separate window that has this one
    // as its parent, such as the statistics, is not taken as a command.
    if (widget == this || isAncestorOf(widget))
        return true;
    // The frame that holds the window in the main window's client area.
    return qobject_cast<QMdiSubWindow *>(widget) && widget->isAncestorOf(this);
}

// Qt first offers a key as a ShortcutOverride and then sends it as a KeyPress. Both are claimed
// under the same conditions, but only the second one acts.
bool ExerciseWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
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
    // The click may ask a question and wait, and the window may be deleted meanwhile. Only a
    // constant is returned afterwards and no member is touched.
    if (type == QEvent::KeyPress)
        Form_KeyDown(key->key(), mask);
    return true;
}

// Clears for a tick and for an untick alike; whether answers are hidden is not decided here.
void ExerciseWindow::noanswers_Click() { session_.clearVerdictAndAnswer(); }

// Both sources get the same rule, so sung and played notes are grouped into answers alike.
void ExerciseWindow::setPlayedRule(NoteGrouper::Rule rule)
{
    played_->setRule(rule);
    sung_->setRule(rule);
}

std::optional<ExerciseSession::Recognised> ExerciseWindow::recognise(const ExerciseSession::Played &played) const
{
    // Octaves are ignored for a voice only, and only if the microphone is set so. Notes from a
    // keyboard are compared exactly as played.
    const bool anyOctave
        = played.device == ExerciseSession::Device::Voice && microphone_ && microphone_->ignoreOctave();
    return recognisePlayed(anyOctave ? SungOctaves::fold(played.notes, sungOctaves()) : played.notes);
}

// Without an override, played notes stand for no answer, so they press nothing.
std::optional<ExerciseWindow::PlayedAnswer> ExerciseWindow::recognisePlayed(const std::vector<int> &) const
{
    return std::nullopt;
}

// Goes with the default recognisePlayed(): an exercise that recognises notes has to supply this
// too, or the recognised answer has no effect.
void ExerciseWindow::pressAnswer(int) {}
