#pragma once

// What tells the exercise windows' common frames apart: their names,
// captions, the playback-timing slider, and the few rules in which the
// windows differ. Each exercise declares its own beside its window, by name.
struct ExerciseVocabulary {
    const char *windowName; // objectName of the window
    const char *windowTitle;

    const char *controlsFrame;    // objectName of the "Controls" frame
    const char *testOptionsFrame; // objectName of the "Test options" frame

    // The playback-timing frame and its slider, whose value is a pause in
    // milliseconds that the exercise's playback uses.
    const char *timingFrame;
    const char *timingCaption;
    const char *timingSlider;
    const char *timingLabel;
    int timingMinimum;
    int timingMaximum;
    int timingSmallStep;
    int timingLargeStep;
    int timingTickInterval;
    int timingStart; // the value InitWindow sets
    const char *timingLabelText; // the label's text until InitWindow writes it
    bool timingFrameEnabled;     // in the layout; the exercise enables it
    bool timingLabelEnabled;     // in the layout

    const char *rightAnswersCaption; // objectName of the "Right answers" label
    double showlabelPointSize;

    // With Auto NEW ticked, New leaves the last verdict and revealed answer
    // on screen while the next question plays.
    bool keepsVerdictUnderAutoNew;
    // A click on "Don't show anwers" clears the verdict and the answer.
    bool clearsOnNoAnswers;
    // The verdict step shows the answer after the score rather than before.
    bool revealsAfterScore;
};
