/*
 * Fits the scales and modes into the general catalogue window. The constructor gives the base
 * class the captions, presets and control names, then keeps pointers to the widgets it built. One
 * row index serves for the check box, the answer button, the catalogue row and the table row.
 * Notes are built from table_, which setStartingState fills, while captions and reveal names are
 * read from ScaleCatalogue.
 */
#include "exercises/scales/Formscales.h"

#include "exercise/PitchClassSet.h"
#include "exercise/PitchNames.h"
#include "exercise/RootListPanel.h"
#include "exercise/StepNotes.h"
#include "exercises/scales/ScaleCatalogue.h"
#include "exercises/scales/ScaleRecogniser.h"
#include "exercises/scales/ScalesState.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace {

// In the order of the catalogue's presets.
enum Preset { AllScales, NoScales, MainScales, AllModes };

CatalogueFrame::Description catalogueDescription()
{
    QStringList captions;
    // Captions go in row order, so the Index a button hands to playscale_Click is the catalogue
    // row itself.
    for (int r = 0; r < ScaleCatalogue::rowCount; ++r)
        captions << QCoreApplication::translate("ScaleCatalogue", ScaleCatalogue::row(r).caption);
    return {.frame = "Frame1",
        .caption = Formscales::tr("Scales and Modes"),
        .boxes = "scales",
        .captions = captions,
        .buttons = "playscale",
        .presets = ScaleCatalogue::presets()};
}

} // namespace

// The base class must have built catalogue and timingFrame before these members can point into
// them, and the preset buttons are found by their place in the catalogue's list.
Formscales::Formscales(ScalesState &state, const ExerciseContext &context, QWidget *parent)
    : CatalogueWindow(exercise, state, context, catalogueDescription(), parent), Frame1(catalogue), Frame3(timingFrame),
      Allscales(catalogue->presetButton(AllScales)), Nonescales(catalogue->presetButton(NoScales)),
      Main(catalogue->presetButton(MainScales)), Allmodes(catalogue->presetButton(AllModes))
{
    setOctaveRule(true);
    connect(catalogue, &CatalogueFrame::answerPressed, this, &Formscales::playscale_Click);
    setPlayedRule(NoteGrouper::Rule::Sequence);
    useRootList("Label2");
    arrangeBeside(catalogue, {Row {Frame3}, Row {rootList}}, ScoreFrames::OnTheRight);
}

void Formscales::setStartingState()
{
    Main_Click();
    FillScaleTable();
}

void Formscales::FillScaleTable() { table_.FillScaleTable(); }

void Formscales::Allscales_Click() { catalogue->applyPreset(AllScales); }
void Formscales::Nonescales_Click() { catalogue->applyPreset(NoScales); }
void Formscales::Main_Click() { catalogue->applyPreset(MainScales); }
void Formscales::Allmodes_Click() { catalogue->applyPreset(AllModes); }

void Formscales::playscale_Click(int Index) { answerClicked(Index); }

// Reads the table and not the catalogue, so FillScaleTable has to run before the first question or
// practice playback.
std::vector<int> Formscales::notesOf(int item, int root) const { return StepNotes::build(root, table_.steps(item)); }

bool Formscales::play(const std::vector<int> &notes, bool)
{
    return playNotes(notes, Spacing::AfterEach, PauseKind::Blocking);
}

// Needs a drawn scale: ScaleCatalogue::row throws when the index is outside 0..17.
QString Formscales::questionName() const
{
    return PitchNames::name(catalogueState.root()) + QLatin1Char(' ')
        + QCoreApplication::translate("ScaleCatalogue", ScaleCatalogue::row(catalogueState.drawn).revealName);
}

std::optional<ExerciseWindow::PlayedAnswer> Formscales::recognisePlayed(const std::vector<int> &notes) const
{
    // A negative row means the notes make no scale, and the player's notes then count as no
    // answer.
    const int row = pickPlayedRow(ScaleRecogniser::recognise(notes), catalogueState.drawn);
    if (row < 0)
        return std::nullopt;
    return PlayedAnswer {row, QCoreApplication::translate("ScaleCatalogue", ScaleCatalogue::row(row).caption)};
}
