#pragma once

#include "exercise/ExerciseWindow.h"
#include "exercises/harmony/HarmonyKey.h"
#include "exercises/harmony/KeySteps.h"

#include <array>

class CatalogueFrame;
class QComboBox;
struct HarmonyState;

// The harmony exercise: the triad of one of the ticked degrees I..VII of the
// chosen major or minor key, played as a block chord (with "2 roots" its root
// doubled an octave below) or as an arpeggio, and named by its degree.
class formarmonia : public ExerciseWindow {
    Q_OBJECT

public:
    // The launcher's number of the harmony exercise.
    static constexpr int exercise = 4;

    formarmonia(HarmonyState &state, const ExerciseContext &context, QWidget *parent = nullptr);

public slots:
    void Chordoption_Click();
    void Arpeggiooption_Click();
    // In Test mode the answer; in practice mode the pressed degree's chord,
    // in the key chosen now, becomes the question and is played.
    void playchord_Click(int Index);

protected:
    void InitWindow() override;
    bool drawQuestion() override;
    // The chord together, or an arpeggio with the pause after every note;
    // either way the window takes no input until it has sounded.
    void PlayQuestion() override;
    // Root, quality and degree, the quality named in the key the question
    // was built in.
    QString revealText() const override;
    void playCandidate(int index) override;
    bool isRightAnswer(int index) const override;

    CatalogueFrame *Frame1;
    std::array<QCheckBox *, HarmonyKey::degreeCount> chord{};
    std::array<QPushButton *, HarmonyKey::degreeCount> playchord{};
    QGroupBox *Frame7;
    QRadioButton *optmajor;
    QRadioButton *optminor;
    QLabel *Label1;
    QComboBox *Combo1;
    QGroupBox *Frame2;
    QRadioButton *Arpeggiooption;
    QRadioButton *Chordoption;
    QCheckBox *tworoots;

private:
    void buildChordFrame();
    void buildKeyFrame();
    void buildSequenceFrame();
    void FillKeySteps();
    // The key of the tonic list and the mode buttons as they are now.
    HarmonyKey chosenKey() const;
    // Makes the chord of a degree in the key chosen now the question.
    void buildQuestion(int degree);

    HarmonyState &state_;
    KeySteps keysteps;
};
