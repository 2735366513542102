// Timed note sequences through the recording MIDI service, paced by the
// waits of the exercise windows, as a 13-note scale or arpeggio is played:
// note-on, wait, note-on, ... A playback's waits keep to its beat (each
// sequence has a beat of its own, as each playback has); the two plain waits
// count each from its own start. For each wait and pause length it prints the
// error of every onset against its nominal time (first onset + k x pause),
// the drift (the error of the 13th onset) and the CPU time the process
// spent per second of waiting.
//
// Usage: bench_waits [--quick]

#include "Durations.h"
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "Series.h"
#include "exercise/Beat.h"
#include "exercise/Waits.h"
#include "midi/Midi_interface.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Wait = std::function<void(double seconds, Beat &beat)>;

constexpr int notesPerSequence = 13;

struct Figures {
    Series onsetErrors; // ms, every onset but the first of each sequence
    Series drifts; // ms, the last onset of each sequence
    double cpuSeconds = 0;
    double waitedSeconds = 0;
};

Figures run(const Wait &wait, int pauseMs, int sequences)
{
    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi(service, boxes);
    midi.ToggleMidiOut();

    Figures figures;
    const double pause = pauseMs / 1000.0;
    for (int s = 0; s < sequences; ++s) {
        Beat beat;
        service.clear();
        const double cpuStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto wallStart = Clock::now();
        for (int k = 0; k < notesPerSequence; ++k) {
            midi.NoteOn(midi.MidiChannel, 60 + k, midi.NoteVelocity);
            if (k + 1 < notesPerSequence)
                wait(pause, beat);
        }
        figures.cpuSeconds += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        figures.waitedSeconds += std::chrono::duration<double>(Clock::now() - wallStart).count();

        const auto first = service.events.front().time;
        for (std::size_t k = 1; k < service.events.size(); ++k) {
            const double actual = ms(service.events[k].time - first);
            const double error = actual - static_cast<double>(k) * pauseMs;
            figures.onsetErrors.add(error);
            if (k + 1 == service.events.size())
                figures.drifts.add(error);
        }
    }
    return figures;
}

// The wait of a playback, which keeps to the sequence's beat.
void playbackWait(double seconds, Beat &beat)
{
    PauseStop stop;
    pauseUntil(seconds, stop, beat);
}

// The waits without their final sleep: a single-shot precise Qt timer
// ending a nested event loop, for comparison.
void timerOnly(double seconds, Beat &)
{
    if (!(seconds > 0))
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::chrono::milliseconds(static_cast<long long>(seconds * 1000 + 0.5)));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void print(const char *name, int pauseMs, const Figures &f)
{
    const double cpuPercent = f.waitedSeconds > 0 && pauseMs > 0 ? 100.0 * f.cpuSeconds / f.waitedSeconds : 0.0;
    std::printf("%-24s %5d ms %5zu %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f", name, pauseMs, f.drifts.size(),
        f.onsetErrors.rankAt(0.5), f.onsetErrors.rankAt(0.99), f.onsetErrors.worst(), f.onsetErrors.best(),
        f.drifts.rankAt(0.5), f.drifts.worst());
    if (pauseMs > 0)
        std::printf(" %8.3f %%\n", cpuPercent);
    else
        std::printf(" %10s\n", "-");
    std::fflush(stdout);
}

std::string firstLine(const char *path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;

    std::printf("Waits benchmark: %d-note sequences, note-on then wait, through the recording MIDI service\n",
        notesPerSequence);
    std::printf("Qt %s, platform %s, %u hardware threads, load average %s, timer slack %s ns\n", qVersion(),
        qPrintable(QGuiApplication::platformName()), std::thread::hardware_concurrency(),
        firstLine("/proc/loadavg").c_str(), firstLine("/proc/self/timerslack_ns").c_str());
    std::printf("Onset error = actual - nominal (first onset + k x pause), in ms; drift = error of the last onset;\n"
                "CPU = process CPU time per second of waiting.\n\n");
    std::printf("%-24s %8s %5s %9s %9s %9s %9s %9s %9s %10s\n", "wait", "pause", "seqs", "median", "p99", "worst",
        "earliest", "drift med", "drift max", "CPU");

    struct Case {
        const char *name;
        Wait wait;
    };
    const std::vector<Case> cases {{"playback, on its beat", playbackWait},
        {"PauseWithEvents", [](double s, Beat &) { PauseWithEvents(s); }},
        {"PauseBlocking", [](double s, Beat &) { PauseBlocking(s); }}};
    struct Length {
        int pauseMs;
        int sequences;
    };
    const std::vector<Length> lengths = quick ? std::vector<Length> {{0, 200}, {250, 2}, {1250, 1}}
                                              : std::vector<Length> {{0, 2000}, {250, 8}, {1250, 2}};
    for (const Case &c : cases)
        for (const Length &l : lengths)
            print(c.name, l.pauseMs, run(c.wait, l.pauseMs, l.sequences));

    std::printf("\nFor comparison, a precise Qt timer alone ending the wait:\n");
    print("timer only", 250, run(timerOnly, 250, quick ? 2 : 8));
    return 0;
}
