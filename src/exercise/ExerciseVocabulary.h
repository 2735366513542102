#pragma once

// What tells the exercise windows' common frames apart: their names,
// captions, the playback-timing slider, and the few rules in which the
// windows differ. Each exercise declares its own beside its window, naming
// only what differs from the values here, which most windows share. The
// title and the timing caption are English, marked for translation in the
// context "ExerciseVocabulary"; the window shows them translated.
struct ExerciseVocabulary {
    const char *windowName; // objectName of the window
    const char *windowTitle;

    const char *controlsFrame = "Frame6"; // objectName of the "Controls" frame
    const char *testOptionsFrame = "Frame4"; // objectName of the "Test options" frame

    // The playback-timing frame and its slider, whose value is a pause in
    // milliseconds that the exercise's playback uses.
    const char *timingFrame = "Frame3";
    const char *timingCaption;
    const char *timingSlider = "slidermultinotes";
    const char *timingLabel = "slidermultinoteslabel";
    int timingMinimum = 0;
    int timingMaximum = 2000;
    int timingSmallStep = 1;
    int timingLargeStep = 5;
    int timingTickInterval = 100;
    int timingStart = 1250; // the value InitWindow sets
    const char *timingLabelText = "1000"; // the label's text until InitWindow writes it
    bool timingFrameEnabled = false; // in the layout; the exercise enables it
    bool timingLabelEnabled = true; // in the layout

    const char *rightAnswersCaption = "Label2"; // objectName of the "Right answers" label
    double showlabelPointSize = 16.5;

    // With Auto NEW ticked, New leaves the last verdict and revealed answer
    // on screen while the next question plays.
    bool keepsVerdictUnderAutoNew = false;
    // A click on "Don't show anwers" clears the verdict and the answer.
    bool clearsOnNoAnswers = true;
    // The verdict step shows the answer after the score rather than before.
    bool revealsAfterScore = false;
    // The window has the "Context" group: a cadence or drone in the
    // question's key before the question.
    bool hasContext = false;
};
