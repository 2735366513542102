// The built-in synthesizer behind the program's MIDI output when its sound
// server goes away during a scale and comes back: one box at most, every
// note taken meanwhile, and the notes after the server is back heard with
// no action of the user's.
#include "AudioAnalysis.h"
#include "PulseRig.h"
#include "RecordingMessageBoxes.h"

#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"

#include <QFile>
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

} // namespace

Q_DECLARE_METATYPE(SoundServerKind)

class TestSynthReconnect : public QObject {
    Q_OBJECT

private slots:
    void noOutputAtStart_data();
    void noOutputAtStart();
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
    SynthEngine synth({small}, SynthEngine::Output::Audio);
    SynthEngine::AudioConfig config = synth.audioConfig();
    config.order = {SynthEngine::Backend::PulseAudio, SynthEngine::Backend::Jack};
    synth.setAudioConfig(config);
    SystemPorts ports;
    SystemMidiService service(synth, ports);
    RecordingMessageBoxes boxes;
    Midi_interface midi(service, boxes);
    midi.ToggleMidiOut();
    midi.SelectInstrument(1, 24, 0, 0);
    for (int note = 60; note < 63; ++note)
        midi.NoteOn(1, note, 100);
    midi.ToggleMidiOut(); // "Stop noise!"
    midi.ToggleMidiOut();
    midi.SelectInstrument(1, 24, 0, 0);
    midi.NoteOn(1, 60, 100);
    if (!pipeWireAlone) {
        if (pulse.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", pulse);
    }
    QVERIFY(midi.MidiIsOpen);
    QCOMPARE(boxes.texts().size(), std::size_t(1));
    const QString text = QString::fromStdString(boxes.texts()[0]);
    for (const QString &part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
    for (const QString &part : saysNot)
        QVERIFY2(!text.contains(part), qPrintable(text));
    QVERIFY(QString::fromStdString(service.synthesizerDetail()).contains("Audio output: none"));
}

// PipeWire's session manager ends while the output has let go of its stream
// after a silence: the stream the next note makes is connected to nothing,
// and one box says why, where the notes would otherwise go unheard without
// a word.
void TestSynthReconnect::sessionManagerGone()
{
    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    qputenv("JACK_DEFAULT_SERVER", "tonvera-test-no-server");
    PulseRig rig(SoundServerKind::pipeWire(256));
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    SynthEngine synth({small}, SynthEngine::Output::Audio);
    PulseRig::playThroughPulseAudioOnly(synth);
    SystemPorts ports;
    SystemMidiService service(synth, ports);
    RecordingMessageBoxes boxes;
    Midi_interface midi(service, boxes);
    midi.ToggleMidiOut();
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

    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    qputenv("JACK_DEFAULT_SERVER", "tonvera-test-no-server");
    PulseRig rig(kind);
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());

    SynthEngine synth({small}, SynthEngine::Output::Audio);
    PulseRig::playThroughPulseAudioOnly(synth);
    SystemPorts ports;
    SystemMidiService service(synth, ports);
    RecordingMessageBoxes boxes;
    Midi_interface midi(service, boxes);
    midi.ToggleMidiOut();
    QVERIFY(midi.MidiIsOpen);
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
    const QString detail = QString::fromStdString(service.synthesizerDetail());
    const QRegularExpression state("\\nAudio output: " + QRegularExpression::escape(server)
        + " \\((.+, )?\\d+ underrun\\S*, \\d+ late note\\S*\\)$");
    QVERIFY2(state.match(detail).hasMatch(), qPrintable(detail));
    for (int i = 0; i < 3; ++i)
        playNote();
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    recorder.stop();
    QVERIFY2(boxes.boxes.size() <= 1, qPrintable(QString::number(boxes.boxes.size())));
    if (!boxes.boxes.empty())
        QVERIFY2(QString::fromStdString(boxes.boxes[0].text).contains("by itself"), boxes.boxes[0].text.c_str());

    // The note that went out as the output came back is the first one heard.
    const std::vector<float> &audio = recorder.samples();
    const long from = recorder.firstFrameAfter(firstSent);
    const long frames = static_cast<long>(audio.size() / 2);
    const long onset = rig.onsetFrom(from);
    QVERIFY2(onset < frames, "no note heard after the server came back");
    const int window = static_cast<int>(0.12 * rate);
    QVERIFY(onset + window < frames);
    // On a loaded machine the fresh stream may run dry in its first notes;
    // medianPitch() reads the note around such gaps.
    const AudioAnalysis::Pitch pitch
        = AudioAnalysis::medianPitch(audio, static_cast<int>(onset), static_cast<int>(onset) + window, rate, 100, 1000);
    if (pitch.measured < 3 && synth.timing().underruns > 0)
        QSKIP("the first note heard was too broken by underruns to read its pitch");
    QVERIFY2(std::fabs(1200.0 * std::log2(pitch.hz / hzOf(firstHeard))) < 50.0,
        qPrintable(QString("%1 Hz, %2 of %3 windows").arg(pitch.hz).arg(pitch.measured).arg(pitch.windows)));
    const double heardAfterMs = std::chrono::duration<double, std::milli>(recorder.timeOfFrame(onset) - back).count();
    qInfo("server back to first note heard: %.0f ms (the note sent %.0f ms after the server was back)", heardAfterMs,
        std::chrono::duration<double, std::milli>(firstSent - back).count());
}

QTEST_GUILESS_MAIN(TestSynthReconnect)
#include "test_synth_reconnect.moc"
