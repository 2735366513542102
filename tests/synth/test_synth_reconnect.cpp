// The built-in synthesizer behind the program's MIDI output when its sound
// server hangs at the start, or goes away during a scale and comes back: the
// thread that sends never waits for it, one box at most, every note taken
// meanwhile, and the notes after the server is back heard with no action of
// the user's.
#include "AudioAnalysis.h"
#include "PulseRig.h"
#include "RecordingMessageBoxes.h"

#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"

#include <QFile>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace {

constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double rate = PulseRig::sampleRate;
using Clock = std::chrono::steady_clock;

double hzOf(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The program's MIDI output on the built-in synthesizer, as the program
// builds it, playing along the routes given.
struct ProgramOutput {
    explicit ProgramOutput(std::vector<SynthEngine::Backend> routes)
    {
        SynthEngine::AudioConfig config = synth.audioConfig();
        config.order = std::move(routes);
        synth.setAudioConfig(config);
    }

    SynthEngine synth {{small}, SynthEngine::Output::Audio};
    SystemPorts ports;
    SystemMidiService service {synth, ports};
    RecordingMessageBoxes boxes;
    Midi_interface midi {service, boxes};
};

// A PulseAudio server of the test's own, with no JACK server beside it;
// null, the test skipped, where it cannot run or the SoundFont is missing.
std::unique_ptr<PulseRig> rigOrSkip()
{
    if (!QFile::exists(small)) {
        QTest::qSkip("needs timgm6mb-soundfont", __FILE__, __LINE__);
        return nullptr;
    }
    qputenv("JACK_DEFAULT_SERVER", "tonvera-test-no-server");
    auto rig = std::make_unique<PulseRig>();
    if (!rig->unavailable().empty()) {
        QTest::qSkip(rig->unavailable().c_str(), __FILE__, __LINE__);
        return nullptr;
    }
    return rig;
}

// The first note recorded from a moment on, and why it is not the note
// expected (empty when it is), unless too broken by underruns to read.
struct Heard {
    long onset = 0;
    QString wrong;
    bool broken = false;
};

Heard firstNoteHeard(PulseRig &rig, Clock::time_point from, int note, const SynthEngine &synth)
{
    MonitorRecorder &recorder = rig.recorder();
    const std::vector<float> &audio = recorder.samples();
    Heard heard;
    heard.onset = rig.onsetFrom(recorder.firstFrameAfter(from));
    const int window = static_cast<int>(0.12 * rate);
    if (heard.onset + window >= static_cast<long>(audio.size() / 2)) {
        heard.wrong = "no note heard";
        return heard;
    }
    // On a loaded machine the fresh stream may run dry in its first notes;
    // medianPitch() reads the note around such gaps.
    const int onset = static_cast<int>(heard.onset);
    const AudioAnalysis::Pitch pitch = AudioAnalysis::medianPitch(audio, onset, onset + window, rate, 100, 1000);
    heard.broken = pitch.measured < 3 && synth.timing().underruns > 0;
    if (!heard.broken && std::fabs(1200.0 * std::log2(pitch.hz / hzOf(note))) >= 50.0)
        heard.wrong = QString("%1 Hz, %2 of %3 windows").arg(pitch.hz).arg(pitch.measured).arg(pitch.windows);
    return heard;
}

} // namespace

class TestSynthReconnect : public QObject {
    Q_OBJECT

private slots:
    void noSoundServerAtStart();
    void questionWhileTheServerHangsAtStart();
    void serverGoneAndBackDuringAScale();
};

// No sound server at start: one box naming what was tried and what to do,
// then none for the notes played and "Stop noise!", the device open all along.
void TestSynthReconnect::noSoundServerAtStart()
{
    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    qputenv("JACK_DEFAULT_SERVER", "tonvera-test-no-server");
    const QByteArray pulse = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/tonvera/native");
    ProgramOutput program({SynthEngine::Backend::PulseAudio, SynthEngine::Backend::Jack});
    SynthEngine &synth = program.synth;
    Midi_interface &midi = program.midi;
    const RecordingMessageBoxes &boxes = program.boxes;
    midi.ToggleMidiOut();
    midi.SelectInstrument(1, 24, 0, 0);
    for (int note = 60; note < 63; ++note)
        midi.NoteOn(1, note, 100);
    midi.ToggleMidiOut(); // "Stop noise!"
    midi.ToggleMidiOut();
    midi.SelectInstrument(1, 24, 0, 0);
    midi.NoteOn(1, 60, 100);
    // The search beside reads the environment until it has its answer.
    QVERIFY(!synth.waitForOutput(Clock::now() + std::chrono::seconds(20)));
    if (pulse.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", pulse);
    QVERIFY(midi.MidiIsOpen);
    // The box comes on the GUI thread's next turn, and once only.
    QTRY_COMPARE(boxes.texts().size(), std::size_t(1));
    midi.NoteOn(1, 60, 100);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.texts().size(), std::size_t(1));
    for (const char *part : {"PulseAudio", "JACK", "by itself", "Options"})
        QVERIFY2(boxes.texts()[0].find(part) != std::string::npos, boxes.texts()[0].c_str());
    QVERIFY(QString::fromStdString(program.service.synthesizerDetail()).contains("Audio output: none"));
}

// The program starts while its sound server hangs (a stopped process), and
// the user asks a question at once: the GUI thread goes on turning while the
// server cannot answer, and once the server runs again the output opens by
// itself (on the GUI thread's next turns, no note needed) and the question is
// heard, with no box about a missing output.
void TestSynthReconnect::questionWhileTheServerHangsAtStart()
{
    const std::unique_ptr<PulseRig> fixture = rigOrSkip();
    if (!fixture)
        return;
    PulseRig &rig = *fixture;
    const std::string listening = rig.listen();
    QVERIFY2(listening.empty(), listening.c_str());

    ProgramOutput program({SynthEngine::Backend::PulseAudio});
    SynthEngine &synth = program.synth;
    Midi_interface &midi = program.midi;
    const RecordingMessageBoxes &boxes = program.boxes;
    rig.server().setStopped(true);
    synth.preload();
    std::string whileHung;
    QTimer::singleShot(0, [&] { whileHung = program.service.synthesizerDetail(); });
    midi.ToggleMidiOut();
    QVERIFY(midi.MidiIsOpen);
    midi.SelectInstrument(1, 24, 0, 0);
    const Clock::time_point asked = Clock::now();
    constexpr int question = 64;
    midi.NoteOn(1, question, 100);
    // The event queued before the open runs while the server still cannot
    // answer, its deadline seconds away: the open did not wait for it.
    QTRY_VERIFY(!whileHung.empty());
    QVERIFY2(QString::fromStdString(whileHung).contains("Audio output: being opened"), whileHung.c_str());
    QVERIFY(synth.audioOutputName().empty());
    QVERIFY(boxes.texts().empty());

    rig.server().setStopped(false);
    QTRY_VERIFY_WITH_TIMEOUT(!synth.audioOutputName().empty(), 20000);
    QCOMPARE(synth.audioOutputName(), std::string("PulseAudio"));
    QTest::qWait(1500);
    rig.recorder().stop();
    QVERIFY2(boxes.texts().empty(), boxes.texts().empty() ? "" : boxes.texts()[0].c_str());

    const Heard heard = firstNoteHeard(rig, asked, question, synth);
    if (heard.broken)
        QSKIP("the note heard was too broken by underruns to read its pitch");
    QVERIFY2(heard.wrong.isEmpty(), qPrintable(heard.wrong));
}

void TestSynthReconnect::serverGoneAndBackDuringAScale()
{
    const std::unique_ptr<PulseRig> fixture = rigOrSkip();
    if (!fixture)
        return;
    PulseRig &rig = *fixture;

    ProgramOutput program({SynthEngine::Backend::PulseAudio});
    SynthEngine &synth = program.synth;
    Midi_interface &midi = program.midi;
    const RecordingMessageBoxes &boxes = program.boxes;
    midi.ToggleMidiOut();
    QVERIFY(midi.MidiIsOpen);
    QVERIFY(synth.waitForOutput(Clock::now() + std::chrono::seconds(20)));
    midi.SelectInstrument(1, 24, 0, 0);
    QCOMPARE(synth.audioOutputName(), std::string("PulseAudio"));

    // A chromatic scale, a note each 150 ms, as the scales window plays it.
    int note = 60;
    Clock::time_point sentAt;
    const auto playNote = [&] {
        sentAt = Clock::now();
        midi.NoteOn(1, note, 100);
        note = note < 72 ? note + 1 : 60;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    };
    for (int i = 0; i < 3; ++i)
        playNote();
    rig.stop(); // the sound server ends
    // The scale goes on; the synthesizer notices the loss at a note.
    for (int i = 0; i < 40 && !synth.audioOutputName().empty(); ++i)
        playNote();
    QVERIFY(synth.audioOutputName().empty());
    for (int i = 0; i < 6; ++i)
        playNote();
    QCOMPARE(boxes.boxes.size(), std::size_t(1));
    QVERIFY(midi.MidiIsOpen);

    const std::string restarted = rig.start();
    QVERIFY2(restarted.empty(), restarted.c_str());
    const Clock::time_point back = Clock::now();
    // A new null sink runs ahead of time until it is suspended once while a
    // stream plays (see PrivatePulseServer); no note is sent meanwhile, so
    // the synthesizer connects only after this.
    const std::string listening = rig.listen();
    QVERIFY2(listening.empty(), listening.c_str());
    MonitorRecorder &recorder = rig.recorder();
    // The scale goes on; the synthesizer connects by itself.
    const auto until = Clock::now() + std::chrono::seconds(20);
    int firstHeard = -1;
    Clock::time_point firstSent;
    while (Clock::now() < until) {
        const int playing = note;
        playNote();
        if (!synth.audioOutputName().empty()) {
            firstHeard = playing;
            firstSent = sentAt;
            break;
        }
    }
    QVERIFY2(firstHeard >= 0, "the synthesizer did not connect again");
    for (int i = 0; i < 3; ++i)
        playNote();
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    recorder.stop();
    QVERIFY2(boxes.boxes.size() <= 1, qPrintable(QString::number(boxes.boxes.size())));
    if (!boxes.boxes.empty())
        QVERIFY2(QString::fromStdString(boxes.boxes[0].text).contains("by itself"), boxes.boxes[0].text.c_str());

    // The note that went out as the output came back is the first one heard.
    const Heard heard = firstNoteHeard(rig, firstSent, firstHeard, synth);
    if (heard.broken)
        QSKIP("the first note heard was too broken by underruns to read its pitch");
    QVERIFY2(heard.wrong.isEmpty(), qPrintable(heard.wrong));
    const double heardAfterMs
        = std::chrono::duration<double, std::milli>(recorder.timeOfFrame(heard.onset) - back).count();
    qInfo("server back to first note heard: %.0f ms (the note sent %.0f ms after the server was back)", heardAfterMs,
        std::chrono::duration<double, std::milli>(firstSent - back).count());
}

QTEST_GUILESS_MAIN(TestSynthReconnect)
#include "test_synth_reconnect.moc"
