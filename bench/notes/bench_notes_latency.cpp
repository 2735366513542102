// Latency of the notes window from an input event reaching the window to the
// note-on leaving Midi_interface, through the recording MIDI service (which
// stamps every message on the steady clock).
//
// The input is queued at the window-system level, as a real key press or
// click arrives, and taken through Qt's whole delivery: shortcut override,
// the window's key filter, the piano key's press and release. The moment the
// event reaches the window is stamped by an application event filter that
// sees it before any other.
//
// Cases: a letter key in practice mode (the key sounds), a click on a piano
// key in practice mode, and N in Test mode (the first note of a new question).
//
// Usage: bench_notes_latency [--trials N]

#include "ArrivalStamp.h"
#include "Controls.h"
#include "Durations.h"
#include "NotesApp.h"
#include "QueuedInput.h"
#include "RunEvents.h"
#include "Series.h"
#include "exercises/notes/formmelody.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Case {
    const char *name;
    QEvent::Type arrival;
    std::function<void(NotesApp &, formmelody *)> prepare;
    std::function<void(formmelody *)> input;
};

void runCase(const Case &c, int trials)
{
    NotesApp app;
    formmelody *window = app.open();
    window->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
    c.prepare(app, window);
    ArrivalStamp stamp(window, c.arrival);
    qApp->installEventFilter(&stamp); // installed last, so it sees events first

    Series latencies;
    int lost = 0;
    for (int i = 0; i < trials; ++i) {
        app.service.clear();
        stamp.arm();
        c.input(window);
        if (!runEventsUntil([&] { return !app.notesSent().empty(); }, 1000) || !stamp.stamped) {
            ++lost;
            continue;
        }
        latencies.add(us(controls::noteOnTimes(app.service).front() - stamp.time));
        // Let the key's release and any repaint settle before the next one.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    qApp->removeEventFilter(&stamp);
    if (latencies.empty()) {
        std::printf("%-34s no note-on arrived (%d lost)\n", c.name, lost);
        return;
    }
    std::printf("%-34s %6zu  %8.1f  %8.1f  %8.1f  %8.1f   %d\n", c.name, latencies.size(), latencies.rankAt(0.5),
        latencies.rankAt(0.99), latencies.worst(), latencies.best(), lost);
}

void choosePracticeMode(NotesApp &, formmelody *window)
{
    window->findChild<QRadioButton *>("Notest")->setChecked(true);
    window->findChild<QComboBox *>("nnotescombo")->setFocus();
}

void focusCombo(NotesApp &, formmelody *window) { window->findChild<QComboBox *>("nnotescombo")->setFocus(); }

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int trials = 2000;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--trials") == 0 && i + 1 < argc)
            trials = std::max(1, std::atoi(argv[++i]));

    const std::vector<Case> cases {
        {"letter E, practice mode", QEvent::KeyPress, choosePracticeMode,
            [](formmelody *w) { QueuedInput::key(w->findChild<QComboBox *>("nnotescombo"), Qt::Key_E, {}, "e"); }},
        {"Ctrl+F, practice mode", QEvent::KeyPress, choosePracticeMode,
            [](formmelody *w) {
                QueuedInput::key(w->findChild<QComboBox *>("nnotescombo"), Qt::Key_F, Qt::ControlModifier, "\x06");
            }},
        {"click on piano key 4, practice mode", QEvent::MouseButtonRelease, choosePracticeMode,
            [](formmelody *w) { QueuedInput::click(w->findChild<QWidget *>("tasto_4")); }},
        {"N, Test mode (first note of New)", QEvent::KeyPress, focusCombo,
            [](formmelody *w) { QueuedInput::key(w->findChild<QComboBox *>("nnotescombo"), Qt::Key_N, {}, "n"); }},
    };

    std::printf("Notes window: input event reaching the window -> note-on leaving Midi_interface\n");
    std::printf("Qt %s, platform '%s', %u hardware threads, %d trials per case, times in microseconds\n", qVersion(),
        qPrintable(QGuiApplication::platformName()), std::thread::hardware_concurrency(), trials);
    std::printf("%-34s %6s  %8s  %8s  %8s  %8s   %s\n", "case", "n", "median", "p99", "worst", "best", "lost");
    for (const Case &c : cases)
        runCase(c, trials);
    return 0;
}
