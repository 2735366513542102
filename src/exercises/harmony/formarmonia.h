#pragma once

#include "exercise/CatalogueWindow.h"
#include "exercise/ExerciseVocabulary.h"
#include "exercise/RootSource.h"
#include "exercises/harmony/HarmonyKey.h"
#include "exercises/harmony/KeySteps.h"

#include <array>

class QComboBox;
class QRadioButton;
struct HarmonyState;

// The harmony exercise: the triad of one of the ticked degrees I..VII of the
// chosen major or minor key, played as a block chord (with "2 roots" its root
// doubled an octave below) or as an arpeggio, and named by its degree. Its
// roots are the tonic of the key chosen in its key list.
class formarmonia : public CatalogueWindow, private RootSource {
    Q_OBJECT

public:
    // What the common frames of this window are called and how they
    // differ from the other exercises'.
    static constexpr ExerciseVocabulary exercise {
        .windowName = "formarmonia",
        .windowTitle = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Armony"),
        .timingCaption = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Arpeggio time [ms]"),
        .timingSlider = "sliderintervals",
        .timingLabel = "sliderintervalslabel",
        .timingStart = 250,
        .clearsOnNoAnswers = false,
        .hasContext = true,
    };

    formarmonia(HarmonyState &state, const ExerciseContext &context, QWidget *parent = nullptr);

public slots:
    void Chordoption_Click();
    void Arpeggiooption_Click();
    // In Test mode the answer; in practice mode the pressed degree's chord,
    // in the key chosen now, becomes the question and is played.
    void playchord_Click(int Index);

protected:
    void setStartingState() override;
    // The triad of a degree in the mode chosen now, on the key's tonic.
    std::vector<int> notesOf(int item, int root) const override;
    // The degree's inversions in the key chosen now (HarmonyKey::inversions()).
    std::vector<int> inversionsOf(int item) const override;
    // HarmonyKey::voiced().
    std::vector<int> voiced(const std::vector<int> &notes, int inversion) const override;
    bool drawQuestion() override;
    // The chord together, or an arpeggio with the pause after every note;
    // either way the window takes no input until it has sounded.
    bool play(const std::vector<int> &notes, bool practice) override;
    void playCandidate(int index) override;
    // Root, quality and degree, the quality named in the key the question
    // was built in.
    QString questionName() const override;
    // The key the question was built in.
    std::optional<ExerciseSession::QuestionKey> questionKey() const override;
    // A triad of the key chosen now, in any inversion.
    std::optional<PlayedAnswer> recognisePlayed(const std::vector<int> &notes) const override;

    QGroupBox *Frame1;
    std::array<QCheckBox *, HarmonyKey::degreeCount> chord {};
    std::array<QPushButton *, HarmonyKey::degreeCount> playchord {};
    QGroupBox *Frame7;
    QRadioButton *optmajor;
    QRadioButton *optminor;
    QLabel *Label1;
    // The key list: the twelve tonics, "Fixed C" .. "Fixed B".
    QComboBox *Combo1;
    QGroupBox *Frame2;
    QRadioButton *Arpeggiooption;
    QRadioButton *Chordoption;
    QCheckBox *tworoots;
    QGroupBox *Frame3;

private:
    // The tonic of the key chosen now.
    int root(RandomSource &random) const override;
    QGroupBox *buildKeyFrame();
    QGroupBox *buildSequenceFrame();
    void FillKeySteps();
    // The key of the tonic list and the mode buttons as they are now.
    HarmonyKey chosenKey() const;

    HarmonyState &state_;
    KeySteps keysteps;
};
