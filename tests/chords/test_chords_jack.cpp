#include "JackRig.h"
#include "Lists.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <chrono>
#include <memory>

// The chords window with the program's own MIDI output, its device set to a
// JACK receiver on a server of the test's own: chords cross the server as
// note-ons placed on JACK's frame clock as they were sent.
class TestChordsJack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void blockChordArrivesTogetherInOrder();
    void arpeggioArrivesWithTheSlidersSpacing();

private:
    void askThirteenOnF();

    std::unique_ptr<JackRig> rig;
    ChordsState state;
    Formchords *window = nullptr;
};

void TestChordsJack::initTestCase()
{
    rig = std::make_unique<JackRig>("tonvera-chords-receiver");
    QVERIFY2(rig->failure().empty(), rig->failure().c_str());
}

void TestChordsJack::cleanupTestCase() { rig.reset(); }

void TestChordsJack::init() { window = rig->open<Formchords>(state); }

void TestChordsJack::cleanup()
{
    rig->resetHost();
    window = nullptr;
    QVERIFY(rig->boxes.boxes.empty());
}

void TestChordsJack::askThirteenOnF()
{
    window->findChild<QPushButton *>("None")->click();
    window->findChild<QCheckBox *>("chord_19")->setChecked(true);
    window->findChild<QComboBox *>("Combo1")->setCurrentIndex(6);
    window->findChild<QPushButton *>("New")->click();
}

void TestChordsJack::blockChordArrivesTogetherInOrder()
{
    askThirteenOnF();
    QVERIFY(rig->receiver->waitForMessages(6, MidiReceiver::arrivalTimeoutMs));
    QCOMPARE(toList(rig->receiver->notesReceived()), (IntList {65, 69, 72, 75, 79, 86}));
    double span = 0;
    for (double gap : rig->receiver->spacingMs())
        span += gap;
    // Sent one right after the other, where an arpeggio at the slider's
    // 100 ms would span 500 ms; a busy machine may take the program off the
    // processor between two sends, so the bound leaves it room.
    QVERIFY2(span < 50.0, qPrintable(QStringLiteral("the chord spread over %1 ms").arg(span)));
}

void TestChordsJack::arpeggioArrivesWithTheSlidersSpacing()
{
    constexpr int pauseMs = 100;
    window->findChild<QRadioButton *>("Arpeggiooption")->setChecked(true);
    window->findChild<QSlider *>("slidermultinotes")->setValue(pauseMs);
    askThirteenOnF();
    QVERIFY(rig->receiver->waitForMessages(6, MidiReceiver::arrivalTimeoutMs));
    QCOMPARE(toList(rig->receiver->notesReceived()), (IntList {65, 69, 72, 75, 79, 86}));
    // The interval time lies between the notes, neither nothing nor the
    // Auto NEW pause of 1250 ms. The pauses keep to a beat, so the arpeggio
    // spans five of them; a late cycle of a loaded dummy server shifts an
    // arrival by tens of milliseconds, and its frame clock then loses time,
    // so the bounds leave room (the benchmark measures how exactly the notes
    // are spaced).
    const double span = rig->receiver->arrivalSpanMs();
    QVERIFY2(span > 3 * pauseMs && span < 10 * pauseMs, qPrintable(QStringLiteral("%1 ms").arg(span)));
}

QTEST_MAIN(TestChordsJack)
#include "test_chords_jack.moc"
