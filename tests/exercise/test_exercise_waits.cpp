#include "Controls.h"
#include "FixtureApp.h"
#include "QueuedInput.h"
#include "exercise/Beat.h"
#include "exercise/Waits.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <functional>

using Pause = std::function<void(double)>;
using Action = std::function<void(FixtureApp &, int index)>;
// What the beat knew before a wait: nothing, a wait that reached its
// deadline, or one that was cut short.
enum class Before { Nothing, Reached, Broken };
Q_DECLARE_METATYPE(Pause)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(FixtureExercise::Wait)
Q_DECLARE_METATYPE(Before)

namespace {

const Pause withEvents = [](double seconds) { PauseWithEvents(seconds); };
const Pause blocking = [](double seconds) { PauseBlocking(seconds); };

// Runs the application's event loop, as the program's main loop does, until
// done() holds after a click on the given button, or a generous limit
// passes. Nothing but the events themselves wakes the loop, so input that
// stayed stuck in the queue would show.
bool runMainLoopUntil(const std::function<bool()> &done, QAbstractButton *clicked)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QObject::connect(clicked, &QAbstractButton::clicked, &loop, &QEventLoop::quit);
    while (!done()) {
        loop.exec();
        if (!done())
            return false;
    }
    return true;
}

// A window with two buttons and a text field that log what reaches them.
struct InputWindow {
    QWidget window;
    QPushButton *a = new QPushButton(QStringLiteral("A"), &window);
    QPushButton *b = new QPushButton(QStringLiteral("B"), &window);
    QLineEdit *field = new QLineEdit(&window);
    QStringList log;
    int paints = 0;

    InputWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *> {a, b, field})
            layout->addWidget(w);
        a->setFocusPolicy(Qt::NoFocus);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(a, &QPushButton::clicked, [this] { log << "A"; });
        QObject::connect(b, &QPushButton::clicked, [this] { log << "B"; });
        QObject::connect(field, &QLineEdit::textEdited, [this](const QString &t) { log << t; });
        window.resize(200, 150);
        window.show();
        window.activateWindow();
    }
};

using controls::click;
using controls::find;
using controls::notesOf;
using controls::text;

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestExerciseWaits : public QObject {
    Q_OBJECT

private slots:
    // The last wait had its deadline at 100 ms and ended late by lateUs; the
    // next starts gapUs after that end, for 50 ms.
    void beatCountsFromTheLastDeadlineOnlyRightAfterIt_data()
    {
        // clang-format off
        QTest::addColumn<Before>("before");
        QTest::addColumn<int>("lateUs");
        QTest::addColumn<int>("gapUs");
        QTest::addColumn<bool>("fromLastDeadline"); // else from its own start
        QTest::newRow("the first wait") << Before::Nothing << 0 << 0 << false;
        QTest::newRow("right after a wait") << Before::Reached << 60 << 300 << true;
        QTest::newRow("just within 2 ms") << Before::Reached << 60 << 1999 << true;
        QTest::newRow("2 ms after") << Before::Reached << 60 << 2000 << false;
        QTest::newRow("after a wait that ended 9.9 ms late") << Before::Reached << 9900 << 300 << true;
        QTest::newRow("after a wait that ended 10 ms late") << Before::Reached << 10000 << 300 << false;
        QTest::newRow("after a wait cut short") << Before::Broken << 60 << 300 << false;
        // clang-format on
    }
    void beatCountsFromTheLastDeadlineOnlyRightAfterIt()
    {
        QFETCH(Before, before);
        QFETCH(int, lateUs);
        QFETCH(int, gapUs);
        QFETCH(bool, fromLastDeadline);
        using namespace std::chrono;
        const Beat::Clock::time_point origin {seconds(1000)};
        const auto lastDeadline = origin + milliseconds(100);
        const auto ended = lastDeadline + microseconds(lateUs);
        const auto now = ended + microseconds(gapUs);
        Beat beat;
        if (before != Before::Nothing)
            beat.reached(lastDeadline, ended);
        if (before == Before::Broken)
            beat.broken();
        const auto sinceOrigin
            = [&](Beat::Clock::time_point t) { return duration_cast<microseconds>(t - origin).count(); };
        const auto expected = (fromLastDeadline ? lastDeadline : now) + milliseconds(50);
        QCOMPARE(sinceOrigin(beat.deadline(now, milliseconds(50))), sinceOrigin(expected));
    }

    // Only the waits of one playback keep to its beat: a wait of no
    // playback, or of another one, right after it counts from its own start.
    void waitsOffTheBeatCountFromTheirStart()
    {
        using Clock = Beat::Clock;
        Beat playback;
        PauseStop stop;
        pauseUntil(0.03, stop, playback);
        auto start = Clock::now();
        PauseWithEvents(0.03);
        QVERIFY(Clock::now() - start >= std::chrono::milliseconds(30));
        pauseUntil(0.03, stop, playback);
        start = Clock::now();
        PauseBlocking(0.03);
        QVERIFY(Clock::now() - start >= std::chrono::milliseconds(30));
        pauseUntil(0.03, stop, playback);
        Beat another;
        start = Clock::now();
        pauseUntil(0.03, stop, another);
        QVERIFY(Clock::now() - start >= std::chrono::milliseconds(30));
    }

    void zeroPauseHandlesNothing_data()
    {
        // clang-format off
        QTest::addColumn<Pause>("pause");
        QTest::addColumn<double>("seconds");
        QTest::newRow("with events, 0") << withEvents << 0.0;
        QTest::newRow("with events, negative") << withEvents << -1.0;
        QTest::newRow("blocking, 0") << blocking << 0.0;
        QTest::newRow("blocking, negative") << blocking << -0.5;
        // clang-format on
    }
    void zeroPauseHandlesNothing()
    {
        QFETCH(Pause, pause);
        QFETCH(double, seconds);
        bool timerRan = false;
        bool queuedCallRan = false;
        QObject context;
        QTimer::singleShot(0, &context, [&] { timerRan = true; });
        QMetaObject::invokeMethod(
            &context, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
        pause(seconds);
        QVERIFY(!timerRan);
        QVERIFY(!queuedCallRan);
        QTRY_VERIFY(timerRan && queuedCallRan);
    }

    // Both waits keep timers and repaints going; only input is held back.
    void timersAndRepaintsRunDuringBothWaits_data()
    {
        // clang-format off
        QTest::addColumn<Pause>("pause");
        QTest::newRow("with events") << withEvents;
        QTest::newRow("blocking") << blocking;
        // clang-format on
    }
    void timersAndRepaintsRunDuringBothWaits()
    {
        QFETCH(Pause, pause);
        InputWindow input;
        QVERIFY(QTest::qWaitForWindowExposed(&input.window));
        PaintCounter counter;
        input.a->installEventFilter(&counter);
        QCoreApplication::processEvents();
        counter.paints = 0;
        bool timerRan = false;
        QTimer::singleShot(20, &input.window, [&] {
            timerRan = true;
            input.a->setText(QStringLiteral("changed"));
        });
        pause(0.15);
        QVERIFY(timerRan);
        QVERIFY(counter.paints > 0);
    }

    void inputDuringAWait_data()
    {
        // clang-format off
        QTest::addColumn<Pause>("pause");
        QTest::addColumn<QStringList>("handledDuring");
        QTest::newRow("with events: handled at once") << withEvents << QStringList{"A", "x", "B"};
        QTest::newRow("blocking: held back") << blocking << QStringList{};
        // clang-format on
    }
    void inputDuringAWait()
    {
        QFETCH(Pause, pause);
        QFETCH(QStringList, handledDuring);
        InputWindow input;
        QVERIFY(QTest::qWaitForWindowActive(&input.window));
        input.field->setFocus();
        QTimer::singleShot(20, &input.window, [&] {
            QueuedInput::click(input.a);
            QueuedInput::key(input.field, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QueuedInput::click(input.b);
        });
        pause(0.2);
        QCOMPARE(input.log, handledDuring);
        QVERIFY(runMainLoopUntil([&] { return input.log.size() == 3; }, input.b));
        QCOMPARE(input.log, (QStringList {"A", "x", "B"}));
    }

    // A practice playback of two notes with a pause between them, and an
    // answer button clicked during the pause.
    void clickDuringPlayback_data()
    {
        // clang-format off
        QTest::addColumn<FixtureExercise::Wait>("wait");
        QTest::addColumn<std::vector<int>>("notes");
        const int candidate = FixtureExercise::candidateNote(1);
        QTest::newRow("with events: the click plays between the notes")
            << FixtureExercise::Wait::WithEvents << std::vector<int>{60, candidate, 72};
        QTest::newRow("blocking: the click plays after the playback")
            << FixtureExercise::Wait::Blocking << std::vector<int>{60, 72, candidate};
        // clang-format on
    }
    void clickDuringPlayback()
    {
        QFETCH(FixtureExercise::Wait, wait);
        QFETCH(std::vector<int>, notes);
        FixtureApp app(wait);
        FixtureExercise *w = app.open(3);
        QVERIFY(QTest::qWaitForWindowExposed(&app.host.area));
        click(w, "Notest");
        find<QSlider>(w, "sliderintervals")->setValue(150);
        QTimer::singleShot(20, w, [&] { QueuedInput::click(find(w, "answer1")); });
        click(w, "New");
        QVERIFY(runMainLoopUntil([&] { return notesOf(app.service).size() == 3; }, find<QPushButton>(w, "answer1")));
        QCOMPARE(notesOf(app.service), notes);
    }

    void answerDuringBlockingPlaybackIsJudgedAgainstTheNewQuestion()
    {
        FixtureApp app(FixtureExercise::Wait::Blocking);
        app.random.setScript({0.0, 0.5}); // answer 0, then answer 2
        FixtureExercise *w = app.open(2);
        QVERIFY(QTest::qWaitForWindowExposed(&app.host.area));
        click(w, "autonewcheck");
        find<QSlider>(w, "slidermultinotes")->setValue(150);
        click(w, "New");
        // The first question (answer 0) is open while the second plays.
        QTimer::singleShot(20, w, [&] { QueuedInput::click(find(w, "answer2")); });
        click(w, "New");
        QCOMPARE(text(w, "anslabel"), "0");
        QVERIFY(runMainLoopUntil([&] { return text(w, "anslabel") == "1"; }, find<QPushButton>(w, "answer2")));
        QCOMPARE(text(w, "rightwronglabel"), "Right!");
        QCOMPARE(text(w, "questlabel"), "2");
        QCOMPARE(text(w, "perclabel"), "50");
    }

    // What happens to a window, or to the program, during a wait must not
    // be followed by anything more from the handler that waited: no note, no
    // count, no touch of a destroyed control.
    void windowGoneDuringAWait_data()
    {
        // clang-format off
        QTest::addColumn<FixtureExercise::Wait>("wait");
        QTest::addColumn<bool>("byAnswer"); // else by New
        QTest::addColumn<int>("actAfter");  // ms after the click
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("notes");
        QTest::addColumn<QString>("scoreLeft"); // questions/answers; empty when the window is gone

        const Action close = [](FixtureApp &app, int index) { app.host.closeExercise(index); };
        const Action destroy = [](FixtureApp &app, int index) { delete app.host.window(index)->parentWidget(); };
        const Action openAnother = [](FixtureApp &app, int) { app.open(4); };
        const Action quit = [](FixtureApp &app, int) { app.host.quitting = true; };
        using W = FixtureExercise::Wait;
        // New plays a note, pauses 200 ms and plays another; an answer is
        // followed by the Auto NEW pause of 200 ms and the automatic New.
        QTest::newRow("closed in a playback pause with events") << W::WithEvents << false << 20 << close << 1 << "";
        QTest::newRow("closed in a blocking playback pause") << W::Blocking << false << 20 << close << 1 << "";
        QTest::newRow("deleted in a blocking playback pause") << W::Blocking << false << 20 << destroy << 1 << "";
        QTest::newRow("another window opened in a playback pause")
            << W::WithEvents << false << 20 << openAnother << 1 << "";
        QTest::newRow("quitting in a playback pause with events") << W::WithEvents << false << 20 << quit << 1
                                                                  << "0/0";
        QTest::newRow("quitting in a blocking playback pause") << W::Blocking << false << 20 << quit << 1 << "0/0";
        QTest::newRow("closed in the Auto NEW pause") << W::None << true << 20 << close << 2 << "";
        QTest::newRow("another window opened in the Auto NEW pause")
            << W::None << true << 20 << openAnother << 2 << "";
        QTest::newRow("quitting in the Auto NEW pause") << W::None << true << 20 << quit << 2 << "1/1";
        QTest::newRow("closed in the playback of the automatic New")
            << W::Blocking << true << 300 << close << 3 << "";
        QTest::newRow("quitting in the playback of the automatic New")
            << W::Blocking << true << 300 << quit << 3 << "1/1";
        // clang-format on
    }
    void windowGoneDuringAWait()
    {
        QFETCH(FixtureExercise::Wait, wait);
        QFETCH(bool, byAnswer);
        QFETCH(int, actAfter);
        QFETCH(Action, action);
        QFETCH(int, notes);
        QFETCH(QString, scoreLeft);
        const int index = 1;
        FixtureApp app(wait);
        QPointer<FixtureExercise> w = app.open(index);
        find<QSlider>(w, "slidermultinotes")->setValue(200);
        find<QSlider>(w, "sliderautonew")->setValue(200);
        if (byAnswer)
            click(w, "New");

        bool acted = false;
        QTimer::singleShot(actAfter, &app.host.area, [&] {
            acted = true;
            action(app, index);
        });
        click(w, byAnswer ? "answer0" : "New");
        QVERIFY(acted);

        // Whatever was left over has had its chance to run.
        QTest::qWait(300);
        QCOMPARE(static_cast<int>(notesOf(app.service).size()), notes);
        if (scoreLeft.isEmpty()) {
            QVERIFY(!w);
        } else {
            QVERIFY(w);
            QCOMPARE(text(w, "questlabel") + "/" + text(w, "anslabel"), scoreLeft);
        }
    }

    // A window counts as gone from its close on, although Qt deletes it
    // only later: a close handled in the same pass as the wait's deadline
    // (the GUI thread stalled across it) must stop the handler that waited.
    void closedAtTheDeadline_data()
    {
        // clang-format off
        QTest::addColumn<FixtureExercise::Wait>("wait");
        QTest::addColumn<bool>("byAnswer"); // the Auto NEW pause, else New's playback pause
        QTest::addColumn<int>("notes");
        QTest::newRow("playback pause with events") << FixtureExercise::Wait::WithEvents << false << 1;
        QTest::newRow("Auto NEW pause") << FixtureExercise::Wait::None << true << 2;
        // clang-format on
    }
    void closedAtTheDeadline()
    {
        QFETCH(FixtureExercise::Wait, wait);
        QFETCH(bool, byAnswer);
        QFETCH(int, notes);
        const int index = 1;
        FixtureApp app(wait);
        FixtureExercise *w = app.open(index);
        find<QSlider>(w, "slidermultinotes")->setValue(100);
        find<QSlider>(w, "sliderautonew")->setValue(100);
        if (byAnswer)
            click(w, "New");
        const FixtureState before = app.states[index];

        // Well before the deadline the thread stalls with the close queued,
        // until after it: the close and the deadline's timer come in the same
        // pass. (The margin lets a busy machine fire this timer late without
        // it falling behind the deadline.)
        bool closed = false;
        QTimer::singleShot(30, &app.host.area, [&] {
            QMetaObject::invokeMethod(
                &app.host.area,
                [&] {
                    app.host.closeExercise(index);
                    closed = true;
                },
                Qt::QueuedConnection);
            QThread::msleep(120);
        });
        click(w, byAnswer ? "answer0" : "New");
        QVERIFY(closed);
        QTest::qWait(150);
        QCOMPARE(static_cast<int>(notesOf(app.service).size()), notes);
        // Nothing more was asked, and no question was left open, for the
        // closed window.
        if (byAnswer)
            QCOMPARE(app.states[index].serial, before.serial);
        QVERIFY(app.states[index].answered);
    }

    void guardFailsFromTheClose()
    {
        FixtureApp app;
        FixtureExercise *w = app.open(2);
        const ExerciseWindow::Guard guard(*w);
        QVERIFY(guard.alive());
        app.host.closeExercise(2);
        QVERIFY(w->isClosed());
        QVERIFY(!guard.alive());
        QVERIFY(!guard.sameQuestion());
    }
};

QTEST_MAIN(TestExerciseWaits)
#include "test_exercise_waits.moc"
