// The spacing of a scale's notes against the scales window's pace slider,
// and the CPU time that its blocking pauses cost.
//
// The window plays chromatic scales (13 notes, a pause after each) through
// the program's own MIDI output to a receiving client on a JACK server of
// the benchmark's own (jackd, dummy driver, 48000 Hz, 64-frame periods).
// Each gap between two notes of a scale is compared with the slider value:
//   arrived: the start of the JACK cycle that delivered each note to the
//            receiver (steady clock; a cycle is 1.33 ms);
//   in cycle: the arrival plus the note's place in its cycle (its frame
//            offset), so the cycle's start on the steady clock and the
//            sender's placement within it;
//   placed:  each note's frame on the server's clock, where a synthesizer
//            on the server would sound it (nominal rate; the dummy driver's
//            frame clock keeps time only while the server runs no cycle
//            late, so the line also shows how far it ran off).
// Errors are gap minus slider value, in microseconds; median and p99 of
// their sizes. CPU: the GUI thread's and the whole process's CPU time while
// New runs, per second of it (the process's includes the JACK threads of the
// output and of the receiver).
//
// Usage: bench_scales_spacing [--quick]

#include "Controls.h"
#include "Durations.h"
#include "JackRig.h"
#include "Series.h"
#include "exercises/scales/Formscales.h"
#include "exercises/scales/ScalesState.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int notesPerScale = 13;

void printRow(const char *clock, int pauseMs, const Errors &errors)
{
    const Series &s = errors.sizes;
    std::printf("  %5d ms  %-8s  %6zu gaps   median %8.1f us   p99 %8.1f us   worst %8.1f us\n", pauseMs, clock,
        s.size(), s.rankAt(0.5), s.percentile(99), s.worst());
}

} // namespace

int main(int argc, char *argv[])
{
    setenv("JACK_NO_START_SERVER", "1", 1);
    setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    QApplication app(argc, argv);

    JackRig rig("bench-scales");
    if (!rig.failure().empty()) {
        std::fprintf(stderr, "no JACK rig: %s\n", rig.failure().c_str());
        return 1;
    }
    MidiReceiver &receiver = *rig.receiver;
    ScalesState state;
    auto *window = rig.open<Formscales>(state);
    controls::click(window, "Nonescales");
    controls::click(window, "scales_8");
    auto *slider = window->findChild<QSlider *>("sliderintervals");
    auto *newButton = window->findChild<QPushButton *>("New");

    std::printf("JACK server %s: jackd, dummy driver, 48000 Hz, 64 frames a period (1.33 ms); %u cores\n",
        rig.server->name().c_str(), std::thread::hardware_concurrency());
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("chromatic scales of 13 notes, a blocking pause after each note; load average %.1f %.1f %.1f\n\n",
        load[0], load[1], load[2]);

    struct Run {
        int pauseMs;
        int scales;
    };
    const std::vector<Run> runs = quick ? std::vector<Run> {{10, 10}, {250, 2}}
                                        : std::vector<Run> {{10, 40}, {100, 12}, {250, 8}, {1000, 2}, {2000, 1}};
    std::vector<std::pair<int, double>> threadCpu;
    std::vector<std::pair<int, double>> processCpu;
    for (const Run &run : runs) {
        slider->setValue(run.pauseMs);
        receiver.clear();
        const int xrunsBefore = receiver.xruns();
        double wall = 0, thread = 0, process = 0;
        for (int s = 0; s < run.scales; ++s) {
            const auto start = Clock::now();
            const double threadStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            const double processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            newButton->click();
            wall += std::chrono::duration<double>(Clock::now() - start).count();
            thread += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
            process += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
        }
        const auto expected = static_cast<std::size_t>(run.scales * notesPerScale);
        if (!receiver.waitForMessages(expected, 3000)) {
            std::printf("  %5d ms: %zu arrived of %zu\n", run.pauseMs, receiver.messages().size(), expected);
            continue;
        }
        const std::vector<MidiReceiver::Message> got = receiver.messages();
        // The frame clock against the steady clock over the whole run.
        const double rate = static_cast<std::int32_t>(got.back().frame - got.front().frame)
            / std::chrono::duration<double>(got.back().arrival - got.front().arrival).count();
        const std::vector<double> placed = rig.receiver->spacingMs();
        Errors arrivedErrors, inCycleErrors, placedErrors;
        const double pauseUs = run.pauseMs * 1000.0;
        for (std::size_t i = 1; i < expected; ++i) {
            if (i % notesPerScale == 0)
                continue; // the gap between two scales is New's, not the pace's
            const double arrived = us(got[i].arrival - got[i - 1].arrival);
            arrivedErrors.add(arrived - pauseUs);
            const double offsets = (static_cast<double>(got[i].offset) - static_cast<double>(got[i - 1].offset)) * 1e6
                / receiver.sampleRate();
            inCycleErrors.add(arrived + offsets - pauseUs);
            placedErrors.add(placed[i - 1] * 1000.0 - pauseUs);
        }
        printRow("arrived", run.pauseMs, arrivedErrors);
        printRow("in cycle", run.pauseMs, inCycleErrors);
        printRow("placed", run.pauseMs, placedErrors);
        std::printf("  %5d ms  frame clock %+.0f ppm from the steady clock, %d server cycles late (xruns)\n\n",
            run.pauseMs, (rate / receiver.sampleRate() - 1) * 1e6, receiver.xruns() - xrunsBefore);
        threadCpu.emplace_back(run.pauseMs, 100 * thread / wall);
        processCpu.emplace_back(run.pauseMs, 100 * process / wall);
    }
    std::printf("CPU while New plays (per second of playback):\n");
    for (std::size_t k = 0; k < threadCpu.size(); ++k)
        std::printf("  %5d ms   GUI thread %6.3f %%   whole process %6.3f %% (JACK threads included)\n",
            threadCpu[k].first, threadCpu[k].second, processCpu[k].second);

    return 0;
}
