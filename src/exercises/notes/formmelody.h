#pragma once

#include "exercise/ExerciseVocabulary.h"
#include "exercise/ExerciseWindow.h"
#include "exercises/notes/NotePool.h"

#include <array>

class CatalogueFrame;
class PianoKeyboard;
class QComboBox;
struct NotesState;

// The notes exercise: single notes or groups of up to ten, drawn from the
// ticked note names and octaves, named on a one-octave piano keyboard in the
// order played; only the pitch class counts. The letter keys answer and
// drive the window whatever control has the focus.
class formmelody : public ExerciseWindow {
    Q_OBJECT

public:
    // What the common frames of this window are called and how they
    // differ from the other exercises'.
    static constexpr ExerciseVocabulary exercise {
        .windowName = "formmelody",
        .windowTitle = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Melody"),
        .controlsFrame = "Frame3",
        .testOptionsFrame = "Frame6",
        .timingFrame = "delayframe",
        .timingCaption = QT_TRANSLATE_NOOP("ExerciseVocabulary", "Multiple notes delay [ms]"),
        .timingMaximum = 3000,
        .timingSmallStep = 100,
        .timingLargeStep = 100,
        .timingTickInterval = 250,
        .timingLabelText = "0",
        .timingFrameEnabled = true,
        .timingLabelEnabled = false,
        .revealsAfterScore = true,
        .hasContext = true,
    };

    formmelody(NotesState &state, const ExerciseContext &context, QWidget *parent = nullptr);

public slots:
    // Draws and plays the notes of a new question one by one.
    void New_Click() override;
    void tasto_Click(int Index);
    void nnotescombo_Click();
    // The presets: note names ALL, C major, NONE; octaves ALL, NONE, Guitar, Piano.
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    // The keyboard shortcuts; Shift is the modifier mask (1 Shift, 2 Ctrl, 4 Alt).
    void Form_KeyDown(int KeyCode, int Shift) override;

protected:
    void setStartingState() override;
    // Draws the first note of a new question and starts it.
    bool drawQuestion() override;
    // Plays the notes of the current question with the delay between them.
    void PlayQuestion() override;
    QString revealText() const override;
    // The piano keys' names.
    QStringList entryNames() const override;
    // The ticked note names.
    std::vector<int> askableEntries() const override;
    double revealPointSize() const override;
    // The note letters besides the common keys, with any modifiers.
    bool handlesKey(int keyCode, int Shift) const override;
    // Every note-on is a press of the piano key of its pitch class.
    std::optional<PlayedAnswer> recognisePlayed(const std::vector<int> &notes) const override;
    void playCandidate(int index) override;
    // A key adds its note to the answer; the answer is judged once it holds
    // as many notes as the question.
    std::optional<ExerciseSession::Verdict> judge(int index) override;
    void pressAnswer(int index) override;
    // C major, under the lowest note the boxes can draw.
    std::optional<ExerciseSession::QuestionKey> questionKey() const override;
    void enableAnswers(bool enabled) override;

    std::array<QCheckBox *, NotePool::pitchClassCount> Nota {};
    std::array<QCheckBox *, NotePool::octaveCount> octave {};
    CatalogueFrame *frame2;
    CatalogueFrame *Frame1;
    QPushButton *Command13;
    QPushButton *Command14;
    QPushButton *Command15;
    QPushButton *Command16;
    QPushButton *Command17;
    QPushButton *Command18;
    QPushButton *Command19;
    QComboBox *nnotescombo;
    QLabel *nnoteslabel;
    PianoKeyboard *keyboard;
    std::array<QPushButton *, 12> tasto {};

private:
    void buildNotesFrame();
    // The notes' boxes and keys in the program's system of note names.
    void nameNotes();
    void buildOctavesFrame();
    void buildDelayRow();
    void arrange();
    NotePool pool() const;
    // A note drawn from the boxes as they are now; none when they leave
    // nothing to draw.
    std::optional<int> drawNote() const;
    // The choice of nnotescombo.
    int notesPerQuestion() const;
    // The note to play at place of a New's group, added to the question (the
    // first one starts it); none when the boxes leave nothing to draw.
    std::optional<int> nextNote(int place);

    NotesState &state_;
};
