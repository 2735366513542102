#pragma once

#include "exercise/CatalogueWindow.h"
#include "exercise/ExerciseVocabulary.h"

class QComboBox;
class QRadioButton;
class RootListPanel;
struct IntervalsState;

// The intervals exercise: an interval from the unison to the octave, drawn
// from the ticked ones on a fixed or random first note, played ascending,
// descending or with both notes together, and named with one of thirteen
// answer buttons.
class formintervalli : public CatalogueWindow {
    Q_OBJECT

public:
    // What the common frames of this window are called and how they
    // differ from the other exercises'.
    static constexpr ExerciseVocabulary exercise {
        .windowName = "formintervalli",
        .windowTitle = "Intervals",
        .controlsFrame = "Frame6",
        .testOptionsFrame = "Frame4",
        .timingFrame = "Frame3",
        .timingCaption = "Interval time [ms]",
        .timingSlider = "slidermultinotes",
        .timingLabel = "slidermultinoteslabel",
        .timingMinimum = 0,
        .timingMaximum = 2000,
        .timingSmallStep = 10,
        .timingLargeStep = 5,
        .timingTickInterval = 100,
        .timingStart = 1250,
        .timingLabelText = "1000",
        .timingFrameEnabled = false,
        .timingLabelEnabled = true,
        .rightAnswersCaption = "Label2",
        .showlabelPointSize = 16.5,
        .keepsVerdictUnderAutoNew = true,
        .clearsOnNoAnswers = true,
        .revealsAfterScore = false,
    };

    formintervalli(IntervalsState &state, const ExerciseContext &context, QWidget *parent = nullptr);

public slots:
    void All_Click();
    void None_Click();
    void mainintervals_Click();
    void ascending_Click();
    void discending_Click();
    void together_Click();
    void playint_Click(int Index);

protected:
    void InitWindow() override;
    std::vector<int> notesOf(int item, int root) const override;
    // Both notes at once with Together; else one after the other with the
    // interval time between them, which lets events through for a question
    // and holds input back for a practice playback.
    bool play(const std::vector<int> &notes, bool practice) override;
    QString questionName() const override;
    // Two notes played, together or one after the other.
    std::optional<PlayedAnswer> recognisePlayed(const std::vector<int> &notes) const override;

    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QRadioButton *ascending;
    QRadioButton *discending;
    QRadioButton *together;
    QGroupBox *Frame3;
    // The root list and its Combo1.
    RootListPanel *rootList;
    QComboBox *Combo1;

private:
    QGroupBox *buildDirectionFrame();
};
