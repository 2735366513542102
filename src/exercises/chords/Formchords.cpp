/*
 * Runs the chords window on top of CatalogueWindow, supplying what is particular to chords: the
 * catalogue's captions, the choice between block chord and arpeggio, and the notes, inversions and
 * names of a type. The constructor builds the controls and connects them, and setStartingState()
 * then sets the first choices and fills the tables that notesOf() reads. Clicked answers go to
 * answerClicked() as a type index, while played notes are first turned into such an index by the
 * recogniser. That index means the same in the catalogue, the tables and the buttons.
 */
#include "exercises/chords/Formchords.h"

#include "exercise/InversionChoice.h"
#include "exercise/PitchClassSet.h"
#include "exercise/PitchNames.h"
#include "exercise/RootListPanel.h"
#include "exercises/chords/ChordCatalogue.h"
#include "exercises/chords/ChordRecogniser.h"
#include "exercises/chords/ChordsState.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The presets in the order of ChordCatalogue::presets().
enum Preset { AllTypes, NoTypes, TriadTypes, MainTypes };

CatalogueFrame::Description catalogueDescription()
{
    QStringList names;
    QStringList spoken;
    for (const ChordType &type : ChordCatalogue::all()) {
        names << QCoreApplication::translate("ChordCatalogue", type.name);
        // A language that names the type in a word already says it once.
        const QString words = QCoreApplication::translate("ChordCatalogue", type.spoken);
        // Both texts go into one arg() call, so a percent sign inside a name could not be taken
        // for a placeholder. Type "7" becomes "7: dominant seventh".
        spoken << (words == names.back() ? words : QStringLiteral("%1: %2").arg(names.back(), words));
    }
    return {.frame = "Frame1",
        .caption = Formchords::tr("Chords"),
        .boxes = "chord",
        .captions = names,
        .buttons = "playchord",
        .spokenNames = spoken,
        .columns = 2,
        .presets = ChordCatalogue::presets()};
}

} // namespace

// The base class is constructed first, so catalogue and timingFrame can be used in the
// initialisers that follow. The preset buttons are looked up by position, which is why Preset has
// to match the order of the catalogue's presets.
Formchords::Formchords(ChordsState &state, const ExerciseContext &context, QWidget *parent)
    : CatalogueWindow(exercise, state, context, catalogueDescription(), parent), Frame1(catalogue),
      All(catalogue->presetButton(AllTypes)), None(catalogue->presetButton(NoTypes)),
      Triads(catalogue->presetButton(TriadTypes)), mainbutton(catalogue->presetButton(MainTypes)),
      Frame2(buildSequenceFrame()), Frame3(timingFrame)
{
    // The arrays only alias the frame's own boxes and buttons, with the type index as position.
    for (int i = 0; i < typeCount; ++i) {
        chord[static_cast<std::size_t>(i)] = catalogue->box(i);
        playchord[static_cast<std::size_t>(i)] = catalogue->answerButton(i);
    }
    connect(catalogue, &CatalogueFrame::answerPressed, this, &Formchords::playchord_Click);
    setOctaveRule(true);
    setPlayedRule(NoteGrouper::Rule::Chord);
    useRootList("Label9");
    useInversionChoice();
    arrangeBeside(catalogue, {Row {Frame2, Frame3}, Row {rootList, inversionChoice}});
}

QGroupBox *Formchords::buildSequenceFrame()
{
    // Called from the constructor's initialiser list, so it may rely on the base class but not on
    // members initialised after Frame2. Sharing the frame as parent makes the two radio buttons
    // exclude each other.
    auto *frame = new QGroupBox(tr("Sequence"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    Chordoption = new QRadioButton(tr("Chord"), frame);
    Chordoption->setObjectName(QStringLiteral("Chordoption"));
    Arpeggiooption = new QRadioButton(tr("Arpeggio"), frame);
    Arpeggiooption->setObjectName(QStringLiteral("Arpeggiooption"));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(Chordoption);
    layout->addWidget(Arpeggiooption);

    whenSelected(Chordoption, &Formchords::Chordoption_Click);
    whenSelected(Arpeggiooption, &Formchords::Arpeggiooption_Click);
    return frame;
}

void Formchords::setStartingState()
{
    Chordoption->setChecked(true);
    mainbutton_Click();
    FillChordTables();
}

// Until this has run, tables_ does not hold the catalogue, so it has to come before the first
// notesOf().
void Formchords::FillChordTables() { tables_ = ChordTables::filled(); }

void Formchords::All_Click() { catalogue->applyPreset(AllTypes); }
void Formchords::None_Click() { catalogue->applyPreset(NoTypes); }
void Formchords::Triads_Click() { catalogue->applyPreset(TriadTypes); }
void Formchords::mainbutton_Click() { catalogue->applyPreset(MainTypes); }

// A block chord does not use the pause.
void Formchords::Chordoption_Click() { Frame3->setEnabled(false); }
void Formchords::Arpeggiooption_Click() { Frame3->setEnabled(true); }

void Formchords::playchord_Click(int Index) { answerClicked(Index); }

std::vector<int> Formchords::notesOf(int item, int root) const { return tables_.notes(item, root); }

std::vector<int> Formchords::inversionsOf(int item) const { return ChordCatalogue::inversions(item); }

bool Formchords::play(const std::vector<int> &notes, bool)
{
    // The buttons are read at each call, so a changed choice applies from the next playing on.
    // With neither checked, nothing sounds and the result is still true.
    if (Chordoption->isChecked())
        return playNotes(notes, Spacing::Together, PauseKind::Blocking);
    if (Arpeggiooption->isChecked())
        return playNotes(notes, Spacing::AfterEach, PauseKind::Blocking);
    return true;
}

QString Formchords::questionName() const
{
    const char *type = ChordCatalogue::of(catalogueState.drawn).name;
    return PitchNames::name(catalogueState.root()) + QLatin1Char(' ')
        + QCoreApplication::translate("ChordCatalogue", type);
}

std::optional<ExerciseWindow::PlayedAnswer> Formchords::recognisePlayed(const std::vector<int> &notes) const
{
    // Several rows can fit one group: 64, 67, 69, 72 has no match on its lowest note, but is min7
    // over 69 and 6 over 72, giving rows 4 and 7. The drawn type is passed along for the choice
    // among them, and a negative row means no answer.
    const int row = pickPlayedRow(ChordRecogniser::recognise(notes), catalogueState.drawn);
    if (row < 0)
        return std::nullopt;
    return PlayedAnswer {row, QCoreApplication::translate("ChordCatalogue", ChordCatalogue::of(row).name)};
}
