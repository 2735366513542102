#include "Controls.h"
#include "JackRig.h"
#include "Lists.h"
#include "exercises/harmony/HarmonyState.h"
#include "exercises/harmony/formarmonia.h"

#include <QComboBox>
#include <QSlider>
#include <QTest>

#include <memory>

// The harmony window with the program's own MIDI output on a JACK receiver:
// its chords cross a real server, note by note in the order built.
class TestHarmonyJack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        rig = std::make_unique<JackRig>("tonvera-harmony-receiver");
        QVERIFY2(rig->failure().empty(), rig->failure().c_str());
    }
    void cleanupTestCase() { rig.reset(); }
    void init() { window = rig->open<formarmonia>(state); }
    void cleanup()
    {
        rig->resetHost();
        QVERIFY(rig->boxes.boxes.empty());
    }

    void blockChordWithTheLowerRootArrivesInOrder()
    {
        for (int d = 0; d < 7; ++d)
            controls::setTicked(window, QStringLiteral("chord_%1").arg(d), d == 4);
        controls::click(window, "New");
        QVERIFY(rig->receiver->waitForMessages(4, MidiReceiver::arrivalTimeoutMs));
        QCOMPARE(toList(rig->receiver->notesReceived()), (IntList {67, 71, 74, 55}));
        // Sent one right after the other, not an arpeggio time (250 ms)
        // apart; a busy machine may take the program off the processor
        // between two sends, so the bound leaves it room.
        for (double gap : rig->receiver->spacingMs())
            QVERIFY2(gap < 50, qPrintable(QString::number(gap)));
    }

    void practiceArpeggioArrivesWithTheSlidersSpacing()
    {
        controls::click(window, "Notest");
        controls::click(window, "Arpeggiooption");
        window->findChild<QComboBox *>("Combo1")->setCurrentIndex(9);
        controls::click(window, "optminor");
        constexpr int pauseMs = 300;
        window->findChild<QSlider *>("sliderintervals")->setValue(pauseMs);
        controls::click(window, "playchord_6");
        QVERIFY(rig->receiver->waitForMessages(3, MidiReceiver::arrivalTimeoutMs));
        QCOMPARE(toList(rig->receiver->notesReceived()), (IntList {67, 71, 74}));
        // The arpeggio time lies between them, twice (the benchmark measures
        // how exactly). A late cycle of a loaded dummy server shifts one
        // arrival by tens of milliseconds: the bounds leave it room, and
        // notes sounded together would span nothing.
        const double span = rig->receiver->arrivalSpanMs();
        QVERIFY2(span > pauseMs && span < 10 * pauseMs, qPrintable(QStringLiteral("%1 ms").arg(span)));
    }

private:
    std::unique_ptr<JackRig> rig;
    HarmonyState state;
    formarmonia *window = nullptr;
};

QTEST_MAIN(TestHarmonyJack)
#include "test_harmony_jack.moc"
