#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "VoiceRig.h"
#include "VoiceSignals.h"

#include "midi/Microphone.h"
#include "midi/Midi_interface.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Far beyond what the server takes on a loaded machine: a bound on waits,
// never a figure checked.
constexpr int patienceMs = 20000;

// The program's own sound as the windows see it, with the recording seams.
struct Program {
    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi {service, boxes};
    Microphone microphone {midi};
};

} // namespace

class TestMicrophone : public QObject {
    Q_OBJECT

private slots:
    void sung();
    void stopEndsNote();
    void sourceGone();
    void sources();
    void noServer();
};

// A note sung into the microphone is a note-on and a note-off of that note
// on channel 0, the note-on at velocity 100 and timed before the note-off;
// the view is told what is heard; nothing is sounded.
void TestMicrophone::sung()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    const VoiceSignals::Signal signal = VoiceSignals::rendered(VoiceSignals::voiceOohs, 57, 48000, 0.3, 1.0);
    if (signal.samples.empty())
        QSKIP("The SoundFont cannot be loaded here");
    Program program;
    QSignalSpy listening(&program.microphone, &Microphone::listeningChanged);
    QSignalSpy sung(&program.microphone, &Microphone::sung);
    QSignalSpy heard(&program.microphone, &Microphone::heard);
    program.microphone.setSource(VoiceRig::microphone);
    QVERIFY(program.microphone.listening());
    QCOMPARE(program.microphone.source(), QString(VoiceRig::microphone));
    QCOMPARE(listening.size(), 1);
    QCOMPARE(listening.at(0).at(0).toBool(), true);
    QVERIFY(rig.play(signal.samples, 48000));
    QTRY_VERIFY_WITH_TIMEOUT(sung.size() >= 2, patienceMs);
    const auto on = sung.at(0).at(0).value<ShortMessage>();
    const auto off = sung.at(1).at(0).value<ShortMessage>();
    QVERIFY(on.isNoteOn());
    QCOMPARE(on.channel(), 0);
    QCOMPARE(on.note(), 57);
    QCOMPARE(on.velocity(), 100);
    QVERIFY(off.isNoteOff());
    QCOMPARE(off.note(), 57);
    QVERIFY(sung.at(0).at(1).toLongLong() < sung.at(1).at(1).toLongLong());
    bool heardIt = false;
    for (const QList<QVariant> &reading : heard) {
        const auto pitch = reading.at(0).value<HeardPitch>();
        heardIt = heardIt || (pitch.voiced && pitch.note == 57 && pitch.level > 0);
    }
    QVERIFY(heardIt);
    QVERIFY(program.service.events.empty());
    QVERIFY(program.boxes.boxes.empty());

    program.microphone.setSource({});
    QVERIFY(!program.microphone.listening());
    QCOMPARE(listening.size(), 2);
    QCOMPARE(listening.at(1).at(0).toBool(), false);
}

// A note still sung when listening stops ends there, so that no window
// waits for its end.
void TestMicrophone::stopEndsNote()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    Program program;
    QSignalSpy sung(&program.microphone, &Microphone::sung);
    program.microphone.setSource(VoiceRig::microphone);
    QVERIFY(rig.play(VoiceSignals::sine(VoiceSignals::hzOf(62), 48000, 0.3, 4.0).samples, 48000));
    QTRY_VERIFY_WITH_TIMEOUT(!sung.isEmpty(), patienceMs);
    QCOMPARE(sung.size(), 1);
    program.microphone.setSource({});
    QCOMPARE(sung.size(), 2);
    const auto off = sung.at(1).at(0).value<ShortMessage>();
    QVERIFY(off.isNoteOff());
    QCOMPARE(off.note(), 62);
}

// The source removed while it is listened to: one message, naming it, and
// listening stops.
void TestMicrophone::sourceGone()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    Program program;
    QSignalSpy listening(&program.microphone, &Microphone::listeningChanged);
    QSignalSpy sourcesRead(&program.microphone, &Microphone::sourcesChanged);
    program.microphone.refreshSources();
    QTRY_COMPARE_WITH_TIMEOUT(sourcesRead.size(), 1, patienceMs);
    program.microphone.setSource(VoiceRig::microphone);
    QVERIFY(program.microphone.listening());
    QVERIFY(rig.pactl("unload-module module-null-sink"));
    QTRY_COMPARE_WITH_TIMEOUT(listening.size(), 2, patienceMs);
    QCOMPARE(listening.at(1).at(0).toBool(), false);
    QVERIFY(!program.microphone.listening());
    QVERIFY(program.microphone.source().isEmpty());
    QCOMPARE(program.boxes.boxes.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(program.boxes.boxes[0].text).contains("Monitor of"),
        program.boxes.boxes[0].text.c_str());
    // Nothing more is told of it.
    QTest::qWait(300);
    QCOMPARE(program.boxes.boxes.size(), std::size_t(1));
    QCOMPARE(listening.size(), 2);
}

// The sources, read off the GUI thread: the default one first.
void TestMicrophone::sources()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    QVERIFY(rig.pactl("load-module module-null-source source_name=voice description=Voice"));
    QVERIFY(rig.pactl("set-default-source voice"));
    Program program;
    QSignalSpy sourcesRead(&program.microphone, &Microphone::sourcesChanged);
    program.microphone.refreshSources();
    QTRY_COMPARE_WITH_TIMEOUT(sourcesRead.size(), 1, patienceMs);
    const std::vector<Microphone::Source> &sources = program.microphone.sources();
    QCOMPARE(sources.size(), std::size_t(2));
    QCOMPARE(sources[0].name, QString("voice"));
    QCOMPARE(sources[0].description, QString("Voice"));
    QCOMPARE(sources[1].name, QString(VoiceRig::microphone));
    QVERIFY(program.microphone.whyEmpty().isEmpty());
}

// No sound server: no source, and why; no message box.
void TestMicrophone::noServer()
{
    const QByteArray before = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/tonvera-no-server");
    Program program;
    QSignalSpy sourcesRead(&program.microphone, &Microphone::sourcesChanged);
    program.microphone.refreshSources();
    QTRY_COMPARE_WITH_TIMEOUT(sourcesRead.size(), 1, patienceMs);
    QVERIFY(program.microphone.sources().empty());
    QVERIFY(program.microphone.whyEmpty().contains("sound server"));
    QVERIFY(program.boxes.boxes.empty());
    if (before.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", before);
}

QTEST_GUILESS_MAIN(TestMicrophone)
#include "test_microphone.moc"
