#include "exercise/CatalogueWindow.h"

#include "exercise/CatalogueState.h"
#include "exercise/MistakeWeights.h"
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
    return catalogueState.hasQuestion() ? catalogueState.root() : candidate;
}

QString CatalogueWindow::revealText() const { return catalogueState.hasQuestion() ? questionName() : QString(); }

bool CatalogueWindow::drawQuestion()
{
    const Selection pool = catalogue->selection();
    if (pool.isEmpty())
        return false;
    const int item = favourMistakes() ? mistakeWeights().draw(pool, random) : pool.draw(random);
    const int root = questionRoot();
    startNewQuestion();
    catalogueState.drawn = item;
    catalogueState.notes = notesOf(item, root);
    return true;
}

void CatalogueWindow::PlayQuestion() { play(catalogueState.notes, false); }

void CatalogueWindow::playCandidate(int index)
{
    catalogueState.practice = notesOf(index, practiceRoot());
    play(catalogueState.practice, true);
}

bool CatalogueWindow::isRightAnswer(int index) const { return index == catalogueState.drawn; }

std::vector<RunStatistics::Answer> CatalogueWindow::judgedAnswers(int index) const
{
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

void CatalogueWindow::pressAnswer(int index) { catalogue->answerButton(index)->click(); }

std::optional<ExerciseSession::QuestionKey> CatalogueWindow::questionKey() const
{
    if (!catalogueState.hasQuestion())
        return std::nullopt;
    const std::vector<int> &notes = catalogueState.notes;
    return ExerciseSession::QuestionKey {
        {catalogueState.root() % 12, false}, *std::min_element(notes.begin(), notes.end())};
}

void CatalogueWindow::enableAnswers(bool enabled)
{
    for (int i = 0; i < catalogue->count(); ++i)
        catalogue->answerButton(i)->setEnabled(enabled);
}

void CatalogueWindow::useRootList(const char *labelName)
{
    rootList = new RootListPanel(labelName, this);
    takeRootsFrom(*rootList);
}
