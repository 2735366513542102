#pragma once

#include "exercise/CatalogueFrame.h"
#include "exercise/ExerciseWindow.h"

#include <vector>

class InversionChoice;
class RootListPanel;
class RootSource;
struct CatalogueState;

// What the catalogue windows (intervals, chords, scales, harmony) share on
// top of the common frame: the frame of boxes and answer buttons that picks
// the pool, and the question cycle built on it and on a source of roots.
//
// New draws one of the ticked entries (every one equally likely), a root
// from the window's root source (with the octave rule where the window has
// it), builds the entry's notes on it and plays them. An answer is right
// when its button's index is the drawn entry. In practice mode an answer
// button plays its own entry on the question's root, or before any question
// on a root from the source (without the octave rule), which is drawn on
// every press. Repeat before any question plays nothing.
//
// A window adds its catalogue (notesOf()), its root source (the root list,
// useRootList(), or its own), how it sounds a list of notes (play()), its
// reveal text, its own controls and its layout, and overrides what else it
// does differently.
class CatalogueWindow : public ExerciseWindow {
    Q_OBJECT

public:
    CatalogueWindow(const ExerciseVocabulary &vocabulary, CatalogueState &state, const ExerciseContext &context,
        const CatalogueFrame::Description &catalogue, QWidget *parent = nullptr);

protected:
    // The notes of entry item built on root, the root first.
    virtual std::vector<int> notesOf(int item, int root) const = 0;
    // Sounds notes by the window's options; practice tells a practice
    // playback from the question's. False when the window or the question
    // has gone meanwhile (see playNotes()).
    virtual bool play(const std::vector<int> &notes, bool practice) = 0;
    // The name Reveal shows for the current question; asked only once a
    // question exists (before, Reveal shows nothing).
    virtual QString questionName() const = 0;
    // With the question's inversion after it (ChordInversion::named()).
    QString revealText() const final;

    bool drawQuestion() override;
    void PlayQuestion() override;
    void playCandidate(int index) override;
    bool isRightAnswer(int index) const override;
    std::vector<RunStatistics::Answer> judgedAnswers(int index) const override;
    // The entries' names (CatalogueFrame::entryName()).
    QStringList entryNames() const override;
    // The ticked boxes.
    std::vector<int> askableEntries() const override;
    // A click on the answer button of index.
    void pressAnswer(int index) override;
    // The question's root as the tonic of a major key.
    std::optional<ExerciseSession::QuestionKey> questionKey() const override;
    void enableAnswers(bool enabled) override;

    // Where the roots of questions and practice playbacks come from, from
    // now on; roots outlives the window's questions (the window owns it).
    void takeRootsFrom(const RootSource &roots) { roots_ = &roots; }
    // Takes the roots from a root list of the window's own, whose label is
    // called labelName, made here (rootList) for the window to lay out.
    void useRootList(const char *labelName);
    // The octave rule for the roots of questions (roots 66 and up sound an
    // octave lower).
    void setOctaveRule(bool on) { octaveRule_ = on; }

    // Makes the window's choice of inversions (inversionChoice) for the
    // window to lay out. With "Any", New draws the question's inversion
    // among inversionsOf() its entry, after the entry and the root; with
    // "Root position", or in a window without the choice, nothing more is
    // drawn.
    void useInversionChoice();
    // The inversions entry item can be asked in, 0 (root position) first.
    virtual std::vector<int> inversionsOf(int item) const;
    // notes, as notesOf() built them, sounding in that inversion.
    virtual std::vector<int> voiced(const std::vector<int> &notes, int inversion) const;
    // The inversion a practice playback of entry item sounds in: the
    // question's, or root position where the entry lacks it.
    int practiceInversion(int item) const;

    CatalogueState &catalogueState;
    CatalogueFrame *catalogue;
    // The root list and its Combo1, where the window has one.
    RootListPanel *rootList = nullptr;
    InversionChoice *inversionChoice = nullptr;

private:
    // The root of a new question: the source's, lowered by the octave rule
    // when the window has it.
    int questionRoot();
    // The root of a practice playback.
    int practiceRoot();
    int drawInversion(int item);

    const RootSource *roots_ = nullptr;
    bool octaveRule_ = false;
};
