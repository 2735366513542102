#include "exercises/harmony/formarmonia.h"

#include "exercise/CatalogueFrame.h"
#include "exercises/harmony/HarmonyNames.h"
#include "exercises/harmony/HarmonyState.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QStringList degreeCaptions()
{
    QStringList captions;
    for (int d = 0; d < HarmonyKey::degreeCount; ++d)
        captions << HarmonyNames::degreeCaption(d);
    return captions;
}

// What a screen reader says for the caption-less answer buttons.
QStringList degreeAnswerNames()
{
    QStringList names;
    for (int d = 0; d < HarmonyKey::degreeCount; ++d)
        names << QObject::tr("Degree %1").arg(HarmonyNames::degreeCaption(d));
    return names;
}

template <typename Widget>
Widget *named(Widget *widget, const char *objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// Runs a handler when its option button becomes selected, by the user or
// by the program, and not when it is deselected.
template <typename Window>
void onSelected(QRadioButton *button, Window *window, void (Window::*handler)())
{
    QObject::connect(button, &QRadioButton::toggled, window, [window, handler](bool selected) {
        if (selected)
            (window->*handler)();
    });
}

} // namespace

formarmonia::formarmonia(HarmonyState &state, const ExerciseContext &context, QWidget *parent)
    : ExerciseWindow(exercise, state, context, parent), state_(state)
{
    buildChordFrame();
    buildKeyFrame();
    buildSequenceFrame();
    arrangeBeside(Frame1, {Row{Frame2, timingFrame}, Row{Frame7}});
}

void formarmonia::buildChordFrame()
{
    Frame1 = new CatalogueFrame({.frame = "Frame1",
                                 .caption = tr("Chord"),
                                 .boxes = "chord",
                                 .captions = degreeCaptions(),
                                 .buttons = "playchord",
                                 .answerNames = degreeAnswerNames(),
                                 .tickedAtStart = true},
                                this);
    for (int d = 0; d < HarmonyKey::degreeCount; ++d) {
        chord[static_cast<std::size_t>(d)] = Frame1->box(d);
        playchord[static_cast<std::size_t>(d)] = Frame1->answerButton(d);
    }
    connect(Frame1, &CatalogueFrame::answerPressed, this, &formarmonia::playchord_Click);
}

void formarmonia::buildKeyFrame()
{
    Frame7 = named(new QGroupBox(tr("Key"), this), "Frame7");
    optmajor = named(new QRadioButton(tr("Major"), Frame7), "optmajor");
    optminor = named(new QRadioButton(tr("Minor"), Frame7), "optminor");
    Label1 = named(new QLabel(tr("Key"), Frame7), "Label1");
    Combo1 = named(new QComboBox(Frame7), "Combo1");
    for (int entry = 0; entry < HarmonyKey::tonicCount; ++entry)
        Combo1->addItem(HarmonyNames::tonicEntry(entry));
    Label1->setBuddy(Combo1);
    Combo1->setAccessibleName(tr("Key"));
    optmajor->setChecked(true);

    auto *layout = new QHBoxLayout(Frame7);
    auto *modes = new QVBoxLayout;
    modes->addWidget(optmajor);
    modes->addWidget(optminor);
    layout->addLayout(modes);
    layout->addWidget(Label1);
    layout->addWidget(Combo1, 1);
}

void formarmonia::buildSequenceFrame()
{
    Frame2 = named(new QGroupBox(tr("Sequence"), this), "Frame2");
    Arpeggiooption = named(new QRadioButton(tr("Arpeggio"), Frame2), "Arpeggiooption");
    Chordoption = named(new QRadioButton(tr("Chord"), Frame2), "Chordoption");
    tworoots = named(new QCheckBox(tr("2 roots"), Frame2), "tworoots");
    Chordoption->setChecked(true);
    tworoots->setChecked(true);

    auto *layout = new QVBoxLayout(Frame2);
    layout->addWidget(Arpeggiooption);
    layout->addWidget(Chordoption);
    layout->addWidget(tworoots);

    // Connected after the layout state is set: no handler runs at start.
    onSelected(Chordoption, this, &formarmonia::Chordoption_Click);
    onSelected(Arpeggiooption, this, &formarmonia::Arpeggiooption_Click);
}

void formarmonia::InitWindow()
{
    Combo1->setCurrentIndex(0);
    setStartingSliders();
    setNotestOff();
    disableRevealAndRepeat();
    enableAutoNew();
    FillKeySteps();
    answered = true;
}

void formarmonia::FillKeySteps()
{
    keysteps.FillKeySteps();
}

void formarmonia::Chordoption_Click()
{
    timingFrame->setEnabled(false);
    tworoots->setEnabled(true);
}

void formarmonia::Arpeggiooption_Click()
{
    timingFrame->setEnabled(true);
    tworoots->setChecked(false);
    tworoots->setEnabled(false);
}

HarmonyKey formarmonia::chosenKey() const
{
    return HarmonyKey::chosen(Combo1->currentIndex(), optmajor->isChecked() ? KeyMode::Major : KeyMode::Minor);
}

void formarmonia::buildQuestion(int degree)
{
    startNewQuestion();
    state_.questkey = chosenKey();
    state_.chordnotes = state_.questkey.degreeChord(keysteps, degree, tworoots->isChecked());
    state_.questdegree = degree;
}

bool formarmonia::drawQuestion()
{
    const Selection degrees = Frame1->selection();
    if (degrees.isEmpty())
        return false;
    buildQuestion(degrees.draw(random));
    return true;
}

void formarmonia::PlayQuestion()
{
    if (Chordoption->isChecked())
        playNotes(state_.chordnotes, Spacing::Together, PauseKind::Blocking);
    else if (Arpeggiooption->isChecked())
        playNotes(state_.chordnotes, Spacing::AfterEach, PauseKind::Blocking);
}

void formarmonia::playchord_Click(int Index)
{
    answerClicked(Index);
}

void formarmonia::playCandidate(int index)
{
    buildQuestion(index);
    PlayQuestion();
}

bool formarmonia::isRightAnswer(int index) const
{
    return index == state_.questdegree;
}

QString formarmonia::revealText() const
{
    // Before the first question there is nothing to name.
    if (state_.chordnotes.empty())
        return QString();
    return HarmonyNames::revealText(state_.chordnotes.front(), state_.questkey, state_.questdegree);
}
