#pragma once

#include "exercise/ExerciseWindow.h"
#include "exercises/chords/ChordTables.h"

#include <array>
#include <vector>

class CatalogueFrame;
class QComboBox;
struct ChordsState;

// The chords exercise: a chord of one of the ticked types, on a fixed or
// random root, as a block chord or an arpeggio; the user names its type, the
// root does not count. An arpeggio's pauses hold back all input, so clicks
// made meanwhile are handled once it has ended, in order.
class Formchords : public ExerciseWindow {
    Q_OBJECT

public:
    // The launcher's number of the chords exercise.
    static constexpr int exercise = 2;
    static constexpr int typeCount = 20;

    Formchords(ChordsState &state, const ExerciseContext &context, QWidget *parent = nullptr);

public slots:
    void All_Click();
    void None_Click();
    void Triads_Click();
    void mainbutton_Click();
    void Chordoption_Click();
    void Arpeggiooption_Click();
    void playchord_Click(int Index);

protected:
    void InitWindow() override;
    bool drawQuestion() override;
    void PlayQuestion() override;
    QString revealText() const override;
    void playCandidate(int index) override;
    bool isRightAnswer(int index) const override;

    void FillChordTables();

    CatalogueFrame *Frame1;
    std::array<QCheckBox *, typeCount> chord{};
    std::array<QPushButton *, typeCount> playchord{};
    QPushButton *All;
    QPushButton *None;
    QPushButton *Triads;
    QPushButton *mainbutton;
    QGroupBox *Frame2;
    QRadioButton *Chordoption;
    QRadioButton *Arpeggiooption;
    QWidget *rootPanel;
    QLabel *Label9;
    QComboBox *Combo1;

private:
    void buildChordsFrame();
    void buildSequenceFrame();
    void buildRootList();
    // Sounds a chord by the sequence option as it is now: false when the
    // window went away during an arpeggio.
    bool playChord(const std::vector<int> &notes);

    ChordsState &state_;
    ChordTables tables_;
};
