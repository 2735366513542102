// Arpeggios of the chords window through the program's own MIDI output to a
// real JACK receiver (a jackd of its own, dummy driver, 48 kHz, 64-frame
// periods). For each interval time it plays a "13" chord (six notes, a
// blocking pause after each) with Repeat, over and over, and prints:
// - the spacing of consecutive notes at the receiver as error against the
//   slider (median, p99 of the absolute error, worst), once by the frames at
//   which the sender placed them on JACK's clock and once by the moments the
//   receiver's process callback saw them (one 1.3 ms period of grain);
// - how long Repeat took against six times the slider (the pause after the
//   last note included);
// - CPU time of the GUI thread, and of the whole process, per second of
//   arpeggio while its blocking pauses run (from the middle of the first
//   pause to the end; the process also holds the sender's and the
//   receiver's JACK threads).
//
// Usage: bench_chords_arpeggio [--quick]

#include "Durations.h"
#include "JackRig.h"
#include "Series.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int notesPerChord = 6;

std::string firstLine(const char *path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

struct Figures {
    Errors errors; // ms, gap - slider, by JACK's frames
    Errors arrivalErrors; // ms, gap - slider, by arrival times
    Series overruns; // ms, Repeat's duration - 6 x slider
    double guiCpuSeconds = 0;
    double processCpuSeconds = 0;
    double wallSeconds = 0;
    int lost = 0;
};

Figures run(JackRig &rig, Formchords *window, int pauseMs, int chords)
{
    window->findChild<QSlider *>("slidermultinotes")->setValue(pauseMs);
    auto *repeat = window->findChild<QPushButton *>("Repeat");
    Figures f;
    for (int c = 0; c < chords; ++c) {
        rig.receiver->clear();
        // CPU is counted from the middle of the first pause on, so that the
        // click on Repeat (and the button's repaint) stays out of it.
        double guiStart = 0;
        double processStart = 0;
        Clock::time_point pausesStart {};
        QTimer::singleShot(std::max(1, pauseMs / 2), window, [&] {
            guiStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            pausesStart = Clock::now();
        });
        const auto start = Clock::now();
        repeat->click();
        const auto end = Clock::now();
        const double took = std::chrono::duration<double>(end - start).count();
        if (pausesStart != Clock::time_point {}) {
            f.guiCpuSeconds += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiStart;
            f.processCpuSeconds += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
            f.wallSeconds += std::chrono::duration<double>(end - pausesStart).count();
        }
        f.overruns.add(took * 1000 - notesPerChord * pauseMs);
        if (!rig.receiver->waitForMessages(notesPerChord, 3000)) {
            ++f.lost;
            continue;
        }
        for (double gap : rig.receiver->spacingMs())
            f.errors.add(gap - pauseMs);
        for (double gap : rig.receiver->arrivalGapsMs())
            f.arrivalErrors.add(gap - pauseMs);
    }
    return f;
}

void print(int pauseMs, const Figures &f, int xruns)
{
    if (f.errors.empty()) {
        std::printf("%6d ms  no arpeggio arrived (%d lost)\n", pauseMs, f.lost);
        return;
    }
    const Errors &frames = f.errors;
    const Errors &arrivals = f.arrivalErrors;
    std::printf("%6d ms %5zu | %7.3f %7.3f %7.3f %7.3f | %7.3f %7.3f %7.3f %7.3f | %7.3f %7.3f | ", pauseMs,
        frames.size(), frames.withSign.rankAt(0.5), frames.sizes.rankAt(0.5), frames.sizes.rankAt(0.99),
        frames.sizes.worst(), arrivals.withSign.rankAt(0.5), arrivals.sizes.rankAt(0.5), arrivals.sizes.rankAt(0.99),
        arrivals.sizes.worst(), f.overruns.rankAt(0.5), f.overruns.worst());
    // Pauses shorter than the timer's grain leave no moment to start counting.
    if (f.wallSeconds > 0)
        std::printf("%7.3f %% %7.3f %% | ", 100.0 * f.guiCpuSeconds / f.wallSeconds,
            100.0 * f.processCpuSeconds / f.wallSeconds);
    else
        std::printf("%9s %9s | ", "-", "-");
    std::printf("%d %d\n", f.lost, xruns);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("JACK_NO_START_SERVER", "1");
    qputenv("JACK_NO_AUDIO_RESERVATION", "1");
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;

    JackRig rig("tonvera-chords-bench");
    if (!rig.failure().empty()) {
        std::fprintf(stderr, "no JACK path: %s\n", rig.failure().c_str());
        return 1;
    }
    ChordsState state;
    auto *window = rig.open<Formchords>(state);
    window->findChild<QPushButton *>("None")->click();
    window->findChild<QCheckBox *>("chord_19")->setChecked(true);
    window->findChild<QPushButton *>("New")->click();
    rig.receiver->waitForMessages(notesPerChord, 3000);
    window->findChild<QRadioButton *>("Arpeggiooption")->setChecked(true);

    std::printf(
        "Chords window: \"13\" arpeggios (%d notes, a blocking pause after each) to a JACK receiver\n", notesPerChord);
    std::printf("jackd dummy driver, %.0f Hz, 64-frame periods; Qt %s, platform %s, %u hardware threads, "
                "load average %s\n",
        rig.receiver->sampleRate(), qVersion(), qPrintable(QGuiApplication::platformName()),
        std::thread::hardware_concurrency(), firstLine("/proc/loadavg").c_str());
    std::printf("Spacing error = gap between consecutive notes at the receiver minus the slider, in ms: by the\n"
                "sender's frames on JACK's clock, and by the receiver's arrival times; Repeat overrun = Repeat's\n"
                "duration minus 6 x slider, in ms; CPU per second while the pauses run, GUI thread and whole process\n"
                "(with the in-process JACK clients); lost arpeggios and the receiver's xruns (the dummy driver\n"
                "skips frames when it runs late, which distorts spacing by frames but not by arrival).\n\n");
    std::printf("%9s %5s | %-31s | %-31s | %-15s | %-19s | %s\n", "slider", "gaps", "by frames: med |med| |p99| |max|",
        "by arrival: med |med| |p99| |max|", "overrun med max", "CPU: GUI  process", "lost xruns");

    struct Length {
        int pauseMs;
        int chords;
    };
    const std::vector<Length> lengths = quick
        ? std::vector<Length> {{10, 20}, {100, 4}, {1000, 1}}
        : std::vector<Length> {{1, 200}, {10, 200}, {100, 40}, {500, 8}, {2000, 2}};
    for (const Length &l : lengths) {
        const int xrunsBefore = rig.receiver->xruns();
        const Figures figures = run(rig, window, l.pauseMs, l.chords);
        print(l.pauseMs, figures, rig.receiver->xruns() - xrunsBefore);
    }

    // For comparison, the cost of the playback without its pauses: Repeat
    // with the slider at 0, click included.
    window->findChild<QSlider *>("slidermultinotes")->setValue(0);
    auto *repeat = window->findChild<QPushButton *>("Repeat");
    constexpr int repeats = 500;
    rig.receiver->clear();
    const double guiStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < repeats; ++i)
        repeat->click();
    const double perRepeat = (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiStart) / repeats;
    rig.receiver->waitForMessages(repeats * notesPerChord, 3000);
    std::printf("\nslider 0: GUI thread %.1f us per Repeat (6 note-ons and the click), %d Repeats, %zu of %d notes "
                "arrived\n",
        perRepeat * 1e6, repeats, rig.receiver->messages().size(), repeats * notesPerChord);
    rig.resetHost();
    return 0;
}
