#include "VoiceRig.h"
#include "VoiceSignals.h"

#include "midi/voice/PulseCapture.h"
#include "midi/voice/PulseSources.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Far beyond what the server takes on a loaded machine: a bound on waits,
// never a figure checked.
constexpr auto patience = std::chrono::seconds(20);

// What a capture handed over, taken as the GUI thread would.
struct Taken {
    std::vector<VoiceEvent> notes; // NoteOn, NoteOff
    int heard = 0;
    int voiced = 0;
    int failed = 0;
};

// Takes the events waiting, and more until done() says so, or patience
// runs out.
template <class Done> Taken takeUntil(PulseCapture &capture, Done done)
{
    Taken taken;
    const auto deadline = Clock::now() + patience;
    for (;;) {
        VoiceEvent event;
        while (capture.events().pop(event)) {
            if (event.kind == VoiceEvent::Heard) {
                ++taken.heard;
                taken.voiced += event.voiced ? 1 : 0;
            } else if (event.kind == VoiceEvent::Failed) {
                ++taken.failed;
            } else {
                taken.notes.push_back(event);
            }
        }
        if (done(taken) || Clock::now() >= deadline)
            return taken;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool running(PulseCapture &capture)
{
    const auto deadline = Clock::now() + patience;
    while (capture.sampleRate() == 0 && capture.failure().empty() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return capture.sampleRate() > 0;
}

} // namespace

class TestVoiceCapture : public QObject {
    Q_OBJECT

private slots:
    void sungThroughServer_data();
    void sungThroughServer();
    void sourceGone();
    void sources();
    void noServer();
};

void TestVoiceCapture::sungThroughServer_data()
{
    QTest::addColumn<int>("serverRate");
    QTest::addColumn<int>("program"); // -1: a sine
    QTest::addColumn<int>("note");
    // clang-format off
    QTest::newRow("sine 98 Hz, 48 kHz")    << 48000 << -1                      << 43;
    QTest::newRow("oohs E4, 48 kHz")       << 48000 << VoiceSignals::voiceOohs << 64;
    QTest::newRow("aahs C5, 44.1 kHz")     << 44100 << VoiceSignals::choirAahs << 72;
    // clang-format on
}

// A note played into the server is heard at the source's own rate, as that
// note, and ends; the readings come for the view, fewer than one a hop.
void TestVoiceCapture::sungThroughServer()
{
    QFETCH(int, serverRate);
    QFETCH(int, program);
    QFETCH(int, note);
    VoiceRig rig(serverRate);
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    const VoiceSignals::Signal signal = program < 0 ? VoiceSignals::sine(VoiceSignals::hzOf(note), 48000, 0.3, 1.0)
                                                    : VoiceSignals::rendered(program, note, 48000, 0.3, 1.0);
    if (signal.samples.empty())
        QSKIP("The SoundFont cannot be loaded here");
    std::atomic<int> wakes {0};
    std::string error;
    const auto capture = PulseCapture::start(
        VoiceRig::microphone, [&wakes] { ++wakes; }, error);
    QVERIFY2(capture, error.c_str());
    QVERIFY2(running(*capture), capture->failure().c_str());
    QCOMPARE(capture->sampleRate(), double(serverRate));
    QVERIFY(rig.play(signal.samples, 48000));
    const Taken taken = takeUntil(*capture, [](const Taken &taken) { return taken.notes.size() >= 2; });
    QCOMPARE(taken.failed, 0);
    QVERIFY2(taken.notes.size() >= 2, "no sung note ended");
    QCOMPARE(int(taken.notes[0].kind), int(VoiceEvent::NoteOn));
    QCOMPARE(taken.notes[0].note, note);
    QCOMPARE(int(taken.notes[1].kind), int(VoiceEvent::NoteOff));
    QCOMPARE(taken.notes[1].note, note);
    QVERIFY(taken.notes[0].timeNs < taken.notes[1].timeNs);
    QVERIFY(taken.voiced > 0);
    QVERIFY(wakes.load() > 0);
    // One reading of the view's a frame of its screen, not one a hop.
    const double seconds = static_cast<double>(taken.notes[1].timeNs - taken.notes[0].timeNs) / 1e9;
    QVERIFY2(
        taken.voiced < seconds * 1e9 / PulseCapture::heardIntervalNs + 3, qPrintable(QString::number(taken.voiced)));
}

// The source removed while it is listened to is one failure, and nothing
// after it.
void TestVoiceCapture::sourceGone()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    std::string error;
    const auto capture = PulseCapture::start(VoiceRig::microphone, {}, error);
    QVERIFY2(capture, error.c_str());
    QVERIFY2(running(*capture), capture->failure().c_str());
    QVERIFY(rig.pactl("unload-module module-null-sink"));
    Taken taken = takeUntil(*capture, [](const Taken &taken) { return taken.failed > 0; });
    QCOMPARE(taken.failed, 1);
    QVERIFY(!capture->failure().empty());
    // The server goes on to other things; the capture says nothing more.
    QVERIFY(rig.pactl("load-module module-null-sink sink_name=other"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    taken = takeUntil(*capture, [](const Taken &) { return true; });
    QCOMPARE(taken.failed, 0);
    QCOMPARE(taken.heard, 0);
}

// The default source first, the monitors last, each with the description
// the desktop shows.
void TestVoiceCapture::sources()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    QVERIFY(rig.pactl("load-module module-null-source source_name=first description=First"));
    QVERIFY(rig.pactl("load-module module-null-source source_name=second description=Second"));
    for (const char *chosen : {"second", "first"}) {
        QVERIFY(rig.pactl(std::string("set-default-source ") + chosen));
        const PulseSources read = PulseSources::read(Clock::now() + patience);
        QCOMPARE(int(read.empty), int(PulseSources::Empty::No));
        QList<QString> names;
        QList<QString> descriptions;
        for (const PulseSources::Source &source : read.sources) {
            names << QString::fromStdString(source.name);
            descriptions << QString::fromStdString(source.description);
        }
        const bool secondFirst = std::string(chosen) == "second";
        QCOMPARE(names,
            QList<QString>({secondFirst ? "second" : "first", secondFirst ? "first" : "second", VoiceRig::microphone}));
        QCOMPARE(descriptions.mid(0, 2),
            QList<QString>({secondFirst ? "Second" : "First", secondFirst ? "First" : "Second"}));
        QVERIFY(read.sources.back().monitor);
    }
}

// No server: the list tells so, and a capture fails once, at start or soon
// after.
void TestVoiceCapture::noServer()
{
    const QByteArray before = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/tonvera-no-server");
    const PulseSources read = PulseSources::read(Clock::now() + patience);
    QCOMPARE(int(read.empty), int(PulseSources::Empty::NoServer));
    QVERIFY(read.sources.empty());
    std::string error;
    const auto capture = PulseCapture::start("", {}, error);
    if (capture) {
        const Taken taken = takeUntil(*capture, [](const Taken &taken) { return taken.failed > 0; });
        QCOMPARE(taken.failed, 1);
        QVERIFY(!capture->failure().empty());
    } else {
        QVERIFY(!error.empty());
    }
    if (before.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", before);
}

QTEST_GUILESS_MAIN(TestVoiceCapture)
#include "test_voice_capture.moc"
