#pragma once

#include "app/ExerciseFactory.h"
#include "app/Launcher.h"
#include "exercise/ExerciseHost.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>

class MessageBoxes;
class Microphone;
class MidiInput;
class Midi_interface;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

// The main window: the launcher strip, the menu, the client area that hosts
// one exercise window at a time, the start-up sequence and the exit question.
class MDIForm1 : public QMainWindow, public ExerciseHost {
    Q_OBJECT

public:
    MDIForm1(Midi_interface &midi, MessageBoxes &boxes, ExerciseFactory *factory = nullptr, QWidget *parent = nullptr);

    // English; shown translated in this class's context.
    static constexpr const char *caption = QT_TR_NOOP("Tonvera 1.2");
    static constexpr const char *exitQuestion = QT_TR_NOOP("Exit from Tonvera 1.2?");

    // The start-up sequence: splash, wait, show, settings and device, notes window.
    void MDIForm_Load();
    void InitSettings();
    // The settings window also chooses the keyboards of input.
    void setInput(MidiInput *input) { input_ = input; }
    // And the microphone the answers are sung into.
    void setMicrophone(Microphone *microphone) { microphone_ = microphone; }

    // How long the splash stays before the main window shows.
    double splashSeconds = 1.5;

    std::int16_t CurrentExercise = 0;

    QWidget *Picture1;
    std::array<QToolButton *, Launcher::count> botton1 {};
    QAction *optionmnu;
    QAction *aboutmnu;
    // Help → "User guide" (F1): the guide shown in the program.
    QAction *guidemnu;
    // Ctrl+Q: the exit question, as closing the window asks it.
    QAction *quitAction;
    QMdiArea *mdiArea;

    // The open window of an exercise, or nullptr.
    QWidget *exerciseWindow(int index) const;

    // Places the window in its exercise's place of the launcher, then closes
    // the other exercises' windows in launcher order.
    void placeExercise(const ExerciseVocabulary &exercise, QWidget *window) override;
    // Closes the window of that exercise if it is open; does nothing otherwise.
    void closeExercise(int index);
    bool isQuitting() const override { return quitting_; }

signals:
    // Start-up milestones, for whoever wants to know (tests, benchmarks).
    void splashShown();
    void startupFinished();

public slots:
    void botton1_Click(int Index);
    void optionmnu_Click();
    void aboutmnu_Click();
    void guidemnu_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A character key that reaches the frame unused from outside the
    // exercise window (from the menu bar left in keyboard use when its menu
    // closed, a launcher button, the frame itself) gives the focus back to
    // the exercise window and goes to it: its letters work at once.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLauncher();
    void showExercise(int index);
    void fitExercise(int index);
    // Resizes the frame, never beyond the screen's available area.
    void resizeWithin(QSize wanted);
    void growBy(QSize missing);
    QSize largestSize() const;
    // Gives the keyboard focus to the exercise window on show, so that its
    // keys work at once.
    void focusExercise();
    void MDIForm_Unload(bool &Cancel);

    Midi_interface &midi_;
    MidiInput *input_ = nullptr;
    Microphone *microphone_ = nullptr;
    MessageBoxes &boxes_;
    ExerciseFactory *factory_;
    std::array<QPointer<QMdiSubWindow>, Launcher::count> open_ {};
    bool quitting_ = false;
    // The size the program gave the frame last; any other size is the
    // user's, which switching exercises keeps.
    QSize sizeSet_;
};
