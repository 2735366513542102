#include "Controls.h"
#include "IntervalsApp.h"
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

using IntList = QList<int>;

namespace {

using controls::click;
using controls::score;
using controls::setTicked;
using controls::text;
using controls::tickedBoxes;

using Clock = std::chrono::steady_clock;

template <typename Widget = QWidget>
Widget *control(QWidget *window, const QString &name)
{
    return controls::find<Widget>(window, name);
}

constexpr int intervalCount = 13;
const char *const directions[] = {"ascending", "discending", "together"};

QString box(int index) { return QStringLiteral("inter_%1").arg(index); }
QString answer(int index) { return QStringLiteral("playint_%1").arg(index); }

// Leaves exactly these intervals ticked.
void tickOnly(QWidget *window, const IntList &intervals)
{
    for (int i = 0; i < intervalCount; ++i)
        setTicked(window, box(i), intervals.contains(i));
}

void chooseRoot(QWidget *window, int entry)
{
    control<QComboBox>(window, "Combo1")->setCurrentIndex(entry);
}

void setSlider(QWidget *window, const char *name, int value)
{
    control<QSlider>(window, name)->setValue(value);
}

IntList toList(const std::vector<int> &values)
{
    return IntList(values.begin(), values.end());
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
        QCOMPARE(control<QGroupBox>(window, "Frame1")->title(), QStringLiteral("Interval Choose              Play"));
        QCOMPARE(control<QGroupBox>(window, "Frame2")->title(), QStringLiteral("Direction"));
        QCOMPARE(control<QGroupBox>(window, "Frame3")->title(), QStringLiteral("Interval time [ms]"));
        QCOMPARE(text(window, "Label9"), QStringLiteral("Root"));
        auto *combo = control<QComboBox>(window, "Combo1");
        QCOMPARE(combo->count(), 13);
        QCOMPARE(combo->itemText(0), QStringLiteral("Random"));
        QCOMPARE(combo->itemText(12), QStringLiteral("Fixed B"));
        QCOMPARE(combo->currentIndex(), 1);
        QVERIFY(control<QRadioButton>(window, "ascending")->isChecked());
        QVERIFY(control<QGroupBox>(window, "Frame3")->isEnabled());
        QCOMPARE(tickedBoxes(window, "inter", intervalCount), (IntList{0, 2, 4, 5, 7, 9, 11, 12}));
        QCOMPARE(control<QCheckBox>(window, "inter_5")->text(), QStringLiteral("4th perfect"));

        // Reopened: the starting state again, sliders at 1250.
        IntervalsApp fresh;
        formintervalli *w = fresh.open();
        QCOMPARE(text(w, "slidermultinoteslabel"), QStringLiteral("1250"));
        QCOMPARE(text(w, "sliderautonewlabel"), QStringLiteral("1250"));
        QVERIFY(!control(w, "Repeat")->isEnabled());
        QVERIFY(!control(w, "Reveal")->isEnabled());
        QVERIFY(fresh.state.answered);
    }

    // The answer buttons have no caption: screen readers name them by their
    // interval, and they take the focus from the keyboard.
    void answerButtonsAreNamed()
    {
        for (int i = 0; i < intervalCount; ++i) {
            auto *button = control<QPushButton>(window, answer(i));
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->accessibleName(), control<QCheckBox>(window, box(i))->text());
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
        }
        QCOMPARE(controls::unnamedControls(window), QStringList{});
    }

    void playback_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<IntList>("intervals");
        QTest::addColumn<int>("root");
        QTest::addColumn<IntList>("notes");
        QTest::newRow("octave on B ascending") << "ascending" << IntList{12} << 12 << IntList{71, 83};
        QTest::newRow("octave on B descending") << "discending" << IntList{12} << 12 << IntList{71, 59};
        QTest::newRow("octave on B together") << "together" << IntList{12} << 12 << IntList{71, 83};
        QTest::newRow("unison ascending") << "ascending" << IntList{0} << 1 << IntList{60, 60};
        QTest::newRow("unison descending") << "discending" << IntList{0} << 3 << IntList{62, 62};
        QTest::newRow("unison together") << "together" << IntList{0} << 1 << IntList{60, 60};
        QTest::newRow("5th perfect on F descending") << "discending" << IntList{7} << 6 << IntList{65, 58};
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
        QCOMPARE(control<QGroupBox>(window, "Frame3")->isEnabled(), !together);

        click(window, "New");
        QCOMPARE(toList(app->notesSent()), notes);
        QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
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

    void presets_data()
    {
        QTest::addColumn<IntList>("before");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<IntList>("after");
        IntList all;
        for (int i = 0; i < intervalCount; ++i)
            all << i;
        QTest::newRow("All") << IntList{3} << "All" << all;
        QTest::newRow("None") << all << "None" << IntList{};
        QTest::newRow("Main unticks the others") << IntList{1, 3, 6, 12} << "mainintervals"
                                                 << IntList{0, 2, 4, 5, 7, 9, 11, 12};
    }
    void presets()
    {
        QFETCH(IntList, before);
        QFETCH(QString, preset);
        QFETCH(IntList, after);
        tickOnly(window, before);
        click(window, preset);
        QCOMPARE(tickedBoxes(window, "inter", intervalCount), after);
    }

    void newWithNothingTickedKeepsTheQuestion()
    {
        tickOnly(window, {4});
        click(window, "New");
        click(window, "None");
        app->service.clear();
        click(window, "New");
        QVERIFY(app->notesSent().empty());
        QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
        click(window, "Repeat");
        QCOMPARE(toList(app->notesSent()), (IntList{60, 64}));
    }

    void repeatBeforeAnyQuestionPlaysNothing()
    {
        click(window, "None");
        click(window, "New");
        QVERIFY(control(window, "Repeat")->isEnabled());
        click(window, "Repeat");
        QVERIFY(app->service.events.empty());
        click(window, "Notest");
        click(window, "Reveal");
        QCOMPARE(text(window, "showlabel"), QString());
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
        QCOMPARE(toList(app->notesSent()), (IntList{60, 60, 67}));
        QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
        click(window, "playint_7");
        QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    }

    void practice_data()
    {
        QTest::addColumn<bool>("question"); // a question drawn before
        QTest::addColumn<int>("root");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("button");
        QTest::addColumn<IntList>("notes");
        QTest::newRow("5th perfect from C ascending") << true << 1 << "ascending" << 7 << IntList{60, 67};
        QTest::newRow("5th perfect from C descending") << true << 1 << "discending" << 7 << IntList{60, 53};
        QTest::newRow("5th perfect from C together") << true << 1 << "together" << 7 << IntList{60, 67};
        QTest::newRow("octave from Fixed D before any question") << false << 3 << "ascending" << 12
                                                                << IntList{62, 74};
        QTest::newRow("the question's note, whatever the list says") << true << 12 << "ascending" << 1
                                                                    << IntList{60, 61};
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
        QCOMPARE(score(window), question ? QStringLiteral("1/0/0/0") : QStringLiteral("0/0/0/0"));

        // Practice presses leave the question as it was: its notes were
        // built ascending.
        if (question) {
            app->service.clear();
            click(window, "Repeat");
            QCOMPARE(toList(app->notesSent()), (IntList{60, 64}));
            click(window, "Reveal");
            QCOMPARE(text(window, "showlabel"), QStringLiteral("3rd major"));
        }
    }

    // Before any question, a random root is drawn for every press.
    void practiceDrawsARandomRootEveryPress()
    {
        click(window, "Notest");
        chooseRoot(window, 0);
        app->random.setScript({0.0, 0.99});
        click(window, answer(2));
        click(window, answer(2));
        QCOMPARE(toList(app->notesSent()), (IntList{60, 62, 71, 73}));
    }

    // A practice playback holds input back until its second note.
    void practicePauseHoldsInputBack()
    {
        tickOnly(window, {4});
        click(window, "New");
        click(window, "Notest");
        setSlider(window, "slidermultinotes", 150);
        app->service.clear();
        QTimer::singleShot(40, window, [&] { QueuedInput::click(control(window, answer(12))); });
        click(window, answer(7));
        QCOMPARE(toList(app->notesSent()), (IntList{60, 67}));
        QTRY_COMPARE(app->notesSent().size(), std::size_t(4));
        QCOMPARE(toList(app->notesSent()), (IntList{60, 67, 60, 72}));
    }

    void verdicts_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("scoreAfter");
        QTest::newRow("right") << 7 << 7 << false << "Right!" << "Perfect 5th" << "1/1/1/100";
        QTest::newRow("wrong shows the right name") << 5 << 4 << false << "Wrong!" << "Perfect 4th" << "1/1/0/0";
        QTest::newRow("octave") << 12 << 12 << false << "Right!" << "Octave" << "1/1/1/100";
        QTest::newRow("answers hidden") << 3 << 3 << true << "Right!" << "" << "1/1/1/100";
    }
    void verdicts()
    {
        QFETCH(int, question);
        QFETCH(int, pressed);
        QFETCH(bool, hidden);
        QFETCH(QString, verdict);
        QFETCH(QString, shown);
        QFETCH(QString, scoreAfter);
        tickOnly(window, {question});
        setTicked(window, "noanswers", hidden);
        click(window, "New");
        app->service.clear();
        click(window, answer(pressed));
        QCOMPARE(text(window, "rightwronglabel"), verdict);
        QCOMPARE(text(window, "showlabel"), shown);
        QCOMPARE(score(window), scoreAfter);
        QVERIFY(app->service.events.empty());

        // A second press changes nothing.
        click(window, answer(question == pressed ? 0 : question));
        QCOMPARE(text(window, "rightwronglabel"), verdict);
        QCOMPARE(score(window), scoreAfter);
        QVERIFY(app->service.events.empty());
    }

    void answerBeforeTheFirstQuestionIsIgnored()
    {
        click(window, answer(0));
        QCOMPARE(score(window), QStringLiteral("0/0/0/0"));
        QCOMPARE(text(window, "rightwronglabel"), QString());
        QVERIFY(app->service.events.empty());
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
        QCOMPARE(toList(app->notesSent()), (IntList{60, 69}));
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

    // N, R and S work whatever control has the focus.
    void keyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("scoreAfter");
        QTest::addColumn<bool>("played");
        QTest::newRow("N on the root list") << int(Qt::Key_N) << "Combo1" << "2/0/0/0" << true;
        QTest::newRow("R on a box") << int(Qt::Key_R) << "inter_3" << "1/0/0/0" << true;
        QTest::newRow("S on an answer button") << int(Qt::Key_S) << "playint_2" << "0/0/0/0" << false;
    }
    void keyboard()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(QString, scoreAfter);
        QFETCH(bool, played);
        tickOnly(window, {4});
        click(window, "New");
        app->service.clear();
        QWidget *target = control(window, focus);
        target->setFocus();
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        QCOMPARE(score(window), scoreAfter);
        QCOMPARE(!app->notesSent().empty(), played);
    }

    void shortcuts_data()
    {
        shortcuts::addColumns();
        shortcuts::addCatalogueRows("3rd major");
    }
    void shortcuts()
    {
        tickOnly(window, {4});
        shortcuts::check(window, *app, answer(4));
    }

    // Space on a focused answer button answers, as a click does.
    void answerFromTheKeyboard()
    {
        tickOnly(window, {4});
        click(window, "New");
        QWidget *button = control(window, answer(4));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    }

    void reopeningKeepsTheQuestion()
    {
        tickOnly(window, {11});
        chooseRoot(window, 5);
        click(window, "New");
        app->host.closeExercise(formintervalli::exercise);
        QTest::qWait(0);
        window = app->open();
        QVERIFY(app->state.answered);
        QVERIFY(!control(window, "Repeat")->isEnabled());
        click(window, "Notest");
        app->service.clear();
        click(window, answer(2));
        QCOMPARE(toList(app->notesSent()), (IntList{64, 66}));
    }

private:
    std::unique_ptr<IntervalsApp> app;
    formintervalli *window = nullptr;
};

QTEST_MAIN(TestIntervalsWindow)
#include "test_intervals_window.moc"
