#include "exercises/notes/formmelody.h"

#include "exercises/notes/NoteNames.h"
#include "exercises/notes/NotePreset.h"
#include "exercises/notes/NoteShortcuts.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/PianoKey.h"
#include "exercises/notes/PianoKeyboard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

constexpr int maxGroupNotes = 10;
// The key that sounds C in practice mode; the keyboard plays octave 5.
constexpr int practiceC = 60;

// The preset buttons may be narrower than the style's smallest push button,
// so that the two columns of boxes leave room for the common frames.
void letNarrow(QPushButton *button)
{
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
}

template <std::size_t count>
std::array<bool, count> ticks(const std::array<QCheckBox *, count> &boxes)
{
    std::array<bool, count> ticked{};
    for (std::size_t i = 0; i < count; ++i)
        ticked[i] = boxes[i]->isChecked();
    return ticked;
}

} // namespace

formmelody::formmelody(NotesState &state, const ExerciseContext &context, QWidget *parent)
    : ExerciseWindow(exercise, state, context, parent), state_(state)
{
    buildNotesFrame();
    buildOctavesFrame();
    buildDelayRow();
    keyboard = new PianoKeyboard(this);
    for (int i = 0; i < PianoKeyboard::keyCount; ++i)
        tasto[static_cast<std::size_t>(i)] = keyboard->key(i);
    connect(keyboard, &PianoKeyboard::keyClicked, this, &formmelody::tasto_Click);
    arrange();
    qApp->installEventFilter(this);
}

void formmelody::buildNotesFrame()
{
    frame2 = new QGroupBox(tr("Notes"), this);
    frame2->setObjectName(QStringLiteral("frame2"));
    auto *layout = new QVBoxLayout(frame2);
    for (int i = 0; i < NotePool::pitchClassCount; ++i) {
        auto *box = new QCheckBox(NoteNames::boxCaption(i), frame2);
        box->setObjectName(QStringLiteral("Nota_%1").arg(i));
        layout->addWidget(box);
        Nota[static_cast<std::size_t>(i)] = box;
    }
    layout->addStretch(1);
    auto *presets = new QWidget(frame2);
    presets->setObjectName(QStringLiteral("notePresets"));
    auto *presetLayout = new QVBoxLayout(presets);
    presetLayout->setContentsMargins(0, 0, 0, 0);
    Command13 = new QPushButton(QString::fromLatin1(NotePreset::of(0).caption), presets);
    Command14 = new QPushButton(QString::fromLatin1(NotePreset::of(1).caption), presets);
    Command15 = new QPushButton(QString::fromLatin1(NotePreset::of(2).caption), presets);
    for (QPushButton *button : {Command13, Command14, Command15}) {
        letNarrow(button);
        presetLayout->addWidget(button);
    }
    layout->addWidget(presets);

    Command13->setObjectName(QString::fromLatin1(NotePreset::of(0).button));
    Command14->setObjectName(QString::fromLatin1(NotePreset::of(1).button));
    Command15->setObjectName(QString::fromLatin1(NotePreset::of(2).button));
    connect(Command13, &QPushButton::clicked, this, &formmelody::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &formmelody::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &formmelody::Command15_Click);
}

void formmelody::buildOctavesFrame()
{
    Frame1 = new QGroupBox(tr("Octaves"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *layout = new QVBoxLayout(Frame1);
    for (int k = 0; k < NotePool::octaveCount; ++k) {
        auto *box = new QCheckBox(NoteNames::octaveCaption(k), Frame1);
        box->setObjectName(QStringLiteral("octave_%1").arg(k));
        layout->addWidget(box);
        octave[static_cast<std::size_t>(k)] = box;
    }
    layout->addStretch(1);
    Picture1 = new QWidget(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *presetLayout = new QVBoxLayout(Picture1);
    presetLayout->setContentsMargins(0, 0, 0, 0);
    Command16 = new QPushButton(QString::fromLatin1(NotePreset::of(3).caption), Picture1);
    Command17 = new QPushButton(QString::fromLatin1(NotePreset::of(4).caption), Picture1);
    Command18 = new QPushButton(QString::fromLatin1(NotePreset::of(5).caption), Picture1);
    Command19 = new QPushButton(QString::fromLatin1(NotePreset::of(6).caption), Picture1);
    for (QPushButton *button : {Command16, Command17, Command18, Command19}) {
        letNarrow(button);
        presetLayout->addWidget(button);
    }
    layout->addWidget(Picture1);

    Command16->setObjectName(QString::fromLatin1(NotePreset::of(3).button));
    Command17->setObjectName(QString::fromLatin1(NotePreset::of(4).button));
    Command18->setObjectName(QString::fromLatin1(NotePreset::of(5).button));
    Command19->setObjectName(QString::fromLatin1(NotePreset::of(6).button));
    connect(Command16, &QPushButton::clicked, this, &formmelody::Command16_Click);
    connect(Command17, &QPushButton::clicked, this, &formmelody::Command17_Click);
    connect(Command18, &QPushButton::clicked, this, &formmelody::Command18_Click);
    connect(Command19, &QPushButton::clicked, this, &formmelody::Command19_Click);
}

void formmelody::buildDelayRow()
{
    nnotescombo = new QComboBox(timingFrame);
    nnotescombo->setObjectName(QStringLiteral("nnotescombo"));
    for (int n = 1; n <= maxGroupNotes; ++n)
        nnotescombo->addItem(QString::number(n));
    nnoteslabel = new QLabel(tr("N° of notes"), timingFrame);
    nnoteslabel->setObjectName(QStringLiteral("nnoteslabel"));
    auto *row = new QHBoxLayout;
    row->addWidget(nnotescombo);
    row->addWidget(nnoteslabel, 1);
    timingFrameLayout()->insertLayout(0, row);
    connect(nnotescombo, &QComboBox::currentIndexChanged, this, &formmelody::nnotescombo_Click);
}

void formmelody::arrange()
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(frame2, 0, 0, 3, 1);
    layout->addWidget(Frame1, 0, 1, 3, 1);
    layout->addWidget(keyboard, 0, 2);
    layout->addWidget(controlsFrame, 1, 2);
    layout->addWidget(timingFrame, 2, 2);
    layout->addWidget(testOptionsFrame, 3, 0, 1, 2);
    layout->addWidget(Frame5, 3, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(0, 1);
}

void formmelody::InitWindow()
{
    setStartingSliders();
    disableRevealAndRepeat();
    zeroCounters();
    nnotescombo->setCurrentIndex(0);
    nnotescombo_Click();
    Command14_Click();
    Command18_Click();
    setNotestOff();
    answered = true;
}

void formmelody::nnotescombo_Click()
{
    const bool group = nnotescombo->currentIndex() != 0;
    timingSlider->setEnabled(group);
    timingLabel->setEnabled(group);
}

void formmelody::applyPreset(int preset)
{
    const NotePreset &p = NotePreset::of(preset);
    if (p.boxes == NotePreset::Boxes::Notes) {
        for (int i = 0; i < NotePool::pitchClassCount; ++i)
            Nota[static_cast<std::size_t>(i)]->setChecked(p.ticks(i));
    } else {
        for (int k = 0; k < NotePool::octaveCount; ++k)
            octave[static_cast<std::size_t>(k)]->setChecked(p.ticks(k));
    }
}

void formmelody::Command13_Click() { applyPreset(0); }
void formmelody::Command14_Click() { applyPreset(1); }
void formmelody::Command15_Click() { applyPreset(2); }
void formmelody::Command16_Click() { applyPreset(3); }
void formmelody::Command17_Click() { applyPreset(4); }
void formmelody::Command18_Click() { applyPreset(5); }
void formmelody::Command19_Click() { applyPreset(6); }

NotePool formmelody::pool() const
{
    return NotePool(ticks(octave), ticks(Nota));
}

bool formmelody::drawQuestion()
{
    const NotePool notes = pool();
    if (notes.isEmpty())
        return false;
    drawnNote_ = notes.draw(random);
    return true;
}

void formmelody::startQuestion(int notecount)
{
    ++state_.question;
    state_.questnotes.clear();
    state_.notecount = notecount;
    // Keys entered for an unfinished group belong to the question before.
    state_.answer.clear();
}

void formmelody::New_Click()
{
    const int count = nnotescombo->currentIndex() + 1;
    bool asking = false;
    unsigned question = 0;
    for (int i = 1; i <= count; ++i) {
        clearVerdictAndAnswer();
        // The boxes are read afresh for every note: changes made during the
        // pauses apply to the notes still to come.
        if (!drawQuestion())
            break;
        if (!asking) {
            startQuestion(count);
            question = state_.question;
            asking = true;
        }
        state_.questnotes.push_back(drawnNote_);
        playNote(drawnNote_);
        Repeat->setEnabled(true);
        Reveal->setEnabled(true);
        BeginQuestionClosing();
        if (i < count) {
            if (!pauseWithEvents(timingPause()))
                return;
            // A New run during the pause has asked a question of its own,
            // which the rest of this group must not run into.
            if (state_.question != question)
                return;
        }
    }
    // A group cut short by a pool emptied meanwhile asks the notes it played.
    if (asking)
        state_.notecount = static_cast<int>(state_.questnotes.size());
}

void formmelody::PlayQuestion()
{
    const unsigned question = state_.question;
    for (std::size_t i = 0; i < state_.questnotes.size(); ++i) {
        if (i > 0) {
            if (!pauseWithEvents(timingPause()) || state_.question != question)
                return;
        }
        playNote(state_.questnotes[i]);
    }
}

void formmelody::tasto_Click(int Index)
{
    if (Notest->isChecked()) {
        playNote(practiceC + Index);
        return;
    }
    if (!state_.answer.enter(Index, state_.notecount))
        return;
    if (!testMode() || answered)
        return;
    ApplyVerdict(state_.answer.matches(state_.questnotes, state_.notecount), state_.notecount);
}

QString formmelody::revealText() const
{
    return NoteNames::revealText(state_.questnotes);
}

double formmelody::revealPointSize() const
{
    return NoteNames::revealPointSize(state_.notecount);
}

void formmelody::Form_KeyDown(int KeyCode, int Shift)
{
    const NoteShortcuts::Action action = NoteShortcuts::action(KeyCode, Shift);
    switch (action.command) {
    case NoteShortcuts::Command::None: return;
    case NoteShortcuts::Command::New: New_Click(); return;
    case NoteShortcuts::Command::Repeat: Repeat_Click(); return;
    case NoteShortcuts::Command::Reveal: Reveal_Click(); return;
    case NoteShortcuts::Command::Reset: Reset_Click(); return;
    case NoteShortcuts::Command::Key: tasto_Click(action.key); return;
    }
}

bool formmelody::isMyKeyEvent(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    if (widget == this || isAncestorOf(widget))
        return true;
    // The frame that holds the window in the main window's client area.
    return widget == parentWidget() && qobject_cast<QMdiSubWindow *>(widget);
}

bool formmelody::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!NoteShortcuts::handles(key->key()) || !isMyKeyEvent(watched))
        return false;
    // Claiming the override keeps the access keys (Alt+N) and any other
    // shortcut from taking the key: it comes to this window as a key press,
    // once.
    event->accept();
    if (type == QEvent::KeyPress)
        Form_KeyDown(key->key(), NoteShortcuts::modifierMask(key->modifiers()));
    return true;
}
