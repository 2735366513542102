#pragma once

#include "exercise/CatalogueWindow.h"
#include "exercise/ExerciseVocabulary.h"

class QRadioButton;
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
        .windowTitle = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Intervals"),
        .timingCaption = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Interval time [ms]"),
        .timingSmallStep = 10,
        .keepsVerdictUnderAutoNew = true,
        .hasContext = true,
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
    void setStartingState() override;
    std::vector<int> notesOf(int item, int root) const override;
    // Both notes at once with Together; else one after the other with the
    // interval time between them, which lets events through for a question
    // and holds input back for a practice playback.
    bool play(const std::vector<int> &notes, bool practice) override;
    QString questionName() const override;
    // Two notes played, together or one after the other.
    std::optional<PlayedAnswer> recognisePlayed(const std::vector<int> &notes) const override;
    // The second note sung goes the way the question's does; notes heard
    // together are sung from the lower.
    SungOctaves::Fold sungOctaves() const override;

    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QRadioButton *ascending;
    QRadioButton *discending;
    QRadioButton *together;
    QGroupBox *Frame3;

private:
    QGroupBox *buildDirectionFrame();
};
