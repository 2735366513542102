#include "exercise/CatalogueWindow.h"

#include "exercise/CatalogueState.h"
#include "exercise/MistakeWeights.h"
#include "exercise/RootList.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CatalogueWindow::CatalogueWindow(const ExerciseVocabulary &vocabulary, CatalogueState &state,
    const ExerciseContext &context, const CatalogueFrame::Description &description, QWidget *parent)
    : ExerciseWindow(vocabulary, state, context, parent), catalogueState(state),
      catalogue(new CatalogueFrame(description, this))
{
}

QWidget *CatalogueWindow::buildRootList(const char *labelName)
{
    auto *panel = new QWidget(this);
    rootLabel = new QLabel(tr("Root"), panel);
    rootLabel->setObjectName(QString::fromLatin1(labelName));
    Combo1 = new QComboBox(panel);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int entry = 0; entry < RootList::entryCount; ++entry)
        Combo1->addItem(QString::fromLatin1(RootList::caption(entry)));
    rootLabel->setBuddy(Combo1);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rootLabel);
    layout->addWidget(Combo1);
    layout->addStretch(1);
    return panel;
}

int CatalogueWindow::questionRoot()
{
    const int root = RootList::root(Combo1->currentIndex(), random);
    return octaveRule_ ? RootList::lowered(root) : root;
}

int CatalogueWindow::practiceRoot()
{
    // Drawn on every press, even when the question's root is taken.
    const int candidate = RootList::root(Combo1->currentIndex(), random);
    return catalogueState.hasQuestion() ? catalogueState.root() : candidate;
}

QString CatalogueWindow::revealText() const
{
    return catalogueState.hasQuestion() ? questionName() : QString();
}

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

void CatalogueWindow::PlayQuestion()
{
    play(catalogueState.notes, false);
}

void CatalogueWindow::playCandidate(int index)
{
    catalogueState.practice = notesOf(index, practiceRoot());
    play(catalogueState.practice, true);
}

bool CatalogueWindow::isRightAnswer(int index) const
{
    return index == catalogueState.drawn;
}

std::vector<RunStatistics::Answer> CatalogueWindow::judgedAnswers(int index) const
{
    return {{catalogueState.drawn, index}};
}

QStringList CatalogueWindow::entryNames() const
{
    QStringList names;
    for (int i = 0; i < catalogue->count(); ++i)
        names << catalogue->answerButton(i)->accessibleName();
    return names;
}

void CatalogueWindow::pressAnswer(int index) { catalogue->answerButton(index)->click(); }
