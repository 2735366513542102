// MIDI floods in every exercise window. A real JACK client (the keyboard)
// sends note-on/note-off pairs, a held note among them, into the program's
// JACK input (Tonvera:midi_in) on a private server with the dummy driver;
// the program sounds the keys on a real JACK receiver. For each window and
// rate: the longest gap between two turns of the event loop (a 1 ms timer),
// the message boxes shown, the resident memory before the flood and 1 s
// after it, what the keyboard's own queue refused, what reached the
// program's input, what the input let go (its count), and the notes left
// sounding at the receiver 1 s after the flood (of the notes only the flood
// plays).
//
// With --auto-new, Auto NEW is ticked: every verdict waits its pause and asks
// the next question, which plays, while the flood goes on.
//
// Usage: bench_flood [--seconds S] [--rates R1,R2,...] [--auto-new]

#include "Durations.h"
#include "JackRig.h"
#include "MidiSender.h"
#include "ResidentMemory.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"
#include "exercises/harmony/HarmonyState.h"
#include "exercises/harmony/formarmonia.h"
#include "exercises/intervals/IntervalsState.h"
#include "exercises/intervals/formintervalli.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/formmelody.h"
#include "exercises/scales/Formscales.h"
#include "exercises/scales/ScalesState.h"
#include "midi/MidiInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void settle(int millis)
{
    const auto end = Clock::now() + std::chrono::milliseconds(millis);
    while (Clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Above and below every note an exercise plays, so that the notes the
// exercises leave sounding are not counted as the flood's.
constexpr int floodLow = 100;
constexpr int floodNotes = 24;
constexpr unsigned char heldNote = 12;

bool isFloods(int note) { return note == heldNote || (note >= floodLow && note < floodLow + floodNotes); }

// The flood's notes the receiver heard left sounding, by channel and note;
// what it read is let go, so that its log does not count in the program's
// memory.
struct Sounding {
    std::array<bool, 16 * 128> notes {};

    void take(MidiReceiver &receiver)
    {
        for (const MidiReceiver::Message &received : receiver.take()) {
            const ShortMessage message = received.shortMessage();
            if ((message.isNoteOn() || message.isNoteOff()) && isFloods(message.note()))
                notes[static_cast<std::size_t>(message.channel() * 128 + message.note())] = message.isNoteOn();
        }
    }
    int count() const { return int(std::count(notes.begin(), notes.end(), true)); }
    std::string names() const
    {
        std::string text;
        for (std::size_t i = 0; i < notes.size(); ++i)
            if (notes[i])
                text += " channel " + std::to_string(i / 128 + 1) + " note " + std::to_string(i % 128);
        return text;
    }
};

struct Run {
    double longestGapMs = 0;
    std::size_t boxes = 0;
    long rssBeforeKb = 0;
    long rssAfterKb = 0;
    long offered = 0;
    long refused = 0;
    long read = 0;
    std::uint64_t dropped = 0;
    int sounding = 0;
    std::string firstBox;
    std::string soundingNames;
};

// The flood from the keyboard's own thread, a millisecond's worth at a time.
Run flood(JackRig &rig, MidiSender &keyboard, int rate, double seconds)
{
    Run run;
    Sounding sounding;
    rig.receiver->clear();
    rig.boxes.clear();
    settle(200);
    run.rssBeforeKb = residentKb();
    const std::uint64_t droppedBefore = rig.input->dropped();
    std::atomic<bool> done {false};
    std::atomic<long> offered {0};
    std::atomic<long> refused {0};
    std::thread sender([&] {
        const long total = static_cast<long>(rate * seconds);
        const int perMs = std::max(2, rate / 1000);
        auto send = [&](unsigned char status, unsigned char note, unsigned char velocity) {
            offered.fetch_add(1);
            if (!keyboard.send({status, note, velocity}))
                refused.fetch_add(1);
        };
        send(0x90, heldNote, 80);
        auto next = Clock::now();
        for (long sent = 0; sent < total; sent += perMs) {
            for (int i = 0; i < perMs; i += 2) {
                const auto note = static_cast<unsigned char>(floodLow + (sent + i) / 2 % floodNotes);
                send(0x90, note, 64);
                send(0x80, note, 0);
            }
            next += std::chrono::milliseconds(1);
            std::this_thread::sleep_until(next);
        }
        send(0x80, heldNote, 0);
        done = true;
    });
    QTimer turn;
    turn.setTimerType(Qt::PreciseTimer);
    Clock::time_point last = Clock::now();
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        run.longestGapMs = std::max(run.longestGapMs, ms(now - last));
        last = now;
    });
    const auto counting = QObject::connect(rig.input.get(), &MidiInput::played, [&] { ++run.read; });
    turn.start(1);
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        sounding.take(*rig.receiver);
    }
    sender.join();
    // What the keyboard's queue still holds goes out at JACK's pace.
    while (!keyboard.waitUntilSent(0)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        sounding.take(*rig.receiver);
    }
    const auto end = Clock::now();
    while (Clock::now() < end + std::chrono::seconds(1)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        sounding.take(*rig.receiver);
    }
    turn.stop();
    QObject::disconnect(counting);
    run.rssAfterKb = residentKb();
    run.offered = offered;
    run.refused = refused;
    run.dropped = rig.input->dropped() - droppedBefore;
    sounding.take(*rig.receiver);
    run.sounding = sounding.count();
    run.soundingNames = sounding.names();
    run.boxes = rig.boxes.boxes.size();
    if (!rig.boxes.boxes.empty())
        run.firstBox = rig.boxes.boxes.front().text;
    return run;
}

struct Window {
    const char *name;
    std::function<QWidget *(JackRig &, bool autoNew)> open;
};

template <typename W, typename S> Window windowOf(const char *name)
{
    return {name, [](JackRig &rig, bool autoNew) -> QWidget * {
                static S state;
                QWidget *window = rig.open<W>(state);
                if (auto *test = window->findChild<QRadioButton *>("Notest"))
                    test->setChecked(true);
                window->findChild<QCheckBox *>("autonewcheck")->setChecked(autoNew);
                window->findChild<QPushButton *>("New")->click();
                return window;
            }};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    double seconds = 10;
    std::vector<int> rates {48000, 500000};
    bool autoNew = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--auto-new") == 0) {
            autoNew = true;
        } else if (i + 1 == argc) {
            break;
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::max(1.0, std::atof(argv[++i]));
        } else if (std::strcmp(argv[i], "--rates") == 0) {
            rates.clear();
            for (const char *p = argv[++i]; *p; ++p) {
                rates.push_back(std::max(1000, std::atoi(p)));
                p = std::strchr(p, ',');
                if (!p)
                    break;
            }
        }
    }
    JackRig rig("bench-flood-receiver");
    if (!rig.failure().empty()) {
        std::fprintf(stderr, "%s\n", rig.failure().c_str());
        return 1;
    }
    MidiSender keyboard("bench-flood-keyboard");
    if (!keyboard.isOpen() || !keyboard.connectTo(rig.input->jackPortName())) {
        std::fprintf(stderr, "the keyboard could not connect: %s\n", keyboard.failure().c_str());
        return 1;
    }
    std::printf("MIDI floods in every exercise window\n");
    std::printf("Conditions: Qt %s, platform '%s', %u cores, private JACK server (dummy driver, 48 kHz, 64-frame "
                "periods), keys sounded on a JACK receiver, %.0f s per flood, at most %d messages read per turn, "
                "Test mode, Auto NEW %s\n",
        qVersion(), qPrintable(QGuiApplication::platformName()), std::thread::hardware_concurrency(), seconds,
        MidiInput::mostPerTurn, autoNew ? "on" : "off");
    std::printf("Goals: longest gap <= 100 ms, boxes <= 1, memory back within 10 MB, 0 notes sounding 1 s after\n");
    std::printf("%-10s %8s %9s %6s %9s %9s %9s %9s %9s %9s %9s\n", "window", "rate/s", "gap ms", "boxes", "RSS0 MB",
        "RSS1 MB", "offered", "refused", "read", "dropped", "sounding");
    const std::vector<Window> windows {windowOf<formmelody, NotesState>("notes"),
        windowOf<formintervalli, IntervalsState>("intervals"), windowOf<Formchords, ChordsState>("chords"),
        windowOf<Formscales, ScalesState>("scales"), windowOf<formarmonia, HarmonyState>("harmony")};
    for (const Window &window : windows) {
        for (int rate : rates) {
            window.open(rig, autoNew);
            const Run run = flood(rig, keyboard, rate, seconds);
            std::printf("%-10s %8d %9.1f %6zu %9.1f %9.1f %9ld %9ld %9ld %9llu %9d\n", window.name, rate,
                run.longestGapMs, run.boxes, run.rssBeforeKb / 1024.0, run.rssAfterKb / 1024.0, run.offered,
                run.refused, run.read, static_cast<unsigned long long>(run.dropped), run.sounding);
            if (run.sounding != 0)
                std::printf("           sounding:%s\n", run.soundingNames.c_str());
            if (!run.firstBox.empty())
                std::printf("           the box: %s\n", run.firstBox.c_str());
            std::fflush(stdout);
            rig.resetHost();
        }
    }
    return 0;
}
