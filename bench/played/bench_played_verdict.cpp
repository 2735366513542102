// A keyboard's note-on to the verdict shown, and the window's event loop
// while a keyboard floods the input. A real JACK client sends into the
// program's JACK input (Tonvera:midi_in) on a private server with the dummy
// driver; the rig's output is a real JACK receiver. Times run from the
// moment the keyboard's process callback wrote the message into its port to
// the moment the window's answer counter changed.
//
// Usage: bench_played_verdict [--rounds N] [--flood-seconds S] [--flood-rate EVENTS_PER_S]

#include "Durations.h"
#include "JackRig.h"
#include "MidiSender.h"
#include "Series.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/formmelody.h"
#include "midi/MidiInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Values must already be in milliseconds, as ms() gives them. The n shown is the number of rounds
// that were answered, so it can be below the number played.
void print(const char *name, const Series &summary)
{
    std::printf(
        "  %-44s n %3zu  median %7.2f  worst %7.2f ms\n", name, summary.size(), summary.rankAt(0.5), summary.worst());
}

// Runs the event loop until label's text differs from before, or a second
// has passed; the moment it changed.
std::optional<Clock::time_point> untilChanged(QLabel *label, const QString &before)
{
    // Polls without sleeping, so the moment returned is at most one pass of the event loop late.
    // The deadline is looked at only between passes. An answer that leaves the text equal to
    // before counts as none and gives nullopt after the second is up.
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (label->text() != before)
            return Clock::now();
    }
    return std::nullopt;
}

// Sends notes together and stamps the moment the keyboard's cycle wrote them.
std::optional<Clock::time_point> playTogether(MidiSender &keyboard, const std::vector<int> &notes)
{
    // Read before anything is sent: the keyboard writes from its own process callback, and a write
    // that came before this reading could not be told from an older one.
    const Clock::time_point before = keyboard.lastWritten();
    for (int note : notes)
        keyboard.send({0x90, static_cast<unsigned char>(note), 100});
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    // No Qt events run during this wait, unlike in untilChanged. If nothing is written within a
    // second the result is nullopt and the round gives no sample.
    while (keyboard.lastWritten() == before && Clock::now() < deadline)
        std::this_thread::yield();
    if (keyboard.lastWritten() == before)
        return std::nullopt;
    return keyboard.lastWritten();
}

// Waits for the note-offs to go out, so that a late write of theirs is not taken for the note-on
// of the next playTogether.
void release(MidiSender &keyboard, const std::vector<int> &notes)
{
    for (int note : notes)
        keyboard.send({0x80, static_cast<unsigned char>(note), 0});
    keyboard.waitUntilSent(1000);
}

void settle(int millis)
{
    // The 5 ms limit on each call keeps a steady stream of events from holding the loop far past
    // its end.
    const auto end = Clock::now() + std::chrono::milliseconds(millis);
    while (Clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

// Times single notes, then chords, then runs the flood, each with a window and state of its own
// but over the same rig and keyboard.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int rounds = 50;
    double floodSeconds = 10;
    int floodRate = 5000;
    // An option in last place has no value and is ignored. A value that is not a number reads as 0
    // and is raised to the minimum, so "--rounds x" plays one round.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--flood-seconds") == 0)
            floodSeconds = std::max(1.0, std::atof(argv[++i]));
        else if (std::strcmp(argv[i], "--flood-rate") == 0)
            floodRate = std::max(100, std::atoi(argv[++i]));
    }

    JackRig rig("bench-played-receiver");
    if (!rig.failure().empty()) {
        std::fprintf(stderr, "%s\n", rig.failure().c_str());
        return 1;
    }
    // Declared after the rig, so it is destroyed before it.
    MidiSender keyboard("bench-played-keyboard");
    if (!keyboard.isOpen() || !keyboard.connectTo(rig.input->jackPortName())) {
        std::fprintf(stderr, "the keyboard could not connect: %s\n", keyboard.failure().c_str());
        return 1;
    }
    std::printf("Keyboard to verdict, and the event loop under a flood\n");
    std::printf("Conditions: Qt %s, platform '%s', %u cores, private JACK server (dummy driver, 48 kHz, 64-frame "
                "periods), program output on a JACK receiver\n",
        qVersion(), qPrintable(QGuiApplication::platformName()), std::thread::hardware_concurrency());

    Series single, chord;
    {
        NotesState state;
        auto *window = rig.open<formmelody>(state);
        auto *answers = window->findChild<QLabel *>("anslabel");
        for (int i = 0; i < rounds; ++i) {
            window->findChild<QPushButton *>("New")->click();
            settle(20);
            // Keeps the pitch class of the question's first note and moves it to the octave from
            // 48 to 59: 67 gives 67 % 12 = 7, so 55 is played.
            const int note = state.questnotes.front() % 12 + 48;
            // Read after New has settled, so a change made by the new question is not taken for
            // the verdict.
            const QString before = answers->text();
            const auto written = playTogether(keyboard, {note});
            const auto shown = written ? untilChanged(answers, before) : std::nullopt;
            if (shown)
                single.values.push_back(ms(*shown - *written));
            release(keyboard, {note});
            settle(20);
        }
        // The window was opened on state, so the host is reset while state still exists.
        rig.resetHost();
    }
    {
        ChordsState state;
        auto *window = rig.open<Formchords>(state);
        window->findChild<QPushButton *>("None")->click();
        window->findChild<QCheckBox *>("chord_0")->setChecked(true);
        auto *answers = window->findChild<QLabel *>("anslabel");
        for (int i = 0; i < rounds; ++i) {
            window->findChild<QPushButton *>("New")->click();
            settle(20);
            const int root = state.root();
            // A major triad in first inversion: root 60 gives 64, 67 and 72.
            const std::vector<int> inversion {root + 4, root + 7, root + 12};
            const QString before = answers->text();
            const auto written = playTogether(keyboard, inversion);
            const auto shown = written ? untilChanged(answers, before) : std::nullopt;
            if (shown)
                chord.values.push_back(ms(*shown - *written));
            release(keyboard, inversion);
            settle(20);
        }
        rig.resetHost();
    }
    std::printf("Note-on written by the keyboard to the verdict shown (%d rounds each)\n", rounds);
    print("single note, notes window", single);
    print("chord held (closed by the 60 ms window)", chord);

    // The flood: note-on/note-off pairs from the keyboard's own thread; a
    // 1 ms timer measures how long the event loop goes without a turn.
    NotesState state;
    auto *window = rig.open<formmelody>(state);
    window->findChild<QRadioButton *>("Notest")->setChecked(true);
    rig.receiver->clear();
    // Two events make a pair: 10 s at 5000 events/s gives 25000 pairs.
    const int pairs = static_cast<int>(floodSeconds * floodRate / 2);
    std::atomic<bool> done {false};
    std::atomic<int> refused {0};
    std::thread flood([&] {
        // Nanoseconds per pair, not per event: at 5000 events/s, 2e9 / 5000 is 400000 ns, or 0.4
        // ms.
        const auto spacing = std::chrono::nanoseconds(static_cast<long long>(2e9 / floodRate));
        auto next = Clock::now();
        for (int i = 0; i < pairs; ++i) {
            const auto note = static_cast<unsigned char>(36 + i % 48);
            // A refused note-on skips its note-off, and a pair adds one at most, so refused counts
            // pairs rather than messages.
            if (!keyboard.send({0x90, note, 64}) || !keyboard.send({0x80, note, 0}))
                refused.fetch_add(1);
            // Advances from the planned time, not from now, so a late wake-up is made up by
            // shorter sleeps and the mean rate holds.
            next += spacing;
            std::this_thread::sleep_until(next);
        }
        done = true;
    });
    Series gaps;
    Clock::time_point last = Clock::now();
    QTimer turn;
    turn.setTimerType(Qt::PreciseTimer);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        // A held-up loop shows as one long gap, since Qt does not deliver the missed timeouts one
        // by one afterwards.
        gaps.values.push_back(ms(now - last));
        last = now;
    });
    turn.start(1);
    const auto floodStart = Clock::now();
    int noteOnsRead = 0;
    QObject::connect(rig.input.get(), &MidiInput::played,
        [&](ShortMessage message, qint64) { noteOnsRead += message.isNoteOn() ? 1 : 0; });
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // The receiver's queue holds a few seconds of this stream.
        rig.receiver->waitForMessages(0, 0);
    }
    const double floodMs = ms(Clock::now() - floodStart);
    // Gives messages still under way time to be read and sounded before the counts are taken. The
    // timer still runs, so gaps while the backlog clears are included, though floodMs is not.
    settle(500);
    turn.stop();
    rig.receiver->waitForMessages(0, 0);
    // The thread has already set done, its last step, so this hardly waits.
    flood.join();
    const std::size_t arrived = rig.receiver->messages().size();
    std::printf("Flood: %d note-on/off pairs at %d events/s for %.1f s (%d refused by the keyboard's own queue)\n",
        pairs, floodRate, floodMs / 1000, refused.load());
    // Note-ons read compare with pairs, but the output also carries the note-offs, hence 2 *
    // pairs.
    std::printf("  note-ons read %d of %d; sounded on the output %zu of %d messages; window's last line \"%s\"\n",
        noteOnsRead, pairs, arrived, 2 * pairs, qPrintable(window->findChild<QLabel *>("playedlabel")->text()));
    std::printf("  event-loop turns (1 ms timer) %zu: median gap %.2f ms, longest %.2f ms\n", gaps.values.size(),
        gaps.rankAt(0.5), gaps.worst());
    rig.resetHost();
    return 0;
}
