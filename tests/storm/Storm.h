#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>

class QEventLoop;
class QWidget;

// A seeded stream of user input for the whole program: clicks on any
// visible control of the window that takes input (a popup, a modal window,
// or the main window), key presses, slider moves, menu entries, window
// closes and bursts of MIDI played. Controls are found when each event is made, so every window the
// program can show is covered without the storm knowing it.
//
// Each event is made from a timer, so events go on inside the program's own
// event loops: a modal window, a wait that handles events. While such a loop
// runs, input is queued at the window-system level, as a user's would be,
// and a wait that holds input back takes it only once it has ended; most
// events, made from the main loop, go straight to their widget.
class Storm : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        QWidget *mainWindow = nullptr;
        // Called between events when no event loop of the program runs; a
        // non-empty text is a broken invariant and ends the storm.
        std::function<QString()> check;
        // A rare event that changes how the system behaves (a device that
        // starts failing, or works again).
        std::function<QString(std::mt19937_64 &)> systemChange;
        // A burst of MIDI from a keyboard (a flood from a sequencer, a
        // chord held, keys struck); its description.
        std::function<QString(std::mt19937_64 &)> midi;
    };

    Storm(std::uint64_t seed, long events, Hooks hooks);

    // Runs the storm to its end, then closes what it left open (popups,
    // modal windows) and returns once no loop of the program runs any more.
    // The failure text, empty when every check held.
    QString run();

    long eventsMade() const { return made_; }
    int deepestNesting() const { return deepest_; }
    // The seed and the last events, for a report.
    QString trail() const;

private:
    void step();
    void windDown();
    // Closes an open popup or modal window; false when there is none.
    bool closeLeftoverWindow();
    QString act(bool direct);
    QString click(QWidget *top, bool direct);
    QString key(QWidget *top, bool direct);
    QString moveSlider(QWidget *top, bool direct);
    int sliderValue(int minimum, int maximum);
    void settleNewSliders();
    QString closeWindow(QWidget *top, bool direct);
    QString menuEntry(bool direct);
    QWidget *inputWindow() const;
    int below(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random_)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    void remember(const QString &event);
    void schedule(int ms);

    std::uint64_t seed_;
    long events_;
    Hooks hooks_;
    std::mt19937_64 random_;
    long made_ = 0;
    int depth_ = 0; // events under way (each may run an event loop)
    int level_ = 0; // how many of them the event being made runs inside
    int deepest_ = 0;
    int queuedAtDepth_ = 0; // events queued inside the innermost wait
    int quietTurns_ = 0; // of the loop while the storm ends
    bool finished_ = false;
    QTimer sweeper_;
    QEventLoop *loop_ = nullptr;
    QString failure_;
    std::deque<QString> recent_;
    QSet<QObject *> sliders_; // seen already
};
