/*
 * Runs the harmony exercise on top of CatalogueWindow, which calls the overrides here to build,
 * play, name and recognise chords. The widgets hold the key chosen now, and chosenKey() reads them
 * afresh on each call. state_ holds the question, with a copy of the key it was built in, so the
 * two may differ once the user changes the key. Drawing a question and pressing a practice button
 * both refresh that copy. The scale steps are filled in setStartingState(), before which no chord
 * can be built correctly.
 */
#include "exercises/harmony/formarmonia.h"

#include "exercise/InversionChoice.h"
#include "exercise/RootListPanel.h"
#include "exercises/harmony/DegreeRecogniser.h"
#include "exercises/harmony/HarmonyNames.h"
#include "exercises/harmony/HarmonyState.h"
#include "ui/NamedComboBox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The loop index d is the degree, and it stays the item number throughout: for the box, the answer
// button, notesOf() and state_.drawn.
CatalogueFrame::Description catalogueDescription()
{
    QStringList captions;
    // What a screen reader says for the caption-less answer buttons.
    QStringList answerNames;
    for (int d = 0; d < HarmonyKey::degreeCount; ++d) {
        captions << HarmonyNames::degreeCaption(d);
        answerNames << formarmonia::tr("Degree %1").arg(HarmonyNames::degreeCaption(d));
    }
    // Designated initialisers have to follow the order in which the fields of Description are
    // declared.
    return {.frame = "Frame1",
        .caption = formarmonia::tr("Chord"),
        .boxes = "chord",
        .captions = captions,
        .buttons = "playchord",
        .answerNames = answerNames,
        .tickedAtStart = true};
}

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// expression.
template <typename Widget> Widget *named(Widget *widget, const char *objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

} // namespace

// Frame1 and Frame3 are second names for frames the base class already owns. The two build
// functions run inside the initialiser list and set pointers declared after their frame, such as
// optmajor and tworoots. A default initialiser on one of those members would run later and wipe
// the pointer.
formarmonia::formarmonia(HarmonyState &state, const ExerciseContext &context, QWidget *parent)
    : CatalogueWindow(exercise, state, context, catalogueDescription(), parent), Frame1(catalogue),
      Frame7(buildKeyFrame()), Frame2(buildSequenceFrame()), Frame3(timingFrame), state_(state)
{
    for (int d = 0; d < HarmonyKey::degreeCount; ++d) {
        chord[static_cast<std::size_t>(d)] = catalogue->box(d);
        playchord[static_cast<std::size_t>(d)] = catalogue->answerButton(d);
    }
    connect(catalogue, &CatalogueFrame::answerPressed, this, &formarmonia::playchord_Click);
    // The window is its own RootSource: roots come from root() below, which gives the tonic and
    // ignores the random source.
    takeRootsFrom(*this);
    setPlayedRule(NoteGrouper::Rule::Chord);
    useInversionChoice();
    arrangeBeside(catalogue, {Row {Frame2, Frame3}, Row {Frame7, inversionChoice}});
}

QGroupBox *formarmonia::buildKeyFrame()
{
    auto *frame = named(new QGroupBox(tr("Key"), this), "Frame7");
    optmajor = named(new QRadioButton(tr("Major"), frame), "optmajor");
    optminor = named(new QRadioButton(tr("Minor"), frame), "optminor");
    Label1 = named(new QLabel(tr("Key"), frame), "Label1");
    // The tonic list: the root list without "Random".
    Combo1 = named(new NamedComboBox(frame), "Combo1");
    // The row number is the tonic entry that chosenKey() passes on, so the order of the list
    // matters.
    RootListPanel::listNotes(Combo1, HarmonyKey::tonicCount, HarmonyNames::tonicEntry);
    Label1->setBuddy(Combo1);
    Combo1->setAccessibleName(tr("Key"));
    optmajor->setChecked(true);

    auto *layout = new QHBoxLayout(frame);
    auto *modes = new QVBoxLayout;
    modes->addWidget(optmajor);
    modes->addWidget(optminor);
    layout->addLayout(modes);
    layout->addWidget(Label1);
    layout->addWidget(Combo1, 1);
    return frame;
}

QGroupBox *formarmonia::buildSequenceFrame()
{
    auto *frame = named(new QGroupBox(tr("Sequence"), this), "Frame2");
    Arpeggiooption = named(new QRadioButton(tr("Arpeggio"), frame), "Arpeggiooption");
    Chordoption = named(new QRadioButton(tr("Chord"), frame), "Chordoption");
    tworoots = named(new QCheckBox(tr("2 roots"), frame), "tworoots");
    Chordoption->setChecked(true);
    tworoots->setChecked(true);

    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(Arpeggiooption);
    layout->addWidget(Chordoption);
    layout->addWidget(tworoots);

    // Connected after the layout state is set: no handler runs at start.
    whenSelected(Chordoption, &formarmonia::Chordoption_Click);
    whenSelected(Arpeggiooption, &formarmonia::Arpeggiooption_Click);
    return frame;
}

void formarmonia::setStartingState()
{
    // Row 0 is "Fixed C". Some row must be selected, since an index of -1 makes
    // HarmonyKey::chosen() throw.
    Combo1->setCurrentIndex(0);
    FillKeySteps();
}

void formarmonia::FillKeySteps() { keysteps.FillKeySteps(); }

void formarmonia::Chordoption_Click()
{
    Frame3->setEnabled(false);
    tworoots->setEnabled(true);
}

// The tick is removed as well as disabled, because notesOf() looks only at the tick. Going back to
// Chord enables the box but does not tick it again.
void formarmonia::Arpeggiooption_Click()
{
    Frame3->setEnabled(true);
    tworoots->setChecked(false);
    tworoots->setEnabled(false);
}

void formarmonia::playchord_Click(int Index) { answerClicked(Index); }

HarmonyKey formarmonia::chosenKey() const
{
    // Any state other than Major ticked counts as minor.
    return HarmonyKey::chosen(Combo1->currentIndex(), optmajor->isChecked() ? KeyMode::Major : KeyMode::Minor);
}

int formarmonia::root(RandomSource &) const { return chosenKey().tonic; }

std::vector<int> formarmonia::notesOf(int item, int root) const
{
    // The tonic comes from the caller and only the mode from the buttons. With root 60, major and
    // item 4, the chord is 67, 71, 74, plus 55 with "2 roots".
    return HarmonyKey {root, chosenKey().mode}.degreeChord(keysteps, item, tworoots->isChecked());
}

std::vector<int> formarmonia::inversionsOf(int item) const { return chosenKey().inversions(keysteps, item); }

std::vector<int> formarmonia::voiced(const std::vector<int> &notes, int inversion) const
{
    return HarmonyKey::voiced(notes, inversion);
}

bool formarmonia::drawQuestion()
{
    if (!CatalogueWindow::drawQuestion())
        return false;
    // Copied only after a successful draw, so that a failed one leaves the previous key in place.
    state_.questkey = chosenKey();
    return true;
}

bool formarmonia::play(const std::vector<int> &notes, bool)
{
    if (Chordoption->isChecked())
        return playNotes(notes, Spacing::Together, PauseKind::Blocking);
    if (Arpeggiooption->isChecked())
        return playNotes(notes, Spacing::AfterEach, PauseKind::Blocking);
    // With neither option ticked nothing sounds, yet the result is still true.
    return true;
}

void formarmonia::playCandidate(int index)
{
    // This window keeps no practice notes: the pressed degree's chord, in the
    // key chosen now, is the question from here on, in the inversion of the
    // one before.
    const int inversion = practiceInversion(index);
    startNewQuestion();
    // The key is stored first because its tonic is the root of the notes. The whole question has
    // to be in state_ before PlayQuestion().
    state_.questkey = chosenKey();
    state_.notes = notesOf(index, state_.questkey.tonic);
    state_.drawn = index;
    state_.inversion = inversion;
    PlayQuestion();
}

QString formarmonia::questionName() const
{
    return HarmonyNames::revealText(state_.root(), state_.questkey, state_.drawn);
}

std::optional<ExerciseSession::QuestionKey> formarmonia::questionKey() const
{
    std::optional<ExerciseSession::QuestionKey> question = CatalogueWindow::questionKey();
    // The tonic is reduced to its pitch class: A minor, stored as tonic 57, gives 9 and true.
    // Without a question the result stays empty.
    if (question)
        question->key = {state_.questkey.tonic % 12, state_.questkey.mode == KeyMode::Minor};
    return question;
}

std::optional<ExerciseWindow::PlayedAnswer> formarmonia::recognisePlayed(const std::vector<int> &notes) const
{
    const std::optional<int> degree = DegreeRecogniser::recognise(notes, chosenKey(), keysteps);
    if (!degree)
        return std::nullopt;
    // Playing 69, 62, 65 in C major gives degree 1, answered as "II".
    return PlayedAnswer {*degree, HarmonyNames::degreeCaption(*degree)};
}
