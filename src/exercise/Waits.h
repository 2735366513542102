#pragma once

// The two timed waits of the exercise windows, in seconds (as a rule a
// slider value in milliseconds divided by 1000). Both run on the monotonic
// clock, so a wait ends after its length whatever the time of day, and both
// sleep instead of spinning. A length of 0 (or less) returns at once without
// handling any event.
//
// PauseWithEvents handles every event while it waits, so any handler can run
// inside it. PauseBlocking keeps timers, repaints and other non-input events
// going but holds back mouse and keyboard input, which is handled, in order,
// once the program is back in its main event loop.
//
// Each counts from its own start: only the waits of a playback keep to its
// beat (pauseUntil()).
//
// Both return early when the application is told to quit. A caller that
// touches its window after either wait must first check that the window
// still exists (see ExerciseWindow::Guard).
void PauseWithEvents(double seconds);
void PauseBlocking(double seconds);

class Beat;
class QEventLoop;

// Ends a pause at once from a handler that runs during it ("Stop noise!"
// during a playback, the window's close): stop() makes the pause that runs
// with it return, and every later one with it return at once.
class PauseStop {
public:
    void stop();
    bool stopped() const { return stopped_; }

private:
    friend bool pauseUntil(double seconds, PauseStop &stop, Beat &beat);
    QEventLoop *loop_ = nullptr;
    bool stopped_ = false;
};

// PauseWithEvents as a wait of a playback: kept to the playback's beat and
// ended early by stop. False when it was stopped.
bool pauseUntil(double seconds, PauseStop &stop, Beat &beat);

// True while a PauseBlocking runs or a blocking playback holds the user's
// input back (in any window): what stands for user input, such as notes
// played on a MIDI keyboard, waits as clicks do.
bool InputHeldBack();

// Input counts as held back for as long as one of these lives.
class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold &) = delete;
    InputHold &operator=(const InputHold &) = delete;
};
