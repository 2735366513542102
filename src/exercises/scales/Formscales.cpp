#include "exercises/scales/Formscales.h"

#include "exercise/CatalogueFrame.h"
#include "exercise/PitchNames.h"
#include "exercise/RootList.h"
#include "exercises/scales/ScaleCatalogue.h"
#include "exercises/scales/ScalesState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

enum Preset { AllScales, NoScales, MainScales, AllModes };

CatalogueFrame::Description frameDescription()
{
    CatalogueFrame::Description d;
    d.frame = "Frame1";
    d.caption = QObject::tr("Scales and Modes");
    d.boxes = "scales";
    d.buttons = "playscale";
    for (int r = 0; r < ScaleCatalogue::rowCount; ++r)
        d.captions << QString::fromLatin1(ScaleCatalogue::row(r).caption);
    d.presets = ScaleCatalogue::presets();
    d.presetPanel = "Picture1";
    return d;
}

} // namespace

Formscales::Formscales(ScalesState &state, const ExerciseContext &context, QWidget *parent)
    : ExerciseWindow(exercise, state, context, parent), state_(state)
{
    Frame1 = new CatalogueFrame(frameDescription(), this);
    for (int r = 0; r < ScaleCatalogue::rowCount; ++r) {
        scales[static_cast<std::size_t>(r)] = Frame1->box(r);
        playscale[static_cast<std::size_t>(r)] = Frame1->answerButton(r);
    }
    Allscales = Frame1->presetButton(AllScales);
    Nonescales = Frame1->presetButton(NoScales);
    Main = Frame1->presetButton(MainScales);
    Allmodes = Frame1->presetButton(AllModes);
    connect(Frame1, &CatalogueFrame::answerPressed, this, &Formscales::playscale_Click);

    Label2 = new QLabel(tr("Root"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int entry = 0; entry < RootList::entryCount; ++entry)
        Combo1->addItem(QString::fromLatin1(RootList::caption(entry)));
    Label2->setBuddy(Combo1);

    arrangeBeside(Frame1, {{timingFrame}, {Label2}, {Combo1}}, ScoreFrames::OnTheRight);
}

void Formscales::InitWindow()
{
    Combo1->setCurrentIndex(1);
    setStartingSliders();
    setNotestOff();
    disableRevealAndRepeat();
    enableAutoNew();
    Main_Click();
    FillScaleTable();
    answered = true;
}

void Formscales::FillScaleTable()
{
    table_.FillScaleTable();
}

void Formscales::Allscales_Click() { Frame1->applyPreset(AllScales); }
void Formscales::Nonescales_Click() { Frame1->applyPreset(NoScales); }
void Formscales::Main_Click() { Frame1->applyPreset(MainScales); }
void Formscales::Allmodes_Click() { Frame1->applyPreset(AllModes); }

bool Formscales::drawQuestion()
{
    const Selection rows = Frame1->selection();
    if (rows.isEmpty())
        return false;
    startNewQuestion();
    state_.questscale = rows.draw(random);
    const int root = RootList::lowered(RootList::root(Combo1->currentIndex(), random));
    state_.notecount = table_.build(state_.questscale, root, state_.scalenotes);
    return true;
}

bool Formscales::playScale(const ScaleTable::Notes &notes, int count)
{
    return playNotes(std::vector<int>(notes.begin(), notes.begin() + count), Spacing::AfterEach,
                     PauseKind::Blocking);
}

void Formscales::PlayQuestion()
{
    playScale(state_.scalenotes, state_.notecount);
}

void Formscales::playscale_Click(int Index)
{
    answerClicked(Index);
}

void Formscales::playCandidate(int index)
{
    // Drawn on every press, so that "Random" draws as often whether or not
    // a question exists; no octave rule here.
    const int candidate = RootList::root(Combo1->currentIndex(), random);
    const int root = state_.scalenotes[0] != 0 ? state_.scalenotes[0] : candidate;
    const int count = table_.build(index, root, state_.playnotes);
    playScale(state_.playnotes, count);
}

bool Formscales::isRightAnswer(int index) const
{
    return index == state_.questscale;
}

QString Formscales::revealText() const
{
    return PitchNames::name(state_.scalenotes[0]) + QLatin1Char(' ')
        + QString::fromLatin1(ScaleCatalogue::row(state_.questscale).revealName);
}
