// The intervals window, measured two ways.
//
// 1. An input event reaching the window (queued at the window-system level,
//    as a real click or key arrives) to the note-on leaving Midi_interface,
//    through the recording MIDI service, which stamps every message: an
//    answer button in practice mode, and N in Test mode.
// 2. An answer press in Test mode with Auto NEW at 0 ms to the first note-on
//    of the next question, with the statistics window open against closed,
//    after a run that fills all thirteen rows of the confusion grid.
// 3. The spacing of a question's two note-ons as they leave the program, and
//    at a real JACK receiver (a JACK
//    server of our own, dummy driver, 48 kHz, 64-frame periods) against the
//    interval time slider, by the frames at which the notes were placed on
//    JACK's clock and by the moments the receiver's cycles saw them.
//
// Usage: bench_intervals [--trials N] [--questions N]

#include "ArrivalStamp.h"
#include "Controls.h"
#include "Durations.h"
#include "IntervalsApp.h"
#include "JackRig.h"
#include "QueuedInput.h"
#include "RunEvents.h"
#include "Series.h"
#include "exercise/StatisticsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void summary(const char *name, const Series &values, const char *unit)
{
    if (values.empty()) {
        std::printf("  %-44s no data\n", name);
        return;
    }
    std::printf("  %-44s n %4zu  median %8.3f  p99 %8.3f  worst %8.3f %s\n", name, values.size(), values.rankAt(0.5),
        values.rankAt(0.99), values.worst(), unit);
}

void inputLatency(int trials)
{
    std::printf("Input event reaching the window -> note-on leaving Midi_interface, %d trials, microseconds\n", trials);
    struct Case {
        const char *name;
        QEvent::Type arrival;
        bool practice;
        std::function<void(formintervalli *)> input;
    };
    const Case cases[] = {
        {"click on the \"5th perfect\" answer, practice", QEvent::MouseButtonRelease, true,
            [](formintervalli *w) { QueuedInput::click(w->findChild<QWidget *>("playint_7")); }},
        {"N, Test mode (first note of New)", QEvent::KeyPress, false,
            [](formintervalli *w) { QueuedInput::key(w->findChild<QComboBox *>("Combo1"), Qt::Key_N, {}, "n"); }},
    };
    for (const Case &c : cases) {
        IntervalsApp app;
        formintervalli *window = app.open();
        window->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
        // Together, so that a trial is one press and no pause.
        window->findChild<QRadioButton *>("together")->setChecked(true);
        if (c.practice)
            window->findChild<QRadioButton *>("Notest")->setChecked(true);
        window->findChild<QComboBox *>("Combo1")->setFocus();
        ArrivalStamp stamp(window, c.arrival);
        qApp->installEventFilter(&stamp);
        Series latencies;
        for (int i = 0; i < trials; ++i) {
            app.service.clear();
            stamp.arm();
            c.input(window);
            if (!runEventsUntil([&] { return !app.notesSent().empty() && stamp.stamped; }, 1000))
                continue;
            latencies.add(us(controls::noteOnTimes(app.service).front() - stamp.time));
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        qApp->removeEventFilter(&stamp);
        summary(c.name, latencies, "us");
    }
}

// The window of a run with every interval asked and some taken for their
// neighbours, its next question open, Auto NEW at 0 ms and the notes
// together, so that an answer press is the verdict and then the next
// question's note-ons.
void answerRun(formintervalli *window, const IntervalsState &state, int answers)
{
    QMetaObject::invokeMethod(window, "All_Click");
    window->findChild<QRadioButton *>("together")->setChecked(true);
    window->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
    for (int i = 0; i < answers; ++i) {
        QMetaObject::invokeMethod(window, "New_Click");
        const int drawn = state.drawn;
        QMetaObject::invokeMethod(window, "playint_Click", Q_ARG(int, i % 3 ? drawn : (drawn + 1) % 13));
    }
    window->findChild<QSlider *>("sliderautonew")->setValue(0);
    window->findChild<QCheckBox *>("autonewcheck")->setChecked(true);
    QMetaObject::invokeMethod(window, "New_Click");
}

// What the statistics window's update after a verdict costs the GUI thread
// (it runs once the verdict's handler, and so the next question's note-ons,
// are done): one answer, then its refresh, timed.
void refreshCost(IntervalsApp &app, formintervalli *window, int trials)
{
    window->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
    auto *statistics = window->findChild<StatisticsWindow *>();
    Series costs;
    for (int i = 0; i < trials; ++i) {
        QMetaObject::invokeMethod(window, "New_Click");
        QMetaObject::invokeMethod(window, "playint_Click", Q_ARG(int, i % 3 ? app.state.drawn : 0));
        const auto start = Clock::now();
        statistics->refresh();
        costs.add(us(Clock::now() - start));
        QCoreApplication::processEvents();
    }
    summary("its update after a verdict (13 x 13 grid)", costs, "us");
}

void answerToNextQuestion(int trials)
{
    std::printf("Answer press (Test mode, Auto NEW 0 ms) -> first note-on of the next question leaving "
                "Midi_interface, %d trials, microseconds\n",
        trials);
    for (bool open : {false, true}) {
        IntervalsApp app;
        formintervalli *window = app.open();
        std::vector<double> script;
        for (int i = 0; i < 97; ++i)
            script.push_back((i * 37 % 97 + 0.5) / 97);
        app.random.setScript(script);
        answerRun(window, app.state, 400);
        if (open)
            QMetaObject::invokeMethod(window, "Statistics_Click");
        ArrivalStamp stamp(window, QEvent::MouseButtonRelease);
        qApp->installEventFilter(&stamp);
        Series latencies;
        for (int i = 0; i < trials; ++i) {
            const int drawn = app.state.drawn;
            app.service.clear();
            stamp.arm();
            QueuedInput::click(
                window->findChild<QWidget *>(QStringLiteral("playint_%1").arg(i % 4 ? drawn : (drawn + 2) % 13)));
            if (!runEventsUntil([&] { return !app.notesSent().empty() && stamp.stamped; }, 1000))
                continue;
            latencies.add(us(controls::noteOnTimes(app.service).front() - stamp.time));
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        qApp->removeEventFilter(&stamp);
        summary(open ? "statistics window open" : "statistics window closed", latencies, "us");
        if (open)
            refreshCost(app, window, trials);
    }
}

// The same at a real JACK receiver: the press to the moment the receiver's
// cycle saw the note-on, one period of 64 frames included.
void jackAnswerToNextQuestion(int trials)
{
    JackRig rig("tonvera-bench-statistics");
    if (!rig.failure().empty()) {
        std::printf("JACK answer to next question: not measured: %s\n", rig.failure().c_str());
        return;
    }
    std::printf("Answer press (Test mode, Auto NEW 0 ms) -> first note-on of the next question at a JACK receiver "
                "(dummy driver, %.0f Hz, 64 frames), %d trials, microseconds\n",
        rig.receiver->sampleRate(), trials);
    for (bool open : {false, true}) {
        IntervalsState state;
        auto *window = rig.open<formintervalli>(state);
        answerRun(window, state, 400);
        if (open)
            QMetaObject::invokeMethod(window, "Statistics_Click");
        ArrivalStamp stamp(window, QEvent::MouseButtonRelease);
        qApp->installEventFilter(&stamp);
        Series latencies;
        for (int i = 0; i < trials; ++i) {
            const int drawn = state.drawn;
            rig.receiver->clear();
            stamp.arm();
            QueuedInput::click(
                window->findChild<QWidget *>(QStringLiteral("playint_%1").arg(i % 4 ? drawn : (drawn + 2) % 13)));
            if (!runEventsUntil([&] { return stamp.stamped && !rig.receiver->messages().empty(); }, 1000))
                continue;
            latencies.add(us(rig.receiver->messages().front().arrival - stamp.time));
            QCoreApplication::processEvents();
            // Presses fall anywhere in a cycle, as a user's would.
            std::this_thread::sleep_for(std::chrono::microseconds(3000 + 137 * (i % 11)));
        }
        qApp->removeEventFilter(&stamp);
        summary(open ? "statistics window open" : "statistics window closed", latencies, "us");
        rig.resetHost();
    }
}

// The spacing as the program sends the notes, through the recording
// service's stamps: the window's own share of the error.
void sendSpacing(int questions)
{
    std::printf("Spacing of the two note-ons leaving Midi_interface, error against the slider, milliseconds\n");
    IntervalsApp app;
    formintervalli *window = app.open();
    window->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
    for (int pause : {100, 250, 1000}) {
        window->findChild<QSlider *>("slidermultinotes")->setValue(pause);
        const int count = pause >= 1000 ? std::max(3, questions / 4) : questions;
        Series errors;
        for (int q = 0; q < count; ++q) {
            app.service.clear();
            QMetaObject::invokeMethod(window, "New_Click");
            const auto &events = app.service.events;
            if (events.size() < 2)
                continue;
            const double gap = ms(events[1].time - events[0].time);
            errors.add(std::abs(gap - pause));
            std::this_thread::sleep_for(std::chrono::microseconds(137 * (q % 11)));
        }
        char name[64];
        std::snprintf(name, sizeof name, "%4d ms", pause);
        summary(name, errors, "ms");
    }
}

void jackSpacing(int questions)
{
    JackRig rig("tonvera-bench-intervals");
    if (!rig.failure().empty()) {
        std::printf("JACK spacing: not measured: %s\n", rig.failure().c_str());
        return;
    }
    std::printf("Spacing of the two notes at a JACK receiver (dummy driver, %.0f Hz, 64 frames), error against "
                "the slider, milliseconds\n",
        rig.receiver->sampleRate());
    IntervalsState state;
    for (int pause : {100, 250, 1000}) {
        auto *window = rig.open<formintervalli>(state);
        window->findChild<QSlider *>("slidermultinotes")->setValue(pause);
        const int count = pause >= 1000 ? std::max(3, questions / 4) : questions;
        Series byFrame;
        Series byArrival;
        for (int q = 0; q < count; ++q) {
            rig.receiver->clear();
            QMetaObject::invokeMethod(window, "New_Click");
            if (!rig.receiver->waitForMessages(2, 3000))
                continue;
            byFrame.add(std::abs(rig.receiver->spacingMs().at(0) - pause));
            byArrival.add(std::abs(rig.receiver->arrivalGapsMs().at(0) - pause));
            // A question starts some way into a cycle, as a user's would.
            std::this_thread::sleep_for(std::chrono::microseconds(137 * (q % 11)));
        }
        char name[64];
        std::snprintf(name, sizeof name, "%4d ms, placed on JACK's frame clock", pause);
        summary(name, byFrame, "ms");
        std::snprintf(name, sizeof name, "%4d ms, seen by the receiver's cycles", pause);
        summary(name, byArrival, "ms");
        rig.resetHost();
    }
    std::printf("  xruns of the dummy server meanwhile: %d\n", rig.receiver->xruns());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int trials = 1000;
    int questions = 40;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--trials") == 0 && i + 1 < argc)
            trials = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--questions") == 0 && i + 1 < argc)
            questions = std::max(1, std::atoi(argv[++i]));
    }
    std::printf("Qt %s, platform '%s', %u hardware threads\n", qVersion(), qPrintable(QGuiApplication::platformName()),
        std::thread::hardware_concurrency());
    inputLatency(trials);
    answerToNextQuestion(trials);
    jackAnswerToNextQuestion(trials);
    sendSpacing(questions);
    jackSpacing(questions);
    return 0;
}
