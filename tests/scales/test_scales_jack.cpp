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

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

using IntList = QList<int>;

namespace {

// Generous: a message crosses the dummy server in about one period.
constexpr int arrivalTimeoutMs = 3000;

} // namespace

// The scales window with the program's own MIDI output, its device set to a
// JACK receiver on a server of the test's own: a scale crosses the server
// note by note at the window's pace.
class TestScalesJack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void scaleArrivesInOrderAtThePace_data();
    void scaleArrivesInOrderAtThePace();
    void practicePressSendsItsScale();

private:
    IntList notesReceived() const;
    // When each message arrived, in milliseconds after the first.
    QList<double> onsetsMs() const;

    std::unique_ptr<JackServer> server;
    std::unique_ptr<MidiReceiver> receiver;
    std::unique_ptr<SynthEngine> synth;
    std::unique_ptr<SystemPorts> ports;
    std::unique_ptr<SystemMidiService> service;
    RecordingMessageBoxes boxes;
    std::unique_ptr<Midi_interface> midi;
    SystemRandom random;
    std::unique_ptr<TestExerciseHost> host;
    ScalesState state;
    Formscales *window = nullptr;
};

void TestScalesJack::initTestCase()
{
    server = std::make_unique<JackServer>();
    QVERIFY2(server->start(), server->failure().c_str());
    receiver = std::make_unique<MidiReceiver>("tonvera-scales-receiver");
    QVERIFY2(receiver->isOpen(), receiver->failure().c_str());

    // The built-in synthesizer is device 0 of the list; it is never opened here.
    synth = std::make_unique<SynthEngine>(std::vector<std::string>{}, SynthEngine::Output::Offline);
    ports = std::make_unique<SystemPorts>();
    service = std::make_unique<SystemMidiService>(*synth, *ports);
    midi = std::make_unique<Midi_interface>(*service, boxes);

    const std::string wanted = receiver->portName() + SystemPorts::jackSuffix;
    const int count = service->deviceCount();
    for (int device = 1; device < count; ++device)
        if (service->deviceName(device) == wanted)
            midi->MidiDeviceId = device;
    QVERIFY2(midi->MidiDeviceId > 0, "the receiver is not in the device list");
    midi->ToggleMidiOut();
    QVERIFY(midi->MidiIsOpen);
    QVERIFY(boxes.boxes.empty());
}

void TestScalesJack::cleanupTestCase()
{
    if (midi && midi->MidiIsOpen)
        midi->ToggleMidiOut();
    // Every JACK client goes before its server.
    host.reset();
    midi.reset();
    service.reset();
    ports.reset();
    synth.reset();
    receiver.reset();
    server.reset();
}

void TestScalesJack::init()
{
    host = std::make_unique<TestExerciseHost>();
    state = ScalesState{};
    window = new Formscales(state, ExerciseContext{*midi, random, *host});
    window->Form_Load();
    window->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
    receiver->clear();
}

void TestScalesJack::cleanup()
{
    host.reset();
    window = nullptr;
    QVERIFY(boxes.boxes.empty());
}

IntList TestScalesJack::notesReceived() const
{
    IntList notes;
    for (const MidiReceiver::Message &message : receiver->messages()) {
        if (message.bytes.size() != 3 || message.bytes[0] != 0x90 || message.bytes[2] != 100) {
            qWarning("unexpected message of %zu bytes", message.bytes.size());
            notes << -1;
            continue;
        }
        notes << message.bytes[1];
    }
    return notes;
}

QList<double> TestScalesJack::onsetsMs() const
{
    // The cycle in which each message arrived, on the system clock: the
    // dummy driver's frame clock runs some tenths of a percent off it, which
    // over a scale adds up to more than the spacing's error.
    const std::vector<MidiReceiver::Message> got = receiver->messages();
    QList<double> onsets;
    for (const MidiReceiver::Message &message : got)
        onsets << std::chrono::duration<double, std::milli>(message.arrival - got.front().arrival).count();
    return onsets;
}

void TestScalesJack::scaleArrivesInOrderAtThePace_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<IntList>("notes");
    QTest::newRow("Major from Fixed C, 250 ms") << 0 << 250 << IntList{60, 62, 64, 65, 67, 69, 71, 72};
    QTest::newRow("Cromatic from Fixed C, 40 ms")
        << 8 << 40 << IntList{60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72};
}

void TestScalesJack::scaleArrivesInOrderAtThePace()
{
    QFETCH(int, row);
    QFETCH(int, pauseMs);
    QFETCH(IntList, notes);
    window->findChild<QPushButton *>("Nonescales")->click();
    window->findChild<QCheckBox *>(QStringLiteral("scales_%1").arg(row))->setChecked(true);
    window->findChild<QSlider *>("sliderintervals")->setValue(pauseMs);
    window->findChild<QPushButton *>("New")->click();
    QVERIFY(receiver->waitForMessages(static_cast<std::size_t>(notes.size()), arrivalTimeoutMs));
    QCOMPARE(notesReceived(), notes);
    // Note k arrives k pauses after the root. Each note is measured against
    // the beat that the whole scale keeps (the median lateness), so that one
    // late cycle of a busy machine, the root's included, moves one note only.
    const QList<double> onsets = onsetsMs();
    QList<double> lateness;
    for (qsizetype k = 0; k < onsets.size(); ++k)
        lateness << onsets[k] - static_cast<double>(k * pauseMs);
    QList<double> sorted = lateness;
    std::sort(sorted.begin(), sorted.end());
    const double beat = sorted[sorted.size() / 2];
    for (qsizetype k = 0; k < lateness.size(); ++k)
        QVERIFY2(std::abs(lateness[k] - beat) < 12.0,
                 qPrintable(QStringLiteral("note %1 arrived at %2 ms, %3 ms off the beat")
                                .arg(k)
                                .arg(onsets[k])
                                .arg(lateness[k] - beat)));
}

void TestScalesJack::practicePressSendsItsScale()
{
    window->findChild<QSlider *>("sliderintervals")->setValue(5);
    window->findChild<QComboBox *>("Combo1")->setCurrentIndex(12);
    window->findChild<QRadioButton *>("Notest")->click();
    window->findChild<QPushButton *>("playscale_0")->click();
    QVERIFY(receiver->waitForMessages(8, arrivalTimeoutMs));
    QCOMPARE(notesReceived(), (IntList{71, 73, 75, 76, 78, 80, 82, 83}));
}

QTEST_MAIN(TestScalesJack)
#include "test_scales_jack.moc"
