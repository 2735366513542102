#include "Controls.h"
#include "JackRig.h"
#include "Lists.h"
#include "exercises/scales/Formscales.h"
#include "exercises/scales/ScalesState.h"

#include <QComboBox>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

// The scales window with the program's own MIDI output on a JACK receiver:
// a scale crosses a real server note by note at the window's pace.
class TestScalesJack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        rig = std::make_unique<JackRig>("tonvera-scales-receiver");
        QVERIFY2(rig->failure().empty(), rig->failure().c_str());
    }
    void cleanupTestCase() { rig.reset(); }
    void init()
    {
        state = ScalesState {};
        window = rig->open<Formscales>(state);
    }
    void cleanup()
    {
        rig->resetHost();
        QVERIFY(rig->boxes.boxes.empty());
    }

    void scaleArrivesInOrderAtThePace_data();
    void scaleArrivesInOrderAtThePace();
    void practicePressSendsItsScale();

private:
    std::unique_ptr<JackRig> rig;
    ScalesState state;
    Formscales *window = nullptr;
};

void TestScalesJack::scaleArrivesInOrderAtThePace_data()
{
    // clang-format off
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<IntList>("notes");
    QTest::newRow("Major from Fixed C, 250 ms") << 0 << 250 << IntList {60, 62, 64, 65, 67, 69, 71, 72};
    QTest::newRow("Cromatic from Fixed C, 40 ms")
        << 8 << 40 << IntList {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72};
    // clang-format on
}

void TestScalesJack::scaleArrivesInOrderAtThePace()
{
    QFETCH(int, row);
    QFETCH(int, pauseMs);
    QFETCH(IntList, notes);
    controls::click(window, "Nonescales");
    controls::click(window, QStringLiteral("scales_%1").arg(row));
    window->findChild<QSlider *>("sliderintervals")->setValue(pauseMs);
    controls::click(window, "New");
    QVERIFY(rig->receiver->waitForMessages(static_cast<std::size_t>(notes.size()), MidiReceiver::arrivalTimeoutMs));
    QCOMPARE(toList(rig->receiver->notesReceived()), notes);

    // The notes cross the server one by one at the window's pace, not in a
    // burst. A busy machine can hold one note back by many milliseconds (it
    // then lengthens one gap and shortens the next), so the pace is read
    // off the median gap; how exactly the notes keep it is the benchmark's
    // to measure. The gaps are read by the cycles that carried the notes,
    // on the system clock: the dummy driver's frame clock runs some tenths
    // of a percent off it, which over a scale adds up to more than the
    // spacing's error.
    std::vector<double> gaps = rig->receiver->arrivalGapsMs();
    std::sort(gaps.begin(), gaps.end());
    const double medianGap = gaps[gaps.size() / 2];
    QVERIFY2(std::abs(medianGap - pauseMs) < pauseMs / 4.0,
        qPrintable(
            QStringLiteral("the notes arrived %1 ms apart (median) at a pace of %2 ms").arg(medianGap).arg(pauseMs)));
}

void TestScalesJack::practicePressSendsItsScale()
{
    window->findChild<QSlider *>("sliderintervals")->setValue(5);
    window->findChild<QComboBox *>("Combo1")->setCurrentIndex(12);
    controls::click(window, "Notest");
    controls::click(window, "playscale_0");
    QVERIFY(rig->receiver->waitForMessages(8, MidiReceiver::arrivalTimeoutMs));
    QCOMPARE(toList(rig->receiver->notesReceived()), (IntList {71, 73, 75, 76, 78, 80, 82, 83}));
}

QTEST_MAIN(TestScalesJack)
#include "test_scales_jack.moc"
