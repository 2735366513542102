/*
 * Runs the question cycle of a window whose answers are the entries of a CatalogueFrame.
 * drawQuestion() picks entry, root and inversion and stores them in catalogueState;
 * PlayQuestion(), the judging, the reveal and the key context then read them from there. Notes are
 * stored in root position and pass through voiced() whenever they are to sound. A source of roots
 * must be set, by takeRootsFrom() or useRootList(), before a question or a practice playback needs
 * one.
 */
#include "exercise/CatalogueWindow.h"

#include "exercise/CatalogueState.h"
#include "exercise/ChordInversion.h"
#include "exercise/InversionChoice.h"
#include "exercise/MistakeWeights.h"
#include "exercise/RandomSource.h"
#include "exercise/RootList.h"
#include "exercise/RootListPanel.h"
#include "exercise/RootSource.h"

#include <QPushButton>

#include <algorithm>

CatalogueWindow::CatalogueWindow(const ExerciseVocabulary &vocabulary, CatalogueState &state,
    const ExerciseContext &context, const CatalogueFrame::Description &description, QWidget *parent)
    : ExerciseWindow(vocabulary, state, context, parent), catalogueState(state),
      catalogue(new CatalogueFrame(description, this))
{
    connect(catalogue, &CatalogueFrame::ticksChanged, this, &CatalogueWindow::askableEntriesChanged);
}

int CatalogueWindow::questionRoot()
{
    const int root = roots_->root(random);
    return octaveRule_ ? RootList::lowered(root) : root;
}

int CatalogueWindow::practiceRoot()
{
    // Drawn on every press, even when the question's root is taken.
    const int candidate = roots_->root(random);
    // The question's root was stored after the octave rule, so practice follows the lowered pitch;
    // the fresh candidate is used as drawn.
    return catalogueState.hasQuestion() ? catalogueState.root() : candidate;
}

QString CatalogueWindow::revealText() const
{
    return catalogueState.hasQuestion() ? ChordInversion::named(questionName(), catalogueState.inversion) : QString();
}

int CatalogueWindow::drawInversion(int item)
{
    if (!inversionChoice || !inversionChoice->any())
        return 0;
    const std::vector<int> inversions = inversionsOf(item);
    // random.entry() counts from 1, hence the subtraction: of three inversions, a draw of 3 takes
    // index 2.
    return inversions.at(static_cast<std::size_t>(random.entry(static_cast<int>(inversions.size())) - 1));
}

int CatalogueWindow::practiceInversion(int item) const
{
    const std::vector<int> inversions = inversionsOf(item);
    // An entry may lack the question's inversion, as a triad lacks a third one; it then sounds in
    // root position.
    const bool has = std::find(inversions.begin(), inversions.end(), catalogueState.inversion) != inversions.end();
    return has ? catalogueState.inversion : 0;
}

std::vector<int> CatalogueWindow::inversionsOf(int) const { return {0}; }

std::vector<int> CatalogueWindow::voiced(const std::vector<int> &notes, int inversion) const
{
    return ChordInversion::voiced(notes, inversion);
}

bool CatalogueWindow::drawQuestion()
{
    const Selection pool = catalogue->selection();
    // Leaving before startNewQuestion() keeps the previous question and its serial current when no
    // box is ticked.
    if (pool.isEmpty())
        return false;
    const int item = favourMistakes() ? mistakeWeights().draw(pool, random) : pool.draw(random);
    const int root = questionRoot();
    const int inversion = drawInversion(item);
    // Raises the serial by which a playback still waiting in a pause finds that its question has
    // been replaced.
    startNewQuestion();
    catalogueState.drawn = item;
    catalogueState.notes = notesOf(item, root);
    catalogueState.inversion = inversion;
    return true;
}

void CatalogueWindow::PlayQuestion() { play(voiced(catalogueState.notes, catalogueState.inversion), false); }

void CatalogueWindow::playCandidate(int index)
{
    // Kept apart from the question's notes, so Repeat still plays the question after any amount of
    // practice.
    catalogueState.practice = voiced(notesOf(index, practiceRoot()), practiceInversion(index));
    play(catalogueState.practice, true);
}

bool CatalogueWindow::isRightAnswer(int index) const { return index == catalogueState.drawn; }

std::vector<RunStatistics::Answer> CatalogueWindow::judgedAnswers(int index) const
{
    // One pair of asked and answered entry, recorded for right and wrong answers alike.
    return {{catalogueState.drawn, index}};
}

QStringList CatalogueWindow::entryNames() const
{
    QStringList names;
    for (int i = 0; i < catalogue->count(); ++i)
        names << catalogue->entryName(i);
    return names;
}

std::vector<int> CatalogueWindow::askableEntries() const { return catalogue->selection().indexes(); }

// Goes through the button's own clicked signal, so a played answer takes the same path as a mouse
// click, and a disabled button ignores it.
void CatalogueWindow::pressAnswer(int index) { catalogue->answerButton(index)->click(); }

std::optional<ExerciseSession::QuestionKey> CatalogueWindow::questionKey() const
{
    // Also keeps min_element() below from being dereferenced on an empty list.
    if (!catalogueState.hasQuestion())
        return std::nullopt;
    // The context stands under the question as it sounds, inverted or not.
    const std::vector<int> notes = voiced(catalogueState.notes, catalogueState.inversion);
    // The tonic stays the root while the lowest note follows the inversion: 60 64 67 in first
    // inversion sounds as 64 67 72, giving tonic 0 and lowest note 64.
    return ExerciseSession::QuestionKey {
        {catalogueState.root() % 12, false}, *std::min_element(notes.begin(), notes.end())};
}

void CatalogueWindow::enableAnswers(bool enabled)
{
    for (int i = 0; i < catalogue->count(); ++i)
        catalogue->answerButton(i)->setEnabled(enabled);
}

void CatalogueWindow::useInversionChoice() { inversionChoice = new InversionChoice(this); }

void CatalogueWindow::useRootList(const char *labelName)
{
    rootList = new RootListPanel(labelName, this);
    takeRootsFrom(*rootList);
}
