#include "JackServer.h"
#include "MidiReceiver.h"
#include "RecordingMessageBoxes.h"
#include "TestExerciseHost.h"
#include "exercise/SystemRandom.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/formmelody.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <memory>

using IntList = QList<int>;

namespace {

// Generous: a message crosses the dummy server in about one period.
constexpr int arrivalTimeoutMs = 3000;

const IntList startingPool{48, 50, 52, 53, 55, 57, 59, 60, 62, 64, 65, 67, 69, 71,
                           72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91, 93, 95};

} // namespace

// The notes window with the program's own MIDI output, its device set to a
// JACK receiver on a server of the test's own: the letter keys send note-ons
// that cross the server.
class TestNotesJack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newSendsNotesOfThePool();
    void groupArrivesInOrder();
    void practiceKeySoundsItsNote();

private:
    // The note numbers of the note-ons the receiver got, in order.
    IntList notesReceived() const;
    void press(Qt::Key key);

    std::unique_ptr<JackServer> server;
    std::unique_ptr<MidiReceiver> receiver;
    std::unique_ptr<SynthEngine> synth;
    std::unique_ptr<SystemPorts> ports;
    std::unique_ptr<SystemMidiService> service;
    RecordingMessageBoxes boxes;
    std::unique_ptr<Midi_interface> midi;
    SystemRandom random;
    std::unique_ptr<TestExerciseHost> host;
    NotesState state;
    formmelody *window = nullptr;
};

void TestNotesJack::initTestCase()
{
    server = std::make_unique<JackServer>();
    QVERIFY2(server->start(), server->failure().c_str());
    receiver = std::make_unique<MidiReceiver>("tonvera-notes-receiver");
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

void TestNotesJack::cleanupTestCase()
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

void TestNotesJack::init()
{
    host = std::make_unique<TestExerciseHost>();
    window = new formmelody(state, ExerciseContext{*midi, random, *host});
    window->Form_Load();
    QCheckBox *autoNew = window->findChild<QCheckBox *>("autonewcheck");
    autoNew->setChecked(false);
    receiver->clear();
}

void TestNotesJack::cleanup()
{
    host.reset();
    window = nullptr;
    QVERIFY(boxes.boxes.empty());
}

IntList TestNotesJack::notesReceived() const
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

void TestNotesJack::press(Qt::Key key)
{
    QWidget *focus = window->findChild<QComboBox *>("nnotescombo");
    focus->setFocus();
    QTest::keyClick(focus, key);
}

void TestNotesJack::newSendsNotesOfThePool()
{
    constexpr int presses = 30;
    IntList asked;
    for (int i = 0; i < presses; ++i) {
        press(Qt::Key_N);
        QCOMPARE(state.questnotes.size(), std::size_t(1));
        asked << state.questnotes.front();
    }
    QVERIFY(receiver->waitForMessages(presses, arrivalTimeoutMs));
    const IntList received = notesReceived();
    QCOMPARE(received, asked);
    for (int note : received)
        QVERIFY2(startingPool.contains(note), qPrintable(QStringLiteral("note %1 is not in the pool").arg(note)));
}

void TestNotesJack::groupArrivesInOrder()
{
    window->findChild<QComboBox *>("nnotescombo")->setCurrentIndex(4);
    window->findChild<QSlider *>("slidermultinotes")->setValue(0);
    press(Qt::Key_N);
    QVERIFY(receiver->waitForMessages(5, arrivalTimeoutMs));
    QCOMPARE(notesReceived(), IntList(state.questnotes.begin(), state.questnotes.end()));
    press(Qt::Key_R);
    QVERIFY(receiver->waitForMessages(10, arrivalTimeoutMs));
    const IntList received = notesReceived();
    QCOMPARE(received.mid(5), received.mid(0, 5));
}

void TestNotesJack::practiceKeySoundsItsNote()
{
    window->findChild<QRadioButton *>("Notest")->click();
    press(Qt::Key_C);
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(receiver->waitForMessages(2, arrivalTimeoutMs));
    QCOMPARE(notesReceived(), (IntList{60, 68}));
}

QTEST_MAIN(TestNotesJack)
#include "test_notes_jack.moc"
