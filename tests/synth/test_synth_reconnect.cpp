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
#include <optional>
#include <thread>

namespace {

constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double rate = PulseRig::sampleRate;
using Clock = std::chrono::steady_clock;

double hzOf(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Far beyond the time an audio output has to answer.
Clock::time_point answerBy() { return Clock::now() + std::chrono::seconds(20); }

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

// A sound server of the test's own, with no JACK server beside it; null, the
// test skipped, where it cannot run or the SoundFont is missing.
std::unique_ptr<PulseRig> rigOrSkip(const SoundServerKind &kind)
{
    if (!QFile::exists(small)) {
        QTest::qSkip("needs timgm6mb-soundfont", __FILE__, __LINE__);
        return nullptr;
    }
    qputenv("JACK_DEFAULT_SERVER", "tonvera-test-no-server");
    auto rig = std::make_unique<PulseRig>(kind);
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

Q_DECLARE_METATYPE(SoundServerKind)

class TestSynthReconnect : public QObject {
    Q_OBJECT

private slots:
    void noOutputAtStart_data();
    void noOutputAtStart();
    void questionWhileTheServerHangsAtStart();
    void sessionManagerGone();
    void serverGoneAndBackDuringAScale_data();
    void serverGoneAndBackDuringAScale();
};

void TestSynthReconnect::noOutputAtStart_data()
{
    // clang-format off
    QTest::addColumn<bool>("pipeWireAlone"); // else no sound server at all
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("saysNot");

    QTest::newRow("no sound server") << false
        << QStringList {"PulseAudio", "JACK", "by itself", "Options"} << QStringList {};
    // PipeWire takes the stream and connects it to nothing, which from here
    // looks like a server that does not answer.
    QTest::newRow("PipeWire without its session manager") << true
        << QStringList {"took the stream but connected it to no output", "session manager (WirePlumber)",
                        "systemctl --user start wireplumber", "JACK", "by itself"}
        << QStringList {"does not answer"};
    // clang-format on
}

// No audio output at start: one box naming what was tried and what to do,
// then none for the notes played and "Stop noise!", the device open all along.
void TestSynthReconnect::noOutputAtStart()
{
    QFETCH(bool, pipeWireAlone);
    QFETCH(QStringList, says);
    QFETCH(QStringList, saysNot);

    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    qputenv("JACK_DEFAULT_SERVER", "tonvera-test-no-server");
    std::optional<PulseRig> rig;
    const QByteArray pulse = qgetenv("PULSE_SERVER");
    if (pipeWireAlone) {
        rig.emplace(SoundServerKind::pipeWire(256, false));
        if (!rig->unavailable().empty())
            QSKIP(rig->unavailable().c_str());
    } else {
        qputenv("PULSE_SERVER", "unix:/nonexistent/tonvera/native");
    }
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
    QVERIFY(!synth.waitForOutput(answerBy()));
    if (!pipeWireAlone) {
        if (pulse.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", pulse);
    }
    QVERIFY(midi.MidiIsOpen);
    // The box comes on the GUI thread's next turn, and once only.
    QTRY_COMPARE(boxes.texts().size(), std::size_t(1));
    midi.NoteOn(1, 60, 100);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.texts().size(), std::size_t(1));
    const QString text = QString::fromStdString(boxes.texts()[0]);
    for (const QString &part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
    for (const QString &part : saysNot)
        QVERIFY2(!text.contains(part), qPrintable(text));
    QVERIFY(QString::fromStdString(program.service.synthesizerDetail()).contains("Audio output: none"));
}

// The program starts while its sound server hangs (a stopped process), and
// the user asks a question at once: the GUI thread goes on turning while the
// server cannot answer, and once the server runs again the output opens by
// itself (on the GUI thread's next turns, no note needed) and the question is
// heard, with no box about a missing output.
void TestSynthReconnect::questionWhileTheServerHangsAtStart()
{
    const std::unique_ptr<PulseRig> fixture = rigOrSkip(SoundServerKind {});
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

// PipeWire's session manager ends while the output has let go of its stream
// after a silence: the stream the next note makes is connected to nothing,
// and one box says why, where the notes would otherwise go unheard without
// a word.
void TestSynthReconnect::sessionManagerGone()
{
    const std::unique_ptr<PulseRig> fixture = rigOrSkip(SoundServerKind::pipeWire(256));
    if (!fixture)
        return;
    PulseRig &rig = *fixture;
    ProgramOutput program({SynthEngine::Backend::PulseAudio});
    SynthEngine &synth = program.synth;
    Midi_interface &midi = program.midi;
    const RecordingMessageBoxes &boxes = program.boxes;
    midi.ToggleMidiOut();
    QVERIFY(synth.waitForOutput(answerBy()));
    midi.SelectInstrument(1, 24, 0, 0);
    QCOMPARE(synth.audioOutputName(), std::string("PulseAudio"));
    midi.NoteOn(1, 60, 100);
    const auto letGo = Clock::now() + std::chrono::seconds(30);
    while (rig.server().playbackStreams().connected != 0 && Clock::now() < letGo)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QCOMPARE(rig.server().playbackStreams().connected, 0);

    rig.server().stopSessionManager();
    const auto until = Clock::now() + std::chrono::seconds(20);
    for (int note = 60; boxes.boxes.empty() && Clock::now() < until; note = note < 72 ? note + 1 : 60) {
        midi.NoteOn(1, note, 100);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    QCOMPARE(boxes.texts().size(), std::size_t(1));
    const QString text = QString::fromStdString(boxes.texts()[0]);
    for (const char *part : {"connected it to no output", "session manager, WirePlumber", "by itself"})
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY(midi.MidiIsOpen);
}

void TestSynthReconnect::serverGoneAndBackDuringAScale_data()
{
    // clang-format off
    QTest::addColumn<SoundServerKind>("kind");
    QTest::addColumn<QString>("server"); // as the settings window names it

    QTest::newRow("PulseAudio") << SoundServerKind {} << "PulseAudio";
    QTest::newRow("PipeWire") << SoundServerKind::pipeWire(256) << "PipeWire (through its PulseAudio service)";
    // clang-format on
}

void TestSynthReconnect::serverGoneAndBackDuringAScale()
{
    QFETCH(SoundServerKind, kind);
    QFETCH(QString, server);

    const std::unique_ptr<PulseRig> fixture = rigOrSkip(kind);
    if (!fixture)
        return;
    PulseRig &rig = *fixture;

    ProgramOutput program({SynthEngine::Backend::PulseAudio});
    SynthEngine &synth = program.synth;
    Midi_interface &midi = program.midi;
    const RecordingMessageBoxes &boxes = program.boxes;
    midi.ToggleMidiOut();
    QVERIFY(midi.MidiIsOpen);
    QVERIFY(synth.waitForOutput(answerBy()));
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
    // The settings window names the server and how the output keeps time
    // (the counts in their plural forms once the program's translation is
    // in; as written here).
    const QString detail = QString::fromStdString(program.service.synthesizerDetail());
    // A line of its own: where real-time priority is refused, one follows
    // that says so.
    const QRegularExpression state(
        "^Audio output: " + QRegularExpression::escape(server) + " \\((.+, )?\\d+ underrun\\S*, \\d+ late note\\S*\\)$",
        QRegularExpression::MultilineOption);
    QVERIFY2(state.match(detail).hasMatch(), qPrintable(detail));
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
