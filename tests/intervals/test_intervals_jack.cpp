#include "Controls.h"
#include "JackRig.h"
#include "Lists.h"
#include "exercises/intervals/IntervalsState.h"
#include "exercises/intervals/formintervalli.h"

#include <QComboBox>
#include <QSlider>
#include <QTest>

#include <memory>

// The intervals window with the program's own MIDI output on a JACK
// receiver: its notes cross a real server, spaced as the slider says.
class TestIntervalsJack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        rig = std::make_unique<JackRig>("tonvera-intervals-receiver");
        QVERIFY2(rig->failure().empty(), rig->failure().c_str());
    }
    void cleanupTestCase() { rig.reset(); }
    void init() { window = rig->open<formintervalli>(state); }
    void cleanup()
    {
        rig->resetHost();
        QVERIFY(rig->boxes.boxes.empty());
    }

    void questionArrivesWithTheSlidersSpacing()
    {
        controls::click(window, "None");
        controls::click(window, "inter_7");
        window->findChild<QComboBox *>("Combo1")->setCurrentIndex(3);
        window->findChild<QSlider *>("slidermultinotes")->setValue(120);
        controls::click(window, "New");
        QVERIFY(rig->receiver->waitForMessages(2, MidiReceiver::arrivalTimeoutMs));
        QCOMPARE(toList(rig->receiver->notesReceived()), (IntList {62, 69}));
        // The interval time lies between them, not the Auto NEW pause of
        // 1250 ms nor none; a late cycle of a loaded dummy server shifts an
        // arrival by tens of milliseconds (the benchmark measures how
        // exactly they are spaced).
        const double gap = rig->receiver->arrivalGapsMs().at(0);
        QVERIFY2(gap > 40 && gap < 1000, qPrintable(QString::number(gap)));
    }

    void practicePressSendsItsCandidate()
    {
        controls::click(window, "Notest");
        controls::click(window, "together");
        controls::click(window, "playint_4");
        QVERIFY(rig->receiver->waitForMessages(2, MidiReceiver::arrivalTimeoutMs));
        QCOMPARE(toList(rig->receiver->notesReceived()).mid(0, 1), IntList {state.hasQuestion() ? state.root() : 60});
        QCOMPARE(rig->receiver->notesReceived().at(1) - rig->receiver->notesReceived().at(0), 4);
    }

private:
    std::unique_ptr<JackRig> rig;
    IntervalsState state;
    formintervalli *window = nullptr;
};

QTEST_MAIN(TestIntervalsJack)
#include "test_intervals_jack.moc"
