/*
 * Runs the intervals exercise on top of CatalogueWindow: two notes are built from a root and a
 * size in semitones, played, and named by that size. The direction buttons are the setting shared
 * by the methods here. They decide where the second note lies, whether the notes sound together,
 * and how sung octaves are folded. The interval index from the catalogue is used unchanged as the
 * item, the answer and the number of semitones.
 */
#include "exercises/intervals/formintervalli.h"

#include "exercise/RootListPanel.h"
#include "exercises/intervals/IntervalCatalogue.h"
#include "exercises/intervals/IntervalRecogniser.h"
#include "exercises/intervals/IntervalsState.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Positions in IntervalCatalogue::presets(); they have to change along with the order of that
// list.
constexpr int allPreset = 0;
constexpr int nonePreset = 1;
constexpr int mainPreset = 2;

CatalogueFrame::Description catalogueDescription()
{
    // The caption stands over the two columns, the boxes and the buttons.
    return {.frame = "Frame1",
        .caption = formintervalli::tr("Interval Choose              Play"),
        .boxes = "inter",
        .captions = IntervalCatalogue::captions(),
        .buttons = "playint",
        .presets = IntervalCatalogue::presets()};
}

} // namespace

formintervalli::formintervalli(IntervalsState &state, const ExerciseContext &context, QWidget *parent)
    : CatalogueWindow(exercise, state, context, catalogueDescription(), parent), Frame1(catalogue),
      Frame2(buildDirectionFrame()), Frame3(timingFrame)
{
    connect(catalogue, &CatalogueFrame::answerPressed, this, &formintervalli::playint_Click);
    setPlayedRule(NoteGrouper::Rule::Pair);
    // The root list is set up before the arrangement below, which places rootList in its second
    // row.
    useRootList("Label9");
    arrangeBeside(catalogue, {Row {Frame2, Frame3}, Row {rootList}});
}

QGroupBox *formintervalli::buildDirectionFrame()
{
    auto *frame = new QGroupBox(tr("Direction"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    ascending = new QRadioButton(tr("Ascending"), frame);
    ascending->setObjectName(QStringLiteral("ascending"));
    discending = new QRadioButton(tr("Discending"), frame);
    discending->setObjectName(QStringLiteral("discending"));
    together = new QRadioButton(tr("Together"), frame);
    together->setObjectName(QStringLiteral("together"));
    auto *layout = new QVBoxLayout(frame);
    // No direction is ticked here; setStartingState() ticks Ascending.
    for (QRadioButton *option : {ascending, discending, together})
        layout->addWidget(option);

    whenSelected(ascending, &formintervalli::ascending_Click);
    whenSelected(discending, &formintervalli::discending_Click);
    whenSelected(together, &formintervalli::together_Click);
    return frame;
}

void formintervalli::setStartingState()
{
    ascending->setChecked(true);
    // Uses the same path as the preset button, so the window starts with the main intervals.
    mainintervals_Click();
}

void formintervalli::All_Click() { catalogue->applyPreset(allPreset); }
void formintervalli::None_Click() { catalogue->applyPreset(nonePreset); }
void formintervalli::mainintervals_Click() { catalogue->applyPreset(mainPreset); }

// Both directions play one note after the other and need the pause, so each enables the timing
// frame that Together disables.
void formintervalli::ascending_Click() { Frame3->setEnabled(true); }
void formintervalli::discending_Click() { Frame3->setEnabled(true); }
// The pause is not used when the notes sound together.
void formintervalli::together_Click() { Frame3->setEnabled(false); }

void formintervalli::playint_Click(int Index) { answerClicked(Index); }

std::vector<int> formintervalli::notesOf(int item, int root) const
{
    // The root comes first in every direction. Root 60 and item 4 give 60, 64, or 60, 56 when
    // descending. Together counts as ascending, since only the descending button is asked.
    return {root, IntervalCatalogue::secondNote(root, item, discending->isChecked())};
}

bool formintervalli::play(const std::vector<int> &notes, bool practice)
{
    if (together->isChecked())
        return playNotes(notes, Spacing::Together, PauseKind::WithEvents);
    // Only notes played in turn distinguish practice, whose pause blocks, from a question, whose
    // pause lets events through.
    return playNotes(notes, Spacing::Between, practice ? PauseKind::Blocking : PauseKind::WithEvents);
}

QString formintervalli::questionName() const { return IntervalCatalogue::revealName(catalogueState.drawn); }

std::optional<ExerciseWindow::PlayedAnswer> formintervalli::recognisePlayed(const std::vector<int> &notes) const
{
    const std::optional<int> semitones = IntervalRecogniser::recognise(notes);
    if (!semitones)
        return std::nullopt;
    // The recogniser returns 0..12, which fits the thirteen captions. Notes 60 and 76 are 16 apart
    // and give 4, "3rd major", and the order in which they were played makes no difference.
    return PlayedAnswer {*semitones, IntervalCatalogue::captions().at(*semitones)};
}

SungOctaves::Fold formintervalli::sungOctaves() const
{
    // Matches notesOf(): the second note is expected below the first only when descending, and
    // above it for Ascending and Together.
    return discending->isChecked() ? SungOctaves::Fold::BelowFirst : SungOctaves::Fold::AboveFirst;
}
