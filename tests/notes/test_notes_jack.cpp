/*
 * Plays the notes exercise through to a real JACK client and compares the notes that arrive with
 * those the window's state says it asked. One rig serves the whole run, while each test opens a
 * window of its own on the same state object. Delivery takes time, so a test presses keys, waits
 * until enough messages are in, and only then reads them.
 */
#include "JackRig.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/formmelody.h"
#include "midi/message/ShortMessage.h"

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

// The seven white keys of four octaves, 48 to 95: 28 notes.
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

    std::unique_ptr<JackRig> rig;
    // Borrowed from rig, so it is valid only until cleanupTestCase() resets that.
    MidiReceiver *receiver = nullptr;
    NotesState state;
    formmelody *window = nullptr;
};

void TestNotesJack::initTestCase()
{
    rig = std::make_unique<JackRig>("tonvera-notes-receiver");
    QVERIFY2(rig->failure().empty(), rig->failure().c_str());
    receiver = rig->receiver.get();
}

void TestNotesJack::cleanupTestCase()
{
    rig.reset();
}

void TestNotesJack::init()
{
    window = rig->open<formmelody>(state);
}

void TestNotesJack::cleanup()
{
    rig->resetHost();
    window = nullptr;
    // A message box shown at any point in a test fails it here, even if its notes were right.
    QVERIFY(rig->boxes.boxes.empty());
}

// Anything but a note-on at velocity 100 becomes -1 instead of being left out, so a stray message
// keeps its place in the list and spoils the comparison.
IntList TestNotesJack::notesReceived() const
{
    IntList notes;
    for (const MidiReceiver::Message &message : receiver->messages()) {
        const ShortMessage received = message.shortMessage();
        if (received.status() != ShortMessage::NoteOn || received.velocity() != 100) {
            qWarning("unexpected message of %zu bytes", message.bytes.size());
            notes << -1;
            continue;
        }
        notes << received.note();
    }
    return notes;
}

// The key goes to the focused combo box, not to the window, so the test also proves that the
// shortcuts work while a child has the focus.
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
        // Noted after each press, because the next question takes the place of this one: the list
        // holds one note every time.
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
    // Row 4 stands for five notes, as the count awaited below shows.
    window->findChild<QComboBox *>("nnotescombo")->setCurrentIndex(4);
    window->findChild<QSlider *>("slidermultinotes")->setValue(0);
    press(Qt::Key_N);
    QVERIFY(receiver->waitForMessages(5, arrivalTimeoutMs));
    QCOMPARE(notesReceived(), IntList(state.questnotes.begin(), state.questnotes.end()));
    press(Qt::Key_R);
    // The receiver was not cleared, so the total is ten: five from the question and five from the
    // repeat.
    QVERIFY(receiver->waitForMessages(10, arrivalTimeoutMs));
    const IntList received = notesReceived();
    // The second half runs to the end of the list, so a surplus note would fail the comparison
    // too.
    QCOMPARE(received.mid(5), received.mid(0, 5));
}

void TestNotesJack::practiceKeySoundsItsNote()
{
    window->findChild<QRadioButton *>("Notest")->click();
    press(Qt::Key_C);
    // Ctrl raises the G by a semitone, from 67 to 68. This key goes to the window itself, unlike
    // those sent by press().
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(receiver->waitForMessages(2, arrivalTimeoutMs));
    QCOMPARE(notesReceived(), (IntList{60, 68}));
}

QTEST_MAIN(TestNotesJack)
#include "test_notes_jack.moc"
