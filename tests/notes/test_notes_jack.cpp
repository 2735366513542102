/*
 * Drives the notes window by key presses and compares the note-ons that reach a JACK receiver with
 * the notes the window stored in its state. One rig serves the whole run, while a window is opened
 * before each test and taken down after it. Arrival is asynchronous, so the tests wait for a
 * message count before they read the list.
 */
#include "JackRig.h"
#include "Lists.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/formmelody.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

const IntList startingPool {
    48, 50, 52, 53, 55, 57, 59, 60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91, 93, 95};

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
    // The note numbers of the note-ons the receiver got, in order: each on
    // the output's channel at the output's velocity, else -1.
    IntList notesReceived() const;
    void press(Qt::Key key);

    // Owns the receiver that the raw pointer below borrows, so that pointer is good only until
    // cleanupTestCase() resets the rig.
    std::unique_ptr<JackRig> rig;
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

void TestNotesJack::cleanupTestCase() { rig.reset(); }

void TestNotesJack::init() { window = rig->open<formmelody>(state); }

void TestNotesJack::cleanup()
{
    rig->resetHost();
    window = nullptr;
    QVERIFY(rig->boxes.boxes.empty());
}

IntList TestNotesJack::notesReceived() const { return toList(receiver->notesReceived(0, 100)); }

// The key goes to the focused combo box rather than to the window, so the shortcuts have to work
// while a child widget has the focus.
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
        // Noted at once, because the next press replaces the question: the list still has one
        // entry after 30 presses.
        asked << state.questnotes.front();
    }
    QVERIFY(receiver->waitForMessages(presses, MidiReceiver::arrivalTimeoutMs));
    const IntList received = notesReceived();
    QCOMPARE(received, asked);
    for (int note : received)
        QVERIFY2(startingPool.contains(note), qPrintable(QStringLiteral("note %1 is not in the pool").arg(note)));
}

void TestNotesJack::groupArrivesInOrder()
{
    // Index 4 asks for five notes, hence the wait for 5 messages, and for 10 once R has repeated
    // the group.
    window->findChild<QComboBox *>("nnotescombo")->setCurrentIndex(4);
    window->findChild<QSlider *>("slidermultinotes")->setValue(0);
    press(Qt::Key_N);
    QVERIFY(receiver->waitForMessages(5, MidiReceiver::arrivalTimeoutMs));
    QCOMPARE(notesReceived(), IntList(state.questnotes.begin(), state.questnotes.end()));
    press(Qt::Key_R);
    QVERIFY(receiver->waitForMessages(10, MidiReceiver::arrivalTimeoutMs));
    const IntList received = notesReceived();
    QCOMPARE(received.mid(5), received.mid(0, 5));
}

// Practice keys sound from 60 upwards: C is key 0 and gives 60, Ctrl+G is key 8 and gives 68.
void TestNotesJack::practiceKeySoundsItsNote()
{
    window->findChild<QRadioButton *>("Notest")->click();
    press(Qt::Key_C);
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(receiver->waitForMessages(2, MidiReceiver::arrivalTimeoutMs));
    QCOMPARE(notesReceived(), (IntList {60, 68}));
}

QTEST_MAIN(TestNotesJack)
#include "test_notes_jack.moc"
