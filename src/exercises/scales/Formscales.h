#pragma once

#include "exercise/CatalogueWindow.h"
#include "exercise/ExerciseVocabulary.h"
#include "exercises/scales/ScaleTable.h"

#include <array>

class QComboBox;
class RootListPanel;
struct ScalesState;

// The scales and modes exercise: a scale or mode drawn from the ticked rows,
// played upward from a fixed or random root to the octave, one note at a
// time with a pause after each, during which the window takes no input. The
// eighteen answer buttons name it, or in practice mode play their scale from
// the question's root.
class Formscales : public CatalogueWindow {
    Q_OBJECT

public:
    // What the common frames of this window are called and how they
    // differ from the other exercises'.
    static constexpr ExerciseVocabulary exercise {
        .windowName = "Formscales",
        .windowTitle = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Scale"),
        .timingCaption = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Intervals [ms]"),
        .timingSlider = "sliderintervals",
        .timingLabel = "sliderintervalslabel",
        .timingStart = 250,
        .timingLabelText = "500",
        .timingFrameEnabled = true,
        .rightAnswersCaption = "Label1",
        .showlabelPointSize = 9.75,
        .clearsOnNoAnswers = false,
    };

    Formscales(ScalesState &state, const ExerciseContext &context, QWidget *parent = nullptr);

public slots:
    void playscale_Click(int Index);
    void Allscales_Click();
    void Nonescales_Click();
    void Main_Click();
    void Allmodes_Click();

protected:
    void setStartingState() override;
    // Writes the catalogue into the scale table, from which the notes of
    // questions and practice playbacks are built.
    void FillScaleTable();
    std::vector<int> notesOf(int item, int root) const override;
    // One note at a time with the pause after each, the last one included,
    // holding input back, for questions and practice alike.
    bool play(const std::vector<int> &notes, bool practice) override;
    // The question's root and the scale's lower-case name: "F# doric".
    QString questionName() const override;
    // A scale played up or down, one note after the other.
    std::optional<PlayedAnswer> recognisePlayed(const std::vector<int> &notes) const override;
    SungOctaves::Fold sungOctaves() const override { return SungOctaves::Fold::Stepwise; }

    QGroupBox *Frame1;
    QGroupBox *Frame3;
    QPushButton *Allscales;
    QPushButton *Nonescales;
    QPushButton *Main;
    QPushButton *Allmodes;

private:
    ScaleTable table_;
};
