// The spacing of the harmony window's arpeggios at a JACK receiver. The
// window plays through the program's own MIDI output on a JACK port (dummy
// driver, 48 kHz, 64-frame periods) to a real receiving client. Each trial
// is a practice press of a degree button with "Arpeggio" selected: three
// note-ons, each followed by the arpeggio time. The spacing of consecutive
// notes of one arpeggio is read two ways: by the frames at which the sender
// placed the messages on JACK's clock (what a synthesizer on the server
// hears), and by the moment the receiver's process cycle saw them (one
// period's resolution). The same spacing as the note-ons leave the program
// (stamped on their way into the MIDI service) tells the window's waits
// apart from the server's delivery. The figure is the spacing less the
// arpeggio time.
//
// Usage: bench_harmony_arpeggio [--trials N] [--pause MS]

#include "Durations.h"
#include "JackRig.h"
#include "Series.h"
#include "StampingService.h"
#include "exercises/harmony/HarmonyState.h"
#include "exercises/harmony/formarmonia.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void print(const char *name, const Errors &errors)
{
    std::printf("  %-30s n %3zu  |error| median %6.3f  p99 %6.3f  worst %6.3f ms;  signed median %+6.3f ms\n", name,
        errors.size(), errors.sizes.percentile(50), errors.sizes.percentile(99), errors.sizes.worst(),
        errors.withSign.percentile(50));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("JACK_NO_START_SERVER", "1");
    qputenv("JACK_NO_AUDIO_RESERVATION", "1");
    QApplication application(argc, argv);
    int trials = 100;
    int pauseMs = 250;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--trials") == 0 && i + 1 < argc)
            trials = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--pause") == 0 && i + 1 < argc)
            pauseMs = std::clamp(std::atoi(argv[++i]), 0, 2000);
    }

    JackRig rig("tonvera-harmony-bench");
    if (!rig.failure().empty()) {
        std::fprintf(stderr, "no JACK rig: %s\n", rig.failure().c_str());
        return 1;
    }
    // The rig's output, opened on the same JACK device through the stamps.
    const int device = rig.midi->MidiDeviceId;
    rig.midi->ToggleMidiOut();
    StampingService stamping(*rig.service);
    Midi_interface midi(stamping, rig.boxes);
    midi.MidiDeviceId = device;
    midi.ToggleMidiOut();
    if (!midi.MidiIsOpen) {
        std::fprintf(stderr, "the JACK device did not open again\n");
        return 1;
    }

    HarmonyState state;
    auto *window = new formarmonia(state, ExerciseContext {midi, rig.random, *rig.host});
    window->Form_Load();
    window->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
    window->findChild<QRadioButton *>("Notest")->setChecked(true);
    window->findChild<QRadioButton *>("Arpeggiooption")->setChecked(true);
    window->findChild<QSlider *>("sliderintervals")->setValue(pauseMs);

    std::printf("Harmony window, arpeggio spacing at a JACK receiver\n");
    std::printf("Conditions: Qt %s, %d cores, jackd dummy driver %.0f Hz, 64-frame periods (%.2f ms), "
                "arpeggio time %d ms, %d arpeggios of 3 notes (practice presses)\n",
        qVersion(), QThread::idealThreadCount(), rig.receiver->sampleRate(), 64000.0 / rig.receiver->sampleRate(),
        pauseMs, trials);

    Errors bySend, byFrame, byArrival;
    // Where the server ran late the dummy driver skips frames, and its
    // clock no longer keeps time: the frame spacing of the arpeggios that
    // met no late cycle, apart.
    Errors byCleanFrame;
    int lost = 0;
    for (int t = 0; t < trials; ++t) {
        rig.receiver->clear();
        stamping.sent.clear();
        const int xrunsBefore = rig.receiver->xruns();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("playchord_%1").arg(t % 7)), Qt::LeftButton);
        if (!rig.receiver->waitForMessages(3, 3000)) {
            ++lost;
            continue;
        }
        const std::vector<double> frames = rig.receiver->spacingMs();
        const std::vector<double> arrivals = rig.receiver->arrivalGapsMs();
        const std::vector<StampingService::NoteOn> sent = stamping.noteOnsFrom(0);
        const bool clean = rig.receiver->xruns() == xrunsBefore;
        for (std::size_t i = 1; i <= frames.size() && i < 3; ++i) {
            byFrame.add(frames[i - 1] - pauseMs);
            if (clean)
                byCleanFrame.add(frames[i - 1] - pauseMs);
            byArrival.add(arrivals[i - 1] - pauseMs);
            bySend.add(ms(sent[i].sent - sent[i - 1].sent) - pauseMs);
        }
        // A user's next press comes well after the last pause.
        QTest::qWait(30);
    }

    print("leaving the program", bySend);
    print("placed on JACK's frame clock", byFrame);
    print("  the same, no late cycle", byCleanFrame);
    print("seen by the receiver's cycle", byArrival);
    std::printf("  arpeggios lost: %d, server xruns: %d\n", lost, rig.receiver->xruns());
    std::printf("Goal: spacing within 1 ms of the arpeggio time (median and p99).\n");
    midi.ToggleMidiOut();
    return lost == 0 ? 0 : 1;
}
