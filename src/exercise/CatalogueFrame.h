#pragma once

#include "exercise/BoxPreset.h"
#include "exercise/Selection.h"

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QCheckBox;
class QPushButton;
class QWidget;

// The frame that picks a question's pool: a column (or several) of check
// boxes, each with a small caption-less answer button beside it, and preset
// buttons below. The controls are named as arrays: boxes "inter_0",
// "inter_1", ..., buttons "playint_0", ...; the answer buttons carry the
// name of what they stand for as a tool tip. A screen reader tells the two
// of an entry apart: the box is "Ask 2nd major", its button "Answer 2nd
// major".
class CatalogueFrame : public QGroupBox {
    Q_OBJECT

public:
    struct Description {
        const char *frame; // objectName of the frame
        QString caption;
        const char *boxes; // the check-box array
        QStringList captions; // one per box
        const char *buttons = nullptr; // the answer-button array; none if null
        QStringList answerNames = {}; // the entries' names (statistics, tool tips); the captions if empty
        // What a screen reader says for each entry where the caption is
        // short for it (the chord types); the names above if empty.
        QStringList spokenNames = {};
        // The boxes choose what is asked ("Ask ..."); a frame of other
        // choices (the octaves) leaves them their captions.
        bool choosesQuestions = true;
        int columns = 1; // boxes fill the columns top to bottom
        std::vector<BoxPreset> presets = {};
        const char *presetPanel = nullptr; // objectName of the presets' panel
        bool tickedAtStart = false;
    };

    CatalogueFrame(const Description &description, QWidget *parent);

    int count() const { return static_cast<int>(boxes_.size()); }
    QCheckBox *box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    QPushButton *answerButton(int index) const { return answers_.at(static_cast<std::size_t>(index)); }
    QPushButton *presetButton(int index) const { return presetButtons_.at(static_cast<std::size_t>(index)); }
    // The name of entry index in the statistics.
    QString entryName(int index) const { return names_.at(index); }

    // What a screen reader calls the box that chooses whether an entry is
    // asked, and the control that gives it as the answer.
    static QString askingName(const QString &entry);
    static QString answeringName(const QString &entry);

    // The boxes as they are now, read afresh on every call.
    std::vector<bool> ticks() const;
    Selection selection(int offset = 0) const;

    void applyPreset(int index);

    // New captions for the boxes, which name their entries: the notes
    // window's, when the program names notes in another system. Names
    // for screen readers and the statistics follow.
    void rename(const QStringList &captions);

signals:
    void answerPressed(int index);
    // A box has been ticked or unticked, by the user or by a preset.
    void ticksChanged();

private:
    QWidget *buildBoxes(const Description &description);
    QWidget *buildPresets(const Description &description);

    std::vector<QCheckBox *> boxes_;
    std::vector<QPushButton *> answers_;
    std::vector<QPushButton *> presetButtons_;
    std::vector<BoxPreset> presets_;
    QStringList names_;
    bool choosesQuestions_;
};
