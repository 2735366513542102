// "Stop noise!" clicked while the scales window plays a chromatic scale at
// its slowest pace (2000 ms after each note): the time from the click, as
// the window system delivers it, to the close of the MIDI device that
// silences the notes, and whether any note of the scale went out after it.
// Through the recording MIDI service, so the figures are the program's own.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_stop_noise [runs]

#include "ExerciseApp.h"
#include "QueuedInput.h"
#include "Series.h"
#include "exercises/scales/Formscales.h"
#include "exercises/scales/ScalesState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using ScalesApp = WindowApp<Formscales, ScalesState>;

struct Run {
    double stopMs = -1; // queued click to the device's close
    int notesAfter = 0; // note-ons after the close, before New returned
    int notesBefore = 0;
};

Run runOnce(int clickAfterMs)
{
    ScalesApp app;
    Formscales *w = app.open();
    w->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
    w->findChild<QPushButton *>("Nonescales")->click();
    w->findChild<QCheckBox *>("scales_8")->setChecked(true); // chromatic
    w->findChild<QComboBox *>("Combo1")->setCurrentIndex(1);
    w->findChild<QSlider *>("sliderintervals")->setValue(2000);
    app.host.area.show();
    if (!QTest::qWaitForWindowExposed(&app.host.area))
        std::printf("the window did not show\n");
    app.service.clear();
    Clock::time_point clicked;
    QTimer::singleShot(clickAfterMs, w, [&] {
        clicked = Clock::now();
        QueuedInput::click(w->findChild<QPushButton *>("stopnoise"));
    });
    w->findChild<QPushButton *>("New")->click();
    Run run;
    bool closed = false;
    for (const RecordingMidiService::Event &e : app.service.events) {
        if (e.kind == RecordingMidiService::Kind::Close && !closed) {
            closed = true;
            run.stopMs = std::chrono::duration<double, std::milli>(e.time - clicked).count();
        } else if (e.kind == RecordingMidiService::Kind::Send && (e.packed & 0xF0) == 0x90) {
            ++(closed ? run.notesAfter : run.notesBefore);
        }
    }
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    std::printf("\"Stop noise!\" during a chromatic scale at 2000 ms, %d runs, platform %s\n", runs,
        qPrintable(QGuiApplication::platformName()));
    Series times;
    for (int i = 0; i < runs; ++i) {
        const int at = 2500 + 700 * i; // between notes, at various places in a pause
        const Run run = runOnce(at);
        std::printf("run %d: clicked %d ms into the scale, after %d notes: device closed %.2f ms after the click, "
                    "%d notes after it\n",
            i + 1, at, run.notesBefore, run.stopMs, run.notesAfter);
        times.add(run.stopMs);
    }
    std::printf(
        "click to silence at the MIDI layer: median %.2f ms, worst %.2f ms\n", times.rankAt(0.5), times.worst());
    return 0;
}
