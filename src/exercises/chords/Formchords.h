#pragma once

#include "exercise/CatalogueWindow.h"
#include "exercise/ExerciseVocabulary.h"
#include "exercises/chords/ChordTables.h"

#include <array>

class QComboBox;
class QRadioButton;
class RootListPanel;
struct ChordsState;

// The chords exercise: a chord of one of the ticked types, on a fixed or
// random root, played as a block chord or an arpeggio; the user names its
// type, the root does not count. An arpeggio's pauses hold input back, so
// clicks made meanwhile are handled after it, in order.
class Formchords : public CatalogueWindow {
    Q_OBJECT

public:
    // What the common frames of this window are called and how they
    // differ from the other exercises'.
    static constexpr ExerciseVocabulary exercise {
        .windowName = "Formchords",
        .windowTitle = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Chords"),
        .timingCaption = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Interval time [ms]"),
        .keepsVerdictUnderAutoNew = true,
        .hasContext = true,
    };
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
    void setStartingState() override;
    void FillChordTables();
    std::vector<int> notesOf(int item, int root) const override;
    std::vector<int> inversionsOf(int item) const override;
    // All notes at once with Chord; with Arpeggio one by one, each followed
    // by the interval time with input held back; with neither, nothing.
    bool play(const std::vector<int> &notes, bool practice) override;
    QString questionName() const override;
    // A chord played: its type over its lowest note, or in an inversion.
    std::optional<PlayedAnswer> recognisePlayed(const std::vector<int> &notes) const override;
    // The first note sung is the chord's bass.
    SungOctaves::Fold sungOctaves() const override { return SungOctaves::Fold::AboveFirst; }

    QGroupBox *Frame1;
    std::array<QCheckBox *, typeCount> chord {};
    std::array<QPushButton *, typeCount> playchord {};
    QPushButton *All;
    QPushButton *None;
    QPushButton *Triads;
    QPushButton *mainbutton;
    QGroupBox *Frame2;
    QRadioButton *Chordoption;
    QRadioButton *Arpeggiooption;
    QGroupBox *Frame3;

private:
    QGroupBox *buildSequenceFrame();

    // chordlen and chordsteps.
    ChordTables tables_;
};
