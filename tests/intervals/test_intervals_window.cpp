#include "Controls.h"
#include "IntervalsApp.h"
#include "Lists.h"
#include "QueuedInput.h"
#include "ShortcutTable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

// What the intervals window does unlike the other catalogue windows: its
// directions, its pause between the two notes (which takes input for a
// question and holds it back in practice), its reveal names. What the
// catalogue windows share is tested over all four in tests/exercise.
namespace {

using controls::chooseRoot;
using controls::click;
using controls::find;
using controls::score;
using controls::setSlider;
using controls::setTicked;
using controls::text;
using controls::tickedBoxes;

using Clock = std::chrono::steady_clock;

constexpr int intervalCount = 13;
const char *const directions[] = {"ascending", "discending", "together"};

QString answer(int index) { return QStringLiteral("playint_%1").arg(index); }

// Leaves exactly these intervals ticked.
void tickOnly(QWidget *window, const IntList &intervals)
{
    controls::tickOnly(window, "inter", intervalCount, intervals);
}

} // namespace

class TestIntervalsWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        app = std::make_unique<IntervalsApp>();
        window = app->open();
        setTicked(window, "autonewcheck", false);
        // Pauses short enough for a quick test, and apart, so that a pause
        // taken from the wrong slider shows.
        setSlider(window, "slidermultinotes", 60);
        setSlider(window, "sliderautonew", 400);
        app->service.clear();
    }
    void cleanup() { app.reset(); }

    void openingState()
    {
        QCOMPARE(window->objectName(), QStringLiteral("formintervalli"));
        QCOMPARE(find<QGroupBox>(window, "Frame1")->title(), QStringLiteral("Interval Choose              Play"));
        QCOMPARE(find<QGroupBox>(window, "Frame2")->title(), QStringLiteral("Direction"));
        QCOMPARE(find<QGroupBox>(window, "Frame3")->title(), QStringLiteral("Interval time [ms]"));
        QCOMPARE(text(window, "Label9"), QStringLiteral("Root"));
        QVERIFY(find<QRadioButton>(window, "ascending")->isChecked());
        QVERIFY(find<QGroupBox>(window, "Frame3")->isEnabled());
        QCOMPARE(tickedBoxes(window, "inter", intervalCount), (IntList {0, 2, 4, 5, 7, 9, 11, 12}));
        QCOMPARE(find<QCheckBox>(window, "inter_5")->text(), QStringLiteral("4th perfect"));

        // Opened afresh: the interval time at 1250.
        IntervalsApp fresh;
        formintervalli *w = fresh.open();
        QCOMPARE(text(w, "slidermultinoteslabel"), QStringLiteral("1250"));
    }

    void playback_data()
    {
        // clang-format off
        QTest::addColumn<QString>("direction");
        QTest::addColumn<IntList>("intervals");
        QTest::addColumn<int>("root");
        QTest::addColumn<IntList>("notes");
        QTest::newRow("octave on B ascending") << "ascending" << IntList {12} << 12 << IntList {71, 83};
        QTest::newRow("octave on B descending") << "discending" << IntList {12} << 12 << IntList {71, 59};
        QTest::newRow("octave on B together") << "together" << IntList {12} << 12 << IntList {71, 83};
        QTest::newRow("unison ascending") << "ascending" << IntList {0} << 1 << IntList {60, 60};
        QTest::newRow("unison descending") << "discending" << IntList {0} << 3 << IntList {62, 62};
        QTest::newRow("unison together") << "together" << IntList {0} << 1 << IntList {60, 60};
        QTest::newRow("5th perfect on F descending") << "discending" << IntList {7} << 6 << IntList {65, 58};
        // clang-format on
    }
    void playback()
    {
        QFETCH(QString, direction);
        QFETCH(IntList, intervals);
        QFETCH(int, root);
        QFETCH(IntList, notes);
        tickOnly(window, intervals);
        chooseRoot(window, root);
        click(window, direction);
        const bool together = direction == QLatin1String("together");
        QCOMPARE(find<QGroupBox>(window, "Frame3")->isEnabled(), !together);

        click(window, "New");
        QCOMPARE(toList(app->notesSent()), notes);
        QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
        // One sequence, so that the synthesizer moves no gap inside it.
        QCOMPARE(controls::sequencesOf(app->service), (std::vector<std::vector<int>> {app->notesSent()}));
        // The pause between the notes is the interval time, not the Auto
        // NEW pause; nothing waits after the second note.
        const double gap = controls::noteGapsMs(app->service).value(0);
        if (together) {
            QVERIFY2(gap < 60, qPrintable(QString::number(gap)));
        } else {
            QVERIFY2(gap >= 59.5 && gap < 400, qPrintable(QString::number(gap)));
        }
        QVERIFY(controls::msSinceLastMessage(app->service) < 60);

        // Repeat plays the same two notes, by the direction chosen now.
        app->service.clear();
        click(window, together ? "ascending" : "together");
        click(window, "Repeat");
        QCOMPARE(toList(app->notesSent()), notes);
        QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
    }

    void randomRootsStayInTheFifthOctave()
    {
        chooseRoot(window, 0);
        click(window, "All");
        for (const char *direction : directions) {
            click(window, direction);
            for (double r : {0.0, 0.083, 0.5, 0.917, 0.99999}) {
                app->random.setScript({0.99, r});
                app->service.clear();
                click(window, "New");
                const std::vector<int> notes = app->notesSent();
                QCOMPARE(notes.size(), std::size_t(2));
                QVERIFY2(notes[0] >= 60 && notes[0] <= 71, qPrintable(QString::number(notes[0])));
                QCOMPARE(notes[0], 60 + static_cast<int>(r * 12));
                QCOMPARE(std::abs(notes[1] - notes[0]), 12); // 0.99 draws the octave
            }
        }
    }

    // The question is counted only once its notes have been played.
    void countedAfterThePlayback()
    {
        tickOnly(window, {7});
        setSlider(window, "slidermultinotes", 150);
        QString duringPause = QStringLiteral("<no pause>");
        QTimer::singleShot(50, window, [&] { duringPause = text(window, "questlabel"); });
        click(window, "New");
        QCOMPARE(duringPause, QStringLiteral("0"));
        QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
    }

    // A New pressed between the two notes asks its own question; the one it
    // interrupted stops and is not counted.
    void newDuringThePauseReplacesTheQuestion()
    {
        click(window, "None");
        click(window, "inter_4");
        setSlider(window, "slidermultinotes", 150);
        bool pressed = false;
        QTimer::singleShot(50, window, [&] {
            pressed = true;
            click(window, "inter_7");
            click(window, "inter_4");
            click(window, "New");
        });
        click(window, "New");
        QVERIFY(pressed);
        QTest::qWait(200);
        QCOMPARE(toList(app->notesSent()), (IntList {60, 60, 67}));
        QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
        click(window, "playint_7");
        QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    }

    void practice_data()
    {
        // clang-format off
        QTest::addColumn<bool>("question"); // a question drawn before
        QTest::addColumn<int>("root");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("button");
        QTest::addColumn<IntList>("notes");
        QTest::newRow("5th perfect from C ascending") << true << 1 << "ascending" << 7 << IntList {60, 67};
        QTest::newRow("5th perfect from C descending") << true << 1 << "discending" << 7 << IntList {60, 53};
        QTest::newRow("5th perfect from C together") << true << 1 << "together" << 7 << IntList {60, 67};
        QTest::newRow("octave from Fixed D before any question") << false << 3 << "ascending" << 12 << IntList {62, 74};
        QTest::newRow("the question's note, whatever the list says")
            << true << 12 << "ascending" << 1 << IntList {60, 61};
        // clang-format on
    }
    void practice()
    {
        QFETCH(bool, question);
        QFETCH(int, root);
        QFETCH(QString, direction);
        QFETCH(int, button);
        QFETCH(IntList, notes);
        tickOnly(window, {4});
        if (question)
            click(window, "New");
        click(window, "Notest");
        chooseRoot(window, root);
        click(window, direction);
        app->service.clear();
        click(window, answer(button));
        QCOMPARE(toList(app->notesSent()), notes);
        QCOMPARE(controls::sequencesOf(app->service), (std::vector<std::vector<int>> {app->notesSent()}));
        QCOMPARE(score(window), question ? QStringLiteral("1/0/0/0") : QStringLiteral("0/0/0/0"));

        // Practice presses leave the question as it was: its notes were
        // built ascending.
        if (question) {
            app->service.clear();
            click(window, "Repeat");
            QCOMPARE(toList(app->notesSent()), (IntList {60, 64}));
            click(window, "Reveal");
            QCOMPARE(text(window, "showlabel"), QStringLiteral("3rd major"));
        }
    }

    // A practice playback holds input back until its second note.
    void practicePauseHoldsInputBack()
    {
        tickOnly(window, {4});
        click(window, "New");
        click(window, "Notest");
        setSlider(window, "slidermultinotes", 150);
        app->service.clear();
        QTimer::singleShot(40, window, [&] { QueuedInput::click(find(window, answer(12))); });
        click(window, answer(7));
        QCOMPARE(toList(app->notesSent()), (IntList {60, 67}));
        QTRY_COMPARE(app->notesSent().size(), std::size_t(4));
        QCOMPARE(toList(app->notesSent()), (IntList {60, 67, 60, 72}));
    }

    // The question's pause takes input: a click made between the two notes
    // is handled before the second note sounds.
    void inputDuringTheQuestionsPauseIsHandledAtOnce()
    {
        QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
        tickOnly(window, {4});
        click(window, "New");
        // A long pause, for the click to fall within it on a loaded machine
        // too: it is queued at the pause's first turn of the event loop.
        setSlider(window, "slidermultinotes", 1000);
        app->service.clear();
        std::size_t notesAtTheClick = 0;
        connect(find<QPushButton>(window, answer(4)), &QPushButton::clicked, window,
            [&] { notesAtTheClick = app->notesSent().size(); });
        QTimer::singleShot(0, window, [&] { QueuedInput::click(find(window, answer(4))); });
        click(window, "Repeat");
        QCOMPARE(notesAtTheClick, std::size_t(1));
        QCOMPARE(toList(app->notesSent()), (IntList {60, 64}));
        QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    }

    // The name a verdict and Reveal show for every interval; two of them
    // differ from the boxes' captions.
    void revealNames_data()
    {
        // clang-format off
        QTest::addColumn<int>("semitones");
        QTest::addColumn<QString>("name");
        const char *const names[intervalCount]
            = {"Unison", "2nd minor", "2nd major", "3rd minor", "3rd major", "Perfect 4th", "5th diminished",
                "Perfect 5th", "6th minor", "6th major", "7th minor", "7th major", "Octave"};
        for (int semitones = 0; semitones < intervalCount; ++semitones)
            QTest::addRow("%d semitones", semitones) << semitones << QString::fromLatin1(names[semitones]);
        // clang-format on
    }
    void revealNames()
    {
        QFETCH(int, semitones);
        QFETCH(QString, name);
        setSlider(window, "slidermultinotes", 0);
        tickOnly(window, {semitones});
        click(window, "New");
        // A wrong answer names the question's interval.
        click(window, answer((semitones + 1) % intervalCount));
        QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Wrong!"));
        QCOMPARE(text(window, "showlabel"), name);
        click(window, "Notest");
        click(window, "New");
        QCOMPARE(text(window, "showlabel"), QString());
        click(window, "Reveal");
        QCOMPARE(text(window, "showlabel"), name);
    }

    // With Auto NEW the verdict and the name stay while the next question
    // plays, which comes after the Auto NEW pause.
    void autoNewKeepsTheVerdict()
    {
        tickOnly(window, {9});
        setTicked(window, "autonewcheck", true);
        setSlider(window, "sliderautonew", 150);
        setSlider(window, "slidermultinotes", 40);
        click(window, "New");
        app->service.clear();
        QString verdictWhilePlaying;
        QTimer::singleShot(170, window, [&] { verdictWhilePlaying = text(window, "rightwronglabel"); });
        const auto answered = Clock::now();
        click(window, answer(9));
        QCOMPARE(toList(app->notesSent()), (IntList {60, 69}));
        // The waits keep a beat: the second note is due 40 ms after the
        // first's due time, counted from the answer.
        const auto &events = app->service.events;
        const auto since = [&](std::size_t k) {
            return std::chrono::duration<double, std::milli>(events[k].time - answered).count();
        };
        QVERIFY2(since(0) >= 150, qPrintable(QString::number(since(0))));
        QVERIFY2(since(1) >= 190, qPrintable(QString::number(since(1))));
        const double gap = controls::noteGapsMs(app->service).value(0);
        QVERIFY2(gap < 150, qPrintable(QString::number(gap)));
        QCOMPARE(verdictWhilePlaying, QStringLiteral("Right!"));
        QCOMPARE(text(window, "showlabel"), QStringLiteral("6th major"));
        // The percentage waits for the next answer.
        QCOMPARE(score(window), QStringLiteral("2/1/1/100"));
    }

private:
    std::unique_ptr<IntervalsApp> app;
    formintervalli *window = nullptr;
};

QTEST_MAIN(TestIntervalsWindow)
#include "test_intervals_window.moc"
