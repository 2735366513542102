// The spacing of a scale's notes against the scales window's pace slider,
// and the CPU time that its blocking pauses cost.
//
// The window plays chromatic scales (13 notes, a pause after each) through
// the program's own MIDI output to a receiving client on a JACK server of
// the benchmark's own (jackd, dummy driver, 48000 Hz, 64-frame periods).
// Each gap between two notes of a scale is compared with the slider value:
//   sent:     when the note-on left Midi_interface (steady clock);
//   arrived:  the start of the JACK cycle that delivered it to the
//             receiver (steady clock; a cycle is 1.33 ms);
//   placed:   its frame on the server's clock, where a synthesizer on the
//             server would sound it, with the dummy driver's frame clock
//             scaled to the steady clock over the whole run (it runs some
//             tenths of a percent off).
// Errors are gap minus slider value, in microseconds; median and p99 of
// their sizes. CPU: the GUI thread's and the whole process's CPU time while
// New runs, per second of it.
//
// Usage: bench_scales_spacing [--quick]

#include "JackServer.h"
#include "MidiReceiver.h"
#include "RecordingMessageBoxes.h"
#include "TestExerciseHost.h"
#include "exercise/SystemRandom.h"
#include "exercises/scales/Formscales.h"
#include "exercises/scales/ScalesState.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"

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
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int notesPerScale = 13;

// The system's MIDI service with a stamp on every message as it leaves the
// program.
class StampingService : public MidiService {
public:
    explicit StampingService(MidiService &inner) : inner_(inner) {}
    int deviceCount() override { return inner_.deviceCount(); }
    std::string deviceName(int index) override { return inner_.deviceName(index); }
    int open(int deviceId, Handle &handle) override { return inner_.open(deviceId, handle); }
    int close(Handle handle) override { return inner_.close(handle); }
    int sendShortMessage(Handle handle, std::uint32_t packed) override
    {
        sent.push_back(Clock::now());
        return inner_.sendShortMessage(handle, packed);
    }
    std::string errorText(int code) override { return inner_.errorText(code); }

    std::vector<Clock::time_point> sent;

private:
    MidiService &inner_;
};

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double us(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Summary {
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

Summary summarize(std::vector<double> errors)
{
    for (double &e : errors)
        e = std::abs(e);
    std::sort(errors.begin(), errors.end());
    if (errors.empty())
        return {};
    const auto at = [&](double q) {
        return errors[std::min(errors.size() - 1, static_cast<std::size_t>(q * static_cast<double>(errors.size())))];
    };
    return {at(0.5), at(0.99), errors.back()};
}

void printRow(const char *clock, int pauseMs, std::size_t gaps, const Summary &s)
{
    std::printf("  %5d ms  %-8s  %6zu gaps   median %8.1f us   p99 %8.1f us   worst %8.1f us\n", pauseMs, clock, gaps,
                s.median, s.p99, s.worst);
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

    JackServer server;
    if (!server.start()) {
        std::fprintf(stderr, "no JACK server: %s\n", server.failure().c_str());
        return 1;
    }
    std::unique_ptr<MidiReceiver> receiver = std::make_unique<MidiReceiver>("bench-scales");
    if (!receiver->isOpen()) {
        std::fprintf(stderr, "no receiver: %s\n", receiver->failure().c_str());
        return 1;
    }
    // The built-in synthesizer is device 0 of the list; it is never opened.
    auto synth = std::make_unique<SynthEngine>(std::vector<std::string>{}, SynthEngine::Output::Offline);
    auto ports = std::make_unique<SystemPorts>();
    auto system = std::make_unique<SystemMidiService>(*synth, *ports);
    auto service = std::make_unique<StampingService>(*system);
    RecordingMessageBoxes boxes;
    auto midi = std::make_unique<Midi_interface>(*service, boxes);
    const std::string wanted = receiver->portName() + SystemPorts::jackSuffix;
    for (int device = 1; device < service->deviceCount(); ++device)
        if (service->deviceName(device) == wanted)
            midi->MidiDeviceId = device;
    midi->ToggleMidiOut();
    if (!midi->MidiIsOpen) {
        std::fprintf(stderr, "could not open the receiver's port\n");
        return 1;
    }

    SystemRandom random;
    auto host = std::make_unique<TestExerciseHost>();
    ScalesState state;
    auto *window = new Formscales(state, ExerciseContext{*midi, random, *host});
    window->Form_Load();
    window->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
    window->findChild<QPushButton *>("Nonescales")->click();
    window->findChild<QCheckBox *>("scales_8")->setChecked(true);
    auto *slider = window->findChild<QSlider *>("sliderintervals");
    auto *newButton = window->findChild<QPushButton *>("New");

    std::printf("JACK server %s: jackd, dummy driver, 48000 Hz, 64 frames a period (1.33 ms); %u cores\n",
                server.name().c_str(), std::thread::hardware_concurrency());
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("chromatic scales of 13 notes, a blocking pause after each note; load average %.1f %.1f %.1f\n\n",
                load[0], load[1], load[2]);

    struct Run {
        int pauseMs;
        int scales;
    };
    const std::vector<Run> runs = quick ? std::vector<Run>{{10, 10}, {250, 2}}
                                        : std::vector<Run>{{10, 40}, {100, 12}, {250, 8}, {1000, 2}, {2000, 1}};
    std::vector<std::pair<int, double>> threadCpu;
    std::vector<std::pair<int, double>> processCpu;
    for (const Run &run : runs) {
        slider->setValue(run.pauseMs);
        receiver->clear();
        service->sent.clear();
        const int xrunsBefore = receiver->xruns();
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
        if (!receiver->waitForMessages(expected, 3000) || service->sent.size() != expected) {
            std::printf("  %5d ms: %zu sent, %zu arrived of %zu\n", run.pauseMs, service->sent.size(),
                        receiver->messages().size(), expected);
            continue;
        }
        const std::vector<MidiReceiver::Message> got = receiver->messages();
        // Frames per second of the steady clock over the whole run.
        const double rate = static_cast<std::int32_t>(got.back().frame - got.front().frame)
                            / std::chrono::duration<double>(got.back().arrival - got.front().arrival).count();
        std::vector<double> sentErrors, arrivedErrors, placedErrors;
        const double pauseUs = run.pauseMs * 1000.0;
        for (std::size_t i = 1; i < expected; ++i) {
            if (i % notesPerScale == 0)
                continue; // the gap between two scales is New's, not the pace's
            sentErrors.push_back(us(service->sent[i] - service->sent[i - 1]) - pauseUs);
            arrivedErrors.push_back(us(got[i].arrival - got[i - 1].arrival) - pauseUs);
            placedErrors.push_back(static_cast<std::int32_t>(got[i].frame - got[i - 1].frame) * 1e6 / rate - pauseUs);
        }
        printRow("sent", run.pauseMs, sentErrors.size(), summarize(sentErrors));
        printRow("arrived", run.pauseMs, arrivedErrors.size(), summarize(arrivedErrors));
        printRow("placed", run.pauseMs, placedErrors.size(), summarize(placedErrors));
        std::printf("  %5d ms  frame clock %+.0f ppm from the steady clock, %d server cycles late (xruns)\n\n",
                    run.pauseMs, (rate / receiver->sampleRate() - 1) * 1e6, receiver->xruns() - xrunsBefore);
        threadCpu.emplace_back(run.pauseMs, 100 * thread / wall);
        processCpu.emplace_back(run.pauseMs, 100 * process / wall);
    }
    std::printf("CPU while New plays (per second of playback):\n");
    for (std::size_t k = 0; k < threadCpu.size(); ++k)
        std::printf("  %5d ms   GUI thread %6.3f %%   whole process %6.3f %% (JACK threads included)\n",
                    threadCpu[k].first, threadCpu[k].second, processCpu[k].second);

    midi->ToggleMidiOut();
    host.reset();
    midi.reset();
    service.reset();
    system.reset();
    ports.reset();
    synth.reset();
    receiver.reset();
    return 0;
}
