#pragma once

#include "exercise/ExerciseWindow.h"
#include "exercises/scales/ScaleTable.h"

#include <array>

class CatalogueFrame;
class QComboBox;
struct ScalesState;

// The scales and modes exercise: a scale or mode drawn from the ticked rows,
// played upward from a fixed or random root to the octave, one note at a
// time with a pause after each, during which the window takes no input. The
// eighteen answer buttons name it, or in practice mode play their scale from
// the question's root.
class Formscales : public ExerciseWindow {
    Q_OBJECT

public:
    // The launcher's number of the scales exercise.
    static constexpr int exercise = 3;

    Formscales(ScalesState &state, const ExerciseContext &context, QWidget *parent = nullptr);

public slots:
    void playscale_Click(int Index);
    void Allscales_Click();
    void Nonescales_Click();
    void Main_Click();
    void Allmodes_Click();

protected:
    void InitWindow() override;
    bool drawQuestion() override;
    // Plays the question's notes with the pause after each, the last
    // included.
    void PlayQuestion() override;
    QString revealText() const override;
    void playCandidate(int index) override;
    bool isRightAnswer(int index) const override;

    // Writes the catalogue into the scale table.
    void FillScaleTable();

    CatalogueFrame *Frame1;
    std::array<QCheckBox *, 18> scales{};
    std::array<QPushButton *, 18> playscale{};
    QPushButton *Allscales;
    QPushButton *Nonescales;
    QPushButton *Main;
    QPushButton *Allmodes;
    QLabel *Label2;
    QComboBox *Combo1;

private:
    // Plays positions 1 to count of notes, with the pause after each.
    bool playScale(const ScaleTable::Notes &notes, int count);

    ScalesState &state_;
    ScaleTable table_;
};
