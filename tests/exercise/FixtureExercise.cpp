/*
 * Asks for one of four note pairs through the overrides the exercise frame declares.
 * drawQuestion() stores the answer's index in a state held by reference, which must outlive the
 * window; playback, the reveal text and the check of an answer read it from there. A button click
 * hands its index to answerClicked().
 */
#include "FixtureExercise.h"

#include "exercise/RandomSource.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FixtureExercise::FixtureExercise(
    const ExerciseVocabulary &vocabulary, FixtureState &state, const ExerciseContext &context, Wait playbackWait)
    : ExerciseWindow(vocabulary, state, context), state_(state), playbackWait_(playbackWait)
{
    auto *answers = new QWidget(this);
    answers->setObjectName(QStringLiteral("answers"));
    auto *layout = new QVBoxLayout(answers);
    for (int i = 0; i < answerCount; ++i) {
        answer_[i] = new QPushButton(QStringLiteral("Answer %1").arg(i), answers);
        answer_[i]->setObjectName(QStringLiteral("answer%1").arg(i));
        layout->addWidget(answer_[i]);
        connect(answer_[i], &QPushButton::clicked, this, [this, i] { answer_Click(i); });
    }
    arrangeBeside(answers, {Row {timingFrame}});
}

void FixtureExercise::answer_Click(int index) { answerClicked(index); }

bool FixtureExercise::drawQuestion()
{
    // Returns before anything changes, so the question drawn earlier stays in the state.
    if (nothingToAsk)
        return false;
    startNewQuestion();
    // Entries count from 1 and answers from 0: entry 3 becomes question 2, played as notes 64 and
    // 76.
    state_.question = random.entry(answerCount) - 1;
    return true;
}

bool FixtureExercise::wait(double seconds)
{
    switch (playbackWait_) {
    case Wait::None: return true;
    case Wait::WithEvents: return pauseWithEvents(seconds);
    case Wait::Blocking: return pauseBlocking(seconds);
    }
    return true;
}

void FixtureExercise::PlayQuestion()
{
    verdictsAtPlayback << rightwronglabel->text();
    answersAtPlayback << showlabel->text();
    const int question = state_.question;
    playNote(firstNote(question));
    // A wait that returns false ends the playback here, and the second note is never sent.
    if (!wait(timingPause()))
        return;
    playNote(secondNote(question));
}

QString FixtureExercise::revealText() const
{
    return state_.question < 0 ? QString() : QStringLiteral("Answer %1").arg(state_.question);
}

void FixtureExercise::playCandidate(int index) { playNote(candidateNote(index)); }

bool FixtureExercise::isRightAnswer(int index) const { return index == state_.question; }
