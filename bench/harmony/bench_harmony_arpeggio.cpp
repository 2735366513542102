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

#include "JackRig.h"
#include "exercises/harmony/HarmonyState.h"
#include "exercises/harmony/formarmonia.h"
#include "midi/MidiService.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/message/ShortMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The MIDI service the window talks to, stamping each note-on on its way to
// the real one.
class StampingService : public MidiService {
public:
    explicit StampingService(MidiService &inner) : inner_(inner) {}

    std::vector<Clock::time_point> noteOns;

    int deviceCount() override { return inner_.deviceCount(); }
    std::string deviceName(int index) override { return inner_.deviceName(index); }
    int open(int deviceId, Handle &handle) override { return inner_.open(deviceId, handle); }
    int close(Handle handle) override { return inner_.close(handle); }
    int sendShortMessage(Handle handle, std::uint32_t packed) override
    {
        if (ShortMessage(packed).kind() == ShortMessage::NoteOn)
            noteOns.push_back(Clock::now());
        return inner_.sendShortMessage(handle, packed);
    }
    std::string errorText(int code) override { return inner_.errorText(code); }
    void sequenceStarts() override { inner_.sequenceStarts(); }
    void sequenceEnds() override { inner_.sequenceEnds(); }

private:
    MidiService &inner_;
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Summary {
    std::vector<double> values;

    double quantile(double q) const
    {
        if (values.empty())
            return NAN;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const auto at = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size()))) - 1;
        return sorted[std::min(at, sorted.size() - 1)];
    }
    double worst() const { return values.empty() ? NAN : *std::max_element(values.begin(), values.end()); }
};

void print(const char *name, const Summary &errors, const Summary &signedErrors)
{
    std::printf("  %-30s n %3zu  |error| median %6.3f  p99 %6.3f  worst %6.3f ms;  signed median %+6.3f ms\n", name,
        errors.values.size(), errors.quantile(0.5), errors.quantile(0.99), errors.worst(), signedErrors.quantile(0.5));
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

    Summary bySend, bySendSigned, byFrame, byFrameSigned, byArrival, byArrivalSigned;
    // Where the server ran late the dummy driver skips frames, and its
    // clock no longer keeps time: the frame spacing of the arpeggios that
    // met no late cycle, apart.
    Summary byCleanFrame, byCleanFrameSigned;
    int lost = 0;
    for (int t = 0; t < trials; ++t) {
        rig.receiver->clear();
        stamping.noteOns.clear();
        const int xrunsBefore = rig.receiver->xruns();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("playchord_%1").arg(t % 7)), Qt::LeftButton);
        if (!rig.receiver->waitForMessages(3, 3000)) {
            ++lost;
            continue;
        }
        const std::vector<MidiReceiver::Message> messages = rig.receiver->messages();
        const std::vector<double> frames = rig.spacingMs();
        const bool clean = rig.receiver->xruns() == xrunsBefore;
        for (std::size_t i = 1; i < messages.size() && i < 3; ++i) {
            const double frameError = frames[i - 1] - pauseMs;
            byFrame.values.push_back(std::abs(frameError));
            byFrameSigned.values.push_back(frameError);
            if (clean) {
                byCleanFrame.values.push_back(std::abs(frameError));
                byCleanFrameSigned.values.push_back(frameError);
            }
            const double arrival
                = std::chrono::duration<double, std::milli>(messages[i].arrival - messages[i - 1].arrival).count();
            byArrival.values.push_back(std::abs(arrival - pauseMs));
            byArrivalSigned.values.push_back(arrival - pauseMs);
            const double sent = ms(stamping.noteOns[i] - stamping.noteOns[i - 1]);
            bySend.values.push_back(std::abs(sent - pauseMs));
            bySendSigned.values.push_back(sent - pauseMs);
        }
        // A user's next press comes well after the last pause.
        QTest::qWait(30);
    }

    print("leaving the program", bySend, bySendSigned);
    print("placed on JACK's frame clock", byFrame, byFrameSigned);
    print("  the same, no late cycle", byCleanFrame, byCleanFrameSigned);
    print("seen by the receiver's cycle", byArrival, byArrivalSigned);
    std::printf("  arpeggios lost: %d, server xruns: %d\n", lost, rig.receiver->xruns());
    std::printf("Goal: spacing within 1 ms of the arpeggio time (median and p99).\n");
    midi.ToggleMidiOut();
    return lost == 0 ? 0 : 1;
}
