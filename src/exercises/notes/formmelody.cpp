/*
 * Runs the exercise in which the user names a group of one to ten notes on a piano keyboard. The
 * ticked boxes form a NotePool, New draws from it note by note while playing, and the keys entered
 * are collected in the state's AnswerGroup until the group is complete and can be judged. Question
 * and keys live in the NotesState passed in, not in the window. Mouse clicks, shortcuts and
 * pressAnswer() all meet in tasto_Click().
 */
#include "exercises/notes/formmelody.h"

#include "exercise/CatalogueFrame.h"
#include "exercise/PitchNames.h"
#include "exercises/notes/NoteNames.h"
#include "exercises/notes/NotePreset.h"
#include "exercises/notes/NoteShortcuts.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/PianoKey.h"
#include "exercises/notes/PianoKeyboard.h"
#include "midi/NoteNaming.h"
#include "ui/NamedComboBox.h"
#include "ui/TabOrder.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <optional>

namespace {

constexpr int maxGroupNotes = 10;
// The key that sounds C in practice mode; the keyboard plays octave 5.
constexpr int practiceC = 60;

// Calls the naming function afresh for each index, so nameNotes() gets the names of the system now
// in force.
QStringList captions(int count, QString (*caption)(int))
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << caption(i);
    return list;
}

} // namespace

formmelody::formmelody(NotesState &state, const ExerciseContext &context, QWidget *parent)
    : ExerciseWindow(exercise, state, context, parent), state_(state)
{
    buildNotesFrame();
    buildOctavesFrame();
    buildDelayRow();
    keyboard = new PianoKeyboard(this);
    // tasto holds the keyboard's own buttons, not copies; enabling or clicking one acts on the
    // visible key.
    for (int i = 0; i < PianoKeyboard::keyCount; ++i)
        tasto[static_cast<std::size_t>(i)] = keyboard->key(i);
    connect(keyboard, &PianoKeyboard::keyClicked, this, &formmelody::tasto_Click);
    connect(&NoteNaming::program(), &NoteNaming::changed, this, &formmelody::nameNotes);
    arrange();
}

void formmelody::buildNotesFrame()
{
    frame2 = new CatalogueFrame({.frame = "frame2",
                                    .caption = tr("Notes"),
                                    .boxes = "Nota",
                                    .captions = captions(NotePool::pitchClassCount, NoteNames::boxCaption),
                                    .presets = NotePreset::notes(),
                                    .presetPanel = "notePresets"},
        this);
    for (int i = 0; i < NotePool::pitchClassCount; ++i)
        Nota[static_cast<std::size_t>(i)] = frame2->box(i);
    // Ticks here change what askableEntries() returns. The octave frame has no such connection, as
    // octaves are not entries.
    connect(frame2, &CatalogueFrame::ticksChanged, this, &formmelody::askableEntriesChanged);
    // Positions follow the order of NotePreset::notes(), as do the numbers passed to applyPreset()
    // below.
    Command13 = frame2->presetButton(0);
    Command14 = frame2->presetButton(1);
    Command15 = frame2->presetButton(2);
    // The octaves have an ALL and a NONE too: a screen reader tells them apart.
    Command13->setAccessibleName(tr("All notes"));
    Command15->setAccessibleName(tr("No notes"));
}

void formmelody::nameNotes()
{
    frame2->rename(captions(NotePool::pitchClassCount, NoteNames::boxCaption));
    keyboard->nameKeys();
}

void formmelody::buildOctavesFrame()
{
    Frame1 = new CatalogueFrame({.frame = "Frame1",
                                    .caption = tr("Octaves"),
                                    .boxes = "octave",
                                    .captions = captions(NotePool::octaveCount, NoteNames::octaveCaption),
                                    .choosesQuestions = false,
                                    .presets = NotePreset::octaves(),
                                    .presetPanel = "Picture1"},
        this);
    for (int k = 0; k < NotePool::octaveCount; ++k) {
        octave[static_cast<std::size_t>(k)] = Frame1->box(k);
        // Read alone, as a screen reader reads it, "1st" says too little.
        Frame1->box(k)->setAccessibleName(tr("%1 octave").arg(NoteNames::octaveCaption(k)));
    }
    Command16 = Frame1->presetButton(0);
    Command17 = Frame1->presetButton(1);
    Command18 = Frame1->presetButton(2);
    Command19 = Frame1->presetButton(3);
    Command16->setAccessibleName(tr("All octaves"));
    Command17->setAccessibleName(tr("No octaves"));
}

void formmelody::buildDelayRow()
{
    nnotescombo = new NamedComboBox(timingFrame);
    nnotescombo->setObjectName(QStringLiteral("nnotescombo"));
    for (int n = 1; n <= maxGroupNotes; ++n)
        nnotescombo->addItem(QString::number(n));
    nnoteslabel = new QLabel(tr("N° of notes"), timingFrame);
    nnoteslabel->setObjectName(QStringLiteral("nnoteslabel"));
    nnoteslabel->setBuddy(nnotescombo);
    auto *row = new QHBoxLayout;
    row->addWidget(nnotescombo);
    row->addWidget(nnoteslabel, 1);
    timingFrameLayout()->insertLayout(0, row);
    // Connected after the items are added, because the first addItem() already moves the index
    // from -1 to 0 and would call the slot while the window is being built.
    connect(nnotescombo, &QComboBox::currentIndexChanged, this, &formmelody::nnotescombo_Click);
}

void formmelody::arrange()
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(frame2, 0, 0, 4, 1);
    layout->addWidget(Frame1, 0, 1, 4, 1);
    layout->addWidget(keyboard, 0, 2);
    layout->addWidget(controlsFrame, 1, 2);
    layout->addWidget(timingFrame, 2, 2);
    layout->addWidget(contextFrame, 3, 2);
    layout->addWidget(testOptionsFrame, 4, 0, 1, 2);
    layout->addWidget(Frame5, 4, 2);
    // Spare width goes to the column of the keyboard and spare height to its row, so the keyboard
    // grows with the window.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(0, 1);
    TabOrder::followLayouts(this);
}

void formmelody::setStartingState()
{
    // Setting index 0 emits nothing when it is already 0, so the slot is called directly to bring
    // the slider's enabled state into line.
    nnotescombo->setCurrentIndex(0);
    nnotescombo_Click();
    Command14_Click();
    Command18_Click();
}

// A single note has no pause after it to set, so the time slider and its label work only from two
// notes up.
void formmelody::nnotescombo_Click()
{
    const bool group = nnotescombo->currentIndex() != 0;
    timingSlider->setEnabled(group);
    timingLabel->setEnabled(group);
}

void formmelody::Command13_Click() { frame2->applyPreset(0); }
void formmelody::Command14_Click() { frame2->applyPreset(1); }
void formmelody::Command15_Click() { frame2->applyPreset(2); }
void formmelody::Command16_Click() { Frame1->applyPreset(0); }
void formmelody::Command17_Click() { Frame1->applyPreset(1); }
void formmelody::Command18_Click() { Frame1->applyPreset(2); }
void formmelody::Command19_Click() { Frame1->applyPreset(3); }

// A snapshot of the boxes as they are now; later ticks need a new pool.
NotePool formmelody::pool() const { return NotePool(Frame1->ticks(), frame2->ticks()); }

std::optional<int> formmelody::drawNote() const
{
    // The emptiness check has to precede the draw, which requires at least one octave and one
    // pitch class. Callers take the empty result as nothing to ask.
    const NotePool notes = pool();
    if (notes.isEmpty())
        return std::nullopt;
    return favourMistakes() ? notes.draw(random, mistakeWeights()) : notes.draw(random);
}

int formmelody::notesPerQuestion() const { return nnotescombo->currentIndex() + 1; }

// With an empty pool this returns before touching the state, so the previous question and the keys
// entered for it survive.
bool formmelody::drawQuestion()
{
    // A question starts with its first note; New_Click() draws the others
    // as it plays them.
    const std::optional<int> note = drawNote();
    if (!note)
        return false;
    startNewQuestion();
    state_.questnotes = {*note};
    // The full length is set at the first note, so judge() waits for the whole group: with three
    // notes chosen, a key pressed after the first sound is the first of three, not a complete
    // answer.
    state_.notecount = notesPerQuestion();
    // Keys entered for an unfinished group belong to the question before.
    state_.answer.clear();
    return true;
}

// Supplies playNotes() with the note for each place. Place 0 draws a new question and resets the
// state; later places append, so questnotes grows as the group sounds. An empty result means that
// the pool has no note to give.
std::optional<int> formmelody::nextNote(int place)
{
    session().clearVerdictAndAnswer();
    // The boxes are read afresh for every note: changes made during the
    // pauses apply to the notes still to come.
    if (place == 0)
        return drawQuestion() ? std::optional<int>(state_.questnotes.back()) : std::nullopt;
    const std::optional<int> note = drawNote();
    if (note)
        state_.questnotes.push_back(*note);
    return note;
}

// If the context does not play, nothing has been drawn yet and the old question stays in force.
void formmelody::New_Click()
{
    // The context comes first: the question is drawn as its first note
    // sounds, which is where keys played start to answer it.
    if (!session().playContext(KeyContext::Rule::Event::New))
        return;
    const auto next = [this](int place) { return nextNote(place); };
    // Stays false unless the played callback has run. Without it, questnotes may still belong to
    // the previous question, and notecount must not be recomputed from it. After a run that asked
    // for five notes but sounded three, notecount becomes 3 and three keys complete the answer.
    bool asked = false;
    const auto played = [this, &asked] {
        asked = true;
        session().enableRepeatAndReveal();
        session().beginQuestionClosing();
    };
    // A New run during a pause asks a question of its own, which the rest
    // of this group must not run into.
    if (!playNotes(notesPerQuestion(), next, Spacing::Between, PauseKind::WithEvents, played))
        return;
    // A group cut short by a pool emptied meanwhile asks the notes it played.
    if (asked)
        state_.notecount = static_cast<int>(state_.questnotes.size());
}

// Replays the stored notes, so boxes changed since the question was drawn make no difference.
void formmelody::PlayQuestion() { playNotes(state_.questnotes, Spacing::Between, PauseKind::WithEvents); }

void formmelody::tasto_Click(int Index) { answerClicked(Index); }

// Key 9 sounds note 69, the A of octave 5.
void formmelody::playCandidate(int index) { playNote(practiceC + index); }

// Returns no verdict until the group is full. For notes 60, 64 and 67 the keys 0 and 4 give
// nothing, and 7 completes a right answer. The keys can still be read after enter() returns true,
// which matches() and positions() rely on; the next key would start a new group.
std::optional<ExerciseSession::Verdict> formmelody::judge(int index)
{
    if (!state_.answer.enter(index, state_.notecount))
        return std::nullopt;
    return ExerciseSession::Verdict {state_.answer.matches(state_.questnotes, state_.notecount), state_.notecount,
        state_.answer.positions(state_.questnotes, state_.notecount)};
}

QStringList formmelody::entryNames() const { return captions(NotePool::pitchClassCount, NoteNames::boxCaption); }

std::vector<int> formmelody::askableEntries() const { return frame2->selection().indexes(); }

QString formmelody::revealText() const { return NoteNames::revealText(state_.questnotes); }

// Uses notecount, not the size of questnotes, so the font already suits the whole group while its
// notes are still being played.
double formmelody::revealPointSize() const { return NoteNames::revealPointSize(state_.notecount); }

// The modifiers matter only to the note letters. Without a default branch, compilers can warn when
// a new command is not handled here.
void formmelody::Form_KeyDown(int KeyCode, int Shift)
{
    const NoteShortcuts::Action action = NoteShortcuts::action(KeyCode, Shift);
    switch (action.command) {
    case NoteShortcuts::Command::None: return;
    case NoteShortcuts::Command::New: New_Click(); return;
    case NoteShortcuts::Command::Repeat: Repeat_Click(); return;
    case NoteShortcuts::Command::Reveal: Reveal_Click(); return;
    case NoteShortcuts::Command::Reset: Reset_Click(); return;
    case NoteShortcuts::Command::Statistics: Statistics_Click(); return;
    case NoteShortcuts::Command::Key: tasto_Click(action.key); return;
    }
}

// True for exactly the key codes to which action() gives a command, so a key claimed here has an
// effect in Form_KeyDown().
bool formmelody::handlesKey(int keyCode, int) const { return NoteShortcuts::handles(keyCode); }

// Each note of a group is answered on its own, so two or more notes together are not an answer.
// The octave is dropped: 61 and 73 both answer as key 1.
std::optional<ExerciseWindow::PlayedAnswer> formmelody::recognisePlayed(const std::vector<int> &notes) const
{
    if (notes.size() != 1)
        return std::nullopt;
    return PlayedAnswer {PitchNames::pitchClass(notes.front()), {}};
}

// The list is sorted, so front() is the lowest note the pool can sound: 48 with the starting
// boxes, C major in octaves 4 to 7.
std::optional<ExerciseSession::QuestionKey> formmelody::questionKey() const
{
    const std::vector<int> notes = pool().notes();
    if (notes.empty())
        return std::nullopt;
    return ExerciseSession::QuestionKey {{0, false}, notes.front()};
}

// Affects the piano keys alone; the boxes and presets stay usable.
void formmelody::enableAnswers(bool enabled)
{
    for (QPushButton *key : tasto)
        key->setEnabled(enabled);
}

// Going through click() gives the same path as the mouse, by way of keyClicked to tasto_Click(),
// and does nothing while the key is disabled.
void formmelody::pressAnswer(int index) { tasto[static_cast<std::size_t>(index)]->click(); }
