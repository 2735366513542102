#include "exercises/chords/Formchords.h"

#include "exercise/CatalogueFrame.h"
#include "exercise/PitchNames.h"
#include "exercise/RootList.h"
#include "exercises/chords/ChordCatalogue.h"
#include "exercises/chords/ChordsState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

enum Preset { AllTypes, NoTypes, TriadTypes, MainTypes };

// "Fixed C", selected when the window opens.
constexpr int startingRootEntry = 1;

QStringList typeNames()
{
    QStringList names;
    for (const ChordType &type : ChordCatalogue::all())
        names << QString::fromLatin1(type.name);
    return names;
}

} // namespace

Formchords::Formchords(ChordsState &state, const ExerciseContext &context, QWidget *parent)
    : ExerciseWindow(exercise, state, context, parent), state_(state)
{
    buildChordsFrame();
    buildSequenceFrame();
    buildRootList();
    arrangeBeside(Frame1, {{Frame2, timingFrame}, {rootPanel}});
}

void Formchords::buildChordsFrame()
{
    Frame1 = new CatalogueFrame({.frame = "Frame1",
                                 .caption = tr("Chords"),
                                 .boxes = "chord",
                                 .captions = typeNames(),
                                 .buttons = "playchord",
                                 .columns = 2,
                                 .presets = ChordCatalogue::presets()},
                                this);
    for (int i = 0; i < typeCount; ++i) {
        chord[static_cast<std::size_t>(i)] = Frame1->box(i);
        playchord[static_cast<std::size_t>(i)] = Frame1->answerButton(i);
    }
    All = Frame1->presetButton(AllTypes);
    None = Frame1->presetButton(NoTypes);
    Triads = Frame1->presetButton(TriadTypes);
    mainbutton = Frame1->presetButton(MainTypes);
    connect(Frame1, &CatalogueFrame::answerPressed, this, &Formchords::playchord_Click);
}

void Formchords::buildSequenceFrame()
{
    Frame2 = new QGroupBox(tr("Sequence"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Chordoption = new QRadioButton(tr("Chord"), Frame2);
    Chordoption->setObjectName(QStringLiteral("Chordoption"));
    Arpeggiooption = new QRadioButton(tr("Arpeggio"), Frame2);
    Arpeggiooption->setObjectName(QStringLiteral("Arpeggiooption"));
    auto *layout = new QVBoxLayout(Frame2);
    layout->addWidget(Chordoption);
    layout->addWidget(Arpeggiooption);
    // Each handler runs when its option becomes selected, by the user or by
    // InitWindow.
    connect(Chordoption, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            Chordoption_Click();
    });
    connect(Arpeggiooption, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            Arpeggiooption_Click();
    });
}

void Formchords::buildRootList()
{
    rootPanel = new QWidget(this);
    Label9 = new QLabel(tr("Root"), rootPanel);
    Label9->setObjectName(QStringLiteral("Label9"));
    Combo1 = new QComboBox(rootPanel);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int entry = 0; entry < RootList::entryCount; ++entry)
        Combo1->addItem(QString::fromLatin1(RootList::caption(entry)));
    Label9->setBuddy(Combo1);
    auto *layout = new QVBoxLayout(rootPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label9);
    layout->addWidget(Combo1);
    layout->addStretch(1);
}

void Formchords::InitWindow()
{
    Combo1->setCurrentIndex(startingRootEntry);
    setStartingSliders();
    setNotestOff();
    disableRevealAndRepeat();
    enableAutoNew();
    Chordoption->setChecked(true);
    mainbutton_Click();
    FillChordTables();
    answered = true;
}

void Formchords::FillChordTables()
{
    tables_ = ChordTables::filled();
}

void Formchords::All_Click() { Frame1->applyPreset(AllTypes); }
void Formchords::None_Click() { Frame1->applyPreset(NoTypes); }
void Formchords::Triads_Click() { Frame1->applyPreset(TriadTypes); }
void Formchords::mainbutton_Click() { Frame1->applyPreset(MainTypes); }

// A block chord does not use the pause.
void Formchords::Chordoption_Click()
{
    timingFrame->setEnabled(false);
}

void Formchords::Arpeggiooption_Click()
{
    timingFrame->setEnabled(true);
}

bool Formchords::drawQuestion()
{
    const Selection types = Frame1->selection();
    if (types.isEmpty())
        return false;
    startNewQuestion();
    state_.questchord = types.draw(random);
    const int root = RootList::lowered(RootList::root(Combo1->currentIndex(), random));
    state_.chordnotes = tables_.notes(state_.questchord, root);
    state_.notecount = static_cast<int>(state_.chordnotes.size());
    return true;
}

void Formchords::PlayQuestion()
{
    playChord(state_.chordnotes);
}

bool Formchords::playChord(const std::vector<int> &notes)
{
    if (Chordoption->isChecked())
        return playNotes(notes, Spacing::Together, PauseKind::Blocking);
    if (Arpeggiooption->isChecked())
        return playNotes(notes, Spacing::AfterEach, PauseKind::Blocking);
    return true;
}

void Formchords::playchord_Click(int Index)
{
    answerClicked(Index);
}

void Formchords::playCandidate(int index)
{
    // The candidate is drawn on every press, even when the question's root
    // is used, and without the octave rule.
    const int candidate = RootList::root(Combo1->currentIndex(), random);
    const int root = state_.hasQuestion() ? state_.chordnotes.front() : candidate;
    state_.playnotes = tables_.notes(index, root);
    state_.playcount = static_cast<int>(state_.playnotes.size());
    playChord(state_.playnotes);
}

bool Formchords::isRightAnswer(int index) const
{
    return index == state_.questchord;
}

QString Formchords::revealText() const
{
    // Nothing to name before the first question.
    if (!state_.hasQuestion())
        return {};
    const char *type = ChordCatalogue::of(state_.questchord).name;
    return PitchNames::name(state_.chordnotes.front()) + QLatin1Char(' ') + QString::fromLatin1(type);
}
