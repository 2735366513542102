#pragma once

#include "exercise/ExerciseState.h"
#include "exercise/ExerciseWindow.h"

#include <QStringList>

#include <array>

class QPushButton;

// The question of the fixture exercise: one of four answers, each a pair of
// notes an octave apart.
struct FixtureState : ExerciseState {
    int question = -1; // none drawn yet
};

// A small exercise on the common frame, for proving the frame before the
// real exercises exist. Its question is answer k of four (drawn as entry
// k + 1 of 4), played as note 60 + 2k, a pause of the timing slider, and
// note 72 + 2k. In practice mode answer button k plays note 90 + k.
class FixtureExercise : public ExerciseWindow {
    Q_OBJECT

public:
    enum class Wait { None, WithEvents, Blocking };
    static constexpr int answerCount = 4;

    FixtureExercise(
        const ExerciseVocabulary &vocabulary, FixtureState &state, const ExerciseContext &context, Wait playbackWait);

    static int firstNote(int question) { return 60 + 2 * question; }
    static int secondNote(int question) { return 72 + 2 * question; }
    static int candidateNote(int index) { return 90 + index; }

    void answer_Click(int index);

    // Nothing is ticked: drawQuestion() finds nothing to ask.
    bool nothingToAsk = false;
    // What rightwronglabel and showlabel showed each time a playback began.
    QStringList verdictsAtPlayback;
    QStringList answersAtPlayback;

protected:
    bool drawQuestion() override;
    void PlayQuestion() override;
    QString revealText() const override;
    void playCandidate(int index) override;
    bool isRightAnswer(int index) const override;

private:
    bool wait(double seconds);

    FixtureState &state_;
    Wait playbackWait_;
    std::array<QPushButton *, answerCount> answer_ {};
};
