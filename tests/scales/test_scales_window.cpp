// What the scales window does unlike the other catalogue windows: its
// scales and modes with their presets, a pause after every note, a playback
// that holds input back and can be stopped, its "Right answers" caption.
// What the catalogue windows share is tested over all four in
// tests/exercise.
#include "Controls.h"
#include "Lists.h"
#include "QueuedInput.h"
#include "ScalesApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

using Clock = std::chrono::steady_clock;
using controls::chooseRoot;
using controls::click;
using controls::find;
using controls::msBetween;
using controls::score;
using controls::text;

namespace {

// The catalogue's rows have tick boxes scales_0 to scales_17; a new row has to be counted here for
// chooseRows to cover it.
constexpr int rowCount = 18;

// The values are catalogue row numbers. They also end the object names of the tick boxes and
// answer buttons, so they must follow the catalogue's order.
enum Row { Major = 0, MinorPentatonic = 5, Cromatic = 8, Doric = 13, Lydian = 15, Mixolydian = 16 };

// Root list entries.
constexpr int randomRoot = 0;
// After Random the list climbs by semitones from C, so entry n stands for note 59 + n: entry 6 is
// F, 65, and entry 12 is B, 71.
constexpr int fixedC = 1;
constexpr int fixedF = 6;
constexpr int fixedFSharp = 7;
constexpr int fixedG = 8;
constexpr int fixedB = 12;

QString button(int row) { return QStringLiteral("playscale_%1").arg(row); }

// Leaves exactly these rows ticked, clicking the boxes as the user would.
void chooseRows(QWidget *w, const IntList &rows) { controls::tickOnly(w, "scales", rowCount, rows); }

void setPause(QWidget *w, int ms) { controls::setSlider(w, "sliderintervals", ms); }

void answer(QWidget *w, int row) { click(w, button(row)); }

// Adds the root to each offset: above(60, {0, 2, 4}) gives 60, 62, 64.
IntList above(int root, const IntList &offsets)
{
    IntList notes;
    for (int offset : offsets)
        notes << root + offset;
    return notes;
}

const IntList majorAboveRoot {0, 2, 4, 5, 7, 9, 11, 12};
const IntList chromaticAboveRoot {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// A window opened for test questions: Auto NEW off, a short pause, the given
// rows and root.
Formscales *openFor(ScalesApp &app, const IntList &rows, int root, int pauseMs = 1)
{
    // The record is cleared last, so a test that counts notes or events starts from zero whatever
    // opening and setting up the window sent.
    Formscales *w = app.open();
    controls::setTicked(w, "autonewcheck", false);
    setPause(w, pauseMs);
    chooseRows(w, rows);
    chooseRoot(w, root);
    app.service.clear();
    return w;
}

// Runs the application's main loop until done() holds or a generous limit
// passes, the way the program's main loop would run after a handler.
bool runMainLoopUntil(const std::function<bool()> &done)
{
    // The poll quits the loop within about 5 ms of done() becoming true. The 5 s limit has the
    // loop as its context, so it cannot fire once this function has returned.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    // Asked again rather than assumed, so running into the time limit returns false and the
    // caller's check fails.
    return done();
}

} // namespace

class TestScalesWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so score, state and recorded MIDI never carry over
    // from one to the next.
    void init() { app = std::make_unique<ScalesApp>(); }
    void cleanup() { app.reset(); }

    void opensInItsStartingState();
    void layoutPutsTheCatalogueLeftOfEverything();
    void newPlaysTheScaleUpward_data();
    void newPlaysTheScaleUpward();
    void pauseFollowsEveryNoteAndTheSlider();
    void questionCountsOnlyAfterTheLastPause();
    void repeatPlaysTheQuestionOnly();
    void practicePlaysTheCandidate_data();
    void practicePlaysTheCandidate();
    void answers_data();
    void answers();
    void rightAnswersCaptionGreysInPractice();
    void inputDuringAPlayback_data();
    void inputDuringAPlayback();
    void inputHeldBackStaysOutOfAWindowADialogCovers();

private:
    std::unique_ptr<ScalesApp> app;
};

void TestScalesWindow::opensInItsStartingState()
{
    Formscales *w = app->open();

    QCOMPARE(w->objectName(), QStringLiteral("Formscales"));
    QCOMPARE(find<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Scales and Modes"));
    QCOMPARE(find<QCheckBox>(w, "scales_0")->text(), QStringLiteral("Major"));
    QCOMPARE(find<QCheckBox>(w, "scales_17")->text(), QStringLiteral("Locrian"));
    QCOMPARE(find<QPushButton>(w, "Allscales")->text(), QStringLiteral("All  Scales"));
    QCOMPARE(find<QPushButton>(w, "Nonescales")->text(), QStringLiteral("None"));
    QCOMPARE(find<QPushButton>(w, "Main")->text(), QStringLiteral("Main Scales"));
    QCOMPARE(find<QPushButton>(w, "Allmodes")->text(), QStringLiteral("All Modes"));

    QCOMPARE(text(w, "Label2"), QStringLiteral("Root"));

    QCOMPARE(find<QGroupBox>(w, "Frame3")->title(), QStringLiteral("Intervals [ms]"));
    auto *slider = find<QSlider>(w, "sliderintervals");
    QCOMPARE(slider->maximum(), 2000);
    QCOMPARE(slider->value(), 250);
    QCOMPARE(text(w, "sliderintervalslabel"), QStringLiteral("250"));
    QVERIFY(slider->isEnabled());

    // This window's "Right answers" caption is Label1; Label2 is the root's.
    QCOMPARE(text(w, "Label1"), QStringLiteral("Right answers"));
    QCOMPARE(find<QLabel>(w, "Label2")->buddy(), find(w, "Combo1"));

    // No question has been played yet, so there are no notes for Repeat to play.
    QCOMPARE(app->state.notecount(), 0);
}

void TestScalesWindow::layoutPutsTheCatalogueLeftOfEverything()
{
    Formscales *w = app->open();
    // Positions are read only once the area is on screen, when the layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    // Controls sit inside frames, and their own geometry is relative to the parent; mapping to the
    // window makes the rectangles comparable.
    const auto inWindow = [w](const char *name) {
        QWidget *control = find(w, name);
        return QRect(control->mapTo(w, QPoint(0, 0)), control->size());
    };
    const QRect column = inWindow("Frame1");
    // Holds the bottom edge of the control checked before, so each one must begin below the end of
    // the last. Starting at -1 lets the first sit at the very top.
    int lastTop = -1;
    for (const char *name : {"Frame6", "Frame3", "Label2", "Combo1", "Frame4", "Frame5"}) {
        const QRect r = inWindow(name);
        QVERIFY2(r.left() > column.right(), name);
        QVERIFY2(r.top() > lastTop, name);
        lastTop = r.bottom();
    }
    // After the loop lastTop is the bottom of Frame5, so the column must be at least as tall as
    // everything stacked beside it.
    QVERIFY(column.height() >= lastTop - inWindow("Frame6").top());
    // Every row and button shows whole.
    QVERIFY(find(w, "Allmodes")->geometry().bottom() < find(w, "Frame1")->height());
}

// Roots above 65 are played an octave lower: G, 67, becomes 55 and B, 71, becomes 59, while F, 65,
// stays. With Random, r picks one of twelve roots from 60 up, and the same rule follows.
void TestScalesWindow::newPlaysTheScaleUpward_data()
{
    // clang-format off
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("root");
    QTest::addColumn<double>("r");
    QTest::addColumn<IntList>("notes");
    QTest::newRow("Fixed C, Major") << int(Major) << fixedC << 0.0 << above(60, majorAboveRoot);
    QTest::newRow("Fixed G, Minor Pentatonic folded down")
        << int(MinorPentatonic) << fixedG << 0.0 << IntList {55, 58, 60, 62, 65, 67};
    QTest::newRow("Fixed F stays") << int(Major) << fixedF << 0.0 << above(65, majorAboveRoot);
    QTest::newRow("Fixed F# folded down") << int(Major) << fixedFSharp << 0.0 << above(54, majorAboveRoot);
    QTest::newRow("Fixed B folded down") << int(Major) << fixedB << 0.0 << above(59, majorAboveRoot);
    QTest::newRow("Cromatic, 13 notes") << int(Cromatic) << fixedC << 0.0 << above(60, chromaticAboveRoot);
    QTest::newRow("Random, lowest") << int(Major) << randomRoot << 0.0 << above(60, majorAboveRoot);
    // Half a step into its twelfth, so rounding cannot move it to a neighbour: 5.5 / 12 gives the
    // sixth root, 60 + 5 = 65. The next row's 6.5 / 12 gives 66, folded to 54.
    QTest::newRow("Random, F") << int(Major) << randomRoot << 5.5 / 12 << above(65, majorAboveRoot);
    QTest::newRow("Random, F# folded") << int(Major) << randomRoot << 6.5 / 12 << above(54, majorAboveRoot);
    QTest::newRow("Random, highest folded") << int(Major) << randomRoot << 0.999 << above(59, majorAboveRoot);
    // clang-format on
}

void TestScalesWindow::newPlaysTheScaleUpward()
{
    QFETCH(int, row);
    QFETCH(int, root);
    QFETCH(double, r);
    QFETCH(IntList, notes);
    Formscales *w = openFor(*app, {row}, root);
    // With Random as root, r is the second number drawn; the first is held at 0.0. Rows with a
    // fixed root give the same notes whatever r is.
    app->random.setScript({0.0, r});
    click(w, "New");
    QCOMPARE(toList(app->notesSent()), notes);
    QCOMPARE(app->state.questscale(), row);
    // notecount includes the octave, so it is 8 for Major, one more than the table's scalelen.
    QCOMPARE(app->state.notecount(), notes.size());
    // The score reads questions/answers/right/percentage: playing a question raises only the first
    // number.
    QCOMPARE(score(w), QStringLiteral("1/0/0/0"));
}

void TestScalesWindow::pauseFollowsEveryNoteAndTheSlider()
{
    // The Auto NEW pause is set far apart from the scale's, so that a gap
    // taken from the wrong slider shows.
    Formscales *w = openFor(*app, {Cromatic}, fixedC, 40);
    find<QSlider>(w, "sliderautonew")->setValue(0);
    click(w, "New");
    const Clock::time_point returned = Clock::now();
    const std::vector<Clock::time_point> times = controls::noteOnTimes(app->service);
    QCOMPARE(times.size(), std::size_t(13));
    // Each pause counts from the end of the one before, so note k comes k
    // pauses after the root, and the last note has its pause too.
    for (std::size_t i = 1; i < times.size(); ++i)
        QVERIFY2(msBetween(times[0], times[i]) >= 40.0 * static_cast<double>(i) - 0.1, qPrintable(QString::number(i)));
    // Thirteen notes with 40 ms after each make at least 520 ms from the root to the return of the
    // click; 0.1 ms is allowed for measuring.
    QVERIFY(msBetween(times[0], returned) >= 40.0 * 13 - 0.1);

    // Changed after the question was asked, to show that Repeat goes by the slider as it stands
    // now and not by the pace of the first playing.
    setPause(w, 0);
    app->service.clear();
    click(w, "Repeat");
    QCOMPARE(toList(app->notesSent()), above(60, chromaticAboveRoot));
    // All thirteen notes together must take less than a single one of the earlier 40 ms pauses.
    QVERIFY(msBetween(controls::noteOnTimes(app->service).front(), controls::noteOnTimes(app->service).back()) < 39.0);
}

void TestScalesWindow::questionCountsOnlyAfterTheLastPause()
{
    // At 60 ms the pause after the octave is long enough for the 2 ms sampler to fire in it many
    // times.
    Formscales *w = openFor(*app, {Major}, fixedC, 60);
    // Timers run during the blocking pauses: sample what the counter shows
    // once the octave has been sent.
    QStringList seenAfterLastNote;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, w, [&] {
        // Eight notes sent means that Major's octave has sounded and its pause is still running,
        // or has just ended.
        if (toList(app->notesSent()).size() == 8)
            seenAfterLastNote << text(w, "questlabel");
    });
    sampler.start(2);
    click(w, "New");
    sampler.stop();
    // Without this check the next one would pass even if the sampler had never fired in the last
    // pause.
    QVERIFY(!seenAfterLastNote.isEmpty());
    // filter() keeps the samples containing a 1; none may, since the question is not counted until
    // the pause is over.
    QCOMPARE(seenAfterLastNote.filter(QStringLiteral("1")), QStringList {});
    QCOMPARE(text(w, "questlabel"), QStringLiteral("1"));
}

void TestScalesWindow::repeatPlaysTheQuestionOnly()
{
    // The first question fills 13 note positions and the second only 8, so leftovers of the
    // chromatic scale would show up in the repetition.
    Formscales *w = openFor(*app, {Cromatic}, fixedC);
    click(w, "New");
    chooseRows(w, {Major});
    chooseRoot(w, fixedG);
    click(w, "New");
    app->service.clear();
    // A shorter scale after a longer one: the positions beyond it stay
    // unplayed.
    click(w, "Repeat");
    QCOMPARE(toList(app->notesSent()), above(55, majorAboveRoot));
    // Two from the two presses of New; Repeat adds none.
    QCOMPARE(score(w), QStringLiteral("2/0/0/0"));
}

// Once a question has been asked, practice plays from that question's root, already folded. Before
// any question it takes the root from the list and does not fold it, so Fixed B starts at 71 here
// but at 59 in a question.
void TestScalesWindow::practicePlaysTheCandidate_data()
{
    // clang-format off
    QTest::addColumn<bool>("askFirst");
    QTest::addColumn<int>("questionRoot");
    QTest::addColumn<int>("practiceRoot");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("row");
    QTest::addColumn<IntList>("notes");
    QTest::newRow("Lydian from the question's 55")
        << true << fixedG << fixedG << 0.0 << int(Lydian) << IntList {55, 57, 59, 61, 62, 64, 66, 67};
    QTest::newRow("question's root, whatever the list says now")
        << true << fixedFSharp << fixedC << 0.0 << int(Major) << above(54, majorAboveRoot);
    QTest::newRow("Major with Fixed B before any question, not folded")
        << false << fixedC << fixedB << 0.0 << int(Major) << IntList {71, 73, 75, 76, 78, 80, 82, 83};
    // 0.999 falls in the last twelfth: 60 + 11 = 71, played as it is.
    QTest::newRow("Random before any question, not folded")
        << false << fixedC << randomRoot << 0.999 << int(Doric) << above(71, {0, 2, 3, 5, 7, 9, 10, 12});
    // clang-format on
}

void TestScalesWindow::practicePlaysTheCandidate()
{
    QFETCH(bool, askFirst);
    QFETCH(int, questionRoot);
    QFETCH(int, practiceRoot);
    QFETCH(double, r);
    QFETCH(int, row);
    QFETCH(IntList, notes);
    // questionRoot matters only when a question is asked; otherwise practiceRoot replaces it
    // before anything plays.
    Formscales *w = openFor(*app, {Major}, questionRoot);
    if (askFirst)
        click(w, "New");
    click(w, "Notest");
    chooseRoot(w, practiceRoot);
    // Set after New, so that the question cannot use up the number: r is the first draw left for
    // the practice press.
    app->random.setScript({r});
    app->service.clear();
    answer(w, row);
    QCOMPARE(toList(app->notesSent()), notes);
    // A press in practice is no answer: the score keeps what the question alone gave it.
    QCOMPARE(score(w), askFirst ? QStringLiteral("1/0/0/0") : QStringLiteral("0/0/0/0"));
}

// The name shown is the question's root (lowered by the octave rule) and
// row.
void TestScalesWindow::answers_data()
{
    // clang-format off
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("reveal");
    QTest::addColumn<QString>("scoreAfter");
    QTest::newRow("right, G mixolydian") << fixedG << int(Mixolydian) << int(Mixolydian) << "Right!"
                                         << "G mixolydian"
                                         << "1/1/1/100";
    // The reveal names the scale that was asked, not the one pressed.
    QTest::newRow("wrong, G mixolydian") << fixedG << int(Mixolydian) << int(Lydian) << "Wrong!"
                                         << "G mixolydian"
                                         << "1/1/0/0";
    // Fixed F# is 66, lowered to 54; the octave changes but the note name does not.
    QTest::newRow("root 54 is F#") << fixedFSharp << int(Doric) << int(Doric) << "Right!"
                                   << "F# doric"
                                   << "1/1/1/100";
    QTest::newRow("root 65 is F") << fixedF << int(Major) << int(Major) << "Right!"
                                  << "F major"
                                  << "1/1/1/100";
    QTest::newRow("root 59 is B") << fixedB << int(Cromatic) << int(Major) << "Wrong!"
                                  << "B cromatic"
                                  << "1/1/0/0";
    // clang-format on
}

void TestScalesWindow::answers()
{
    QFETCH(int, root);
    QFETCH(int, row);
    QFETCH(int, pressed);
    QFETCH(QString, verdict);
    QFETCH(QString, reveal);
    QFETCH(QString, scoreAfter);
    Formscales *w = openFor(*app, {row}, root);
    click(w, "New");
    app->service.clear();
    answer(w, pressed);
    QCOMPARE(text(w, "rightwronglabel"), verdict);
    QCOMPARE(text(w, "showlabel"), reveal);
    QCOMPARE(score(w), scoreAfter);
    // In test mode an answer button only judges; unlike in practice, it sends nothing to the
    // device.
    QVERIFY(app->service.events.empty());

    // Further presses before the next New change nothing.
    answer(w, row);
    // Presses a row other than the first answer, so that with the press above both a right and a
    // wrong button are tried after the question is settled.
    answer(w, pressed == 0 ? 1 : 0);
    QCOMPARE(text(w, "rightwronglabel"), verdict);
    QCOMPARE(score(w), scoreAfter);
    QVERIFY(app->service.events.empty());
}

// Practice has no right answers to count, so Label1 greys, while the root caption stays enabled
// because the root list is still used there. Returning to Test restores Label1.
void TestScalesWindow::rightAnswersCaptionGreysInPractice()
{
    Formscales *w = app->open();
    click(w, "Notest");
    QVERIFY(!find<QLabel>(w, "Label1")->isEnabled());
    QVERIFY(find<QLabel>(w, "Label2")->isEnabled());
    QVERIFY(find<QPushButton>(w, "Reveal")->isEnabled());
    click(w, "Test");
    QVERIFY(find<QLabel>(w, "Label1")->isEnabled());
}

void TestScalesWindow::inputDuringAPlayback_data()
{
    // clang-format off
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("notes"); // note-ons in all (after the input, if it stops), once everything has run
    QTest::addColumn<QString>("score"); // questions/answers/right/percentage
    QTest::addColumn<bool>("stops"); // the scale ends at the input
    // The chromatic scale: 13 notes. Input comes after its second note.
    QTest::newRow("nothing") << "" << 13 << "1/0/0/0" << false;
    // The scale under way plays out and the held press then asks a new question: 13 + 13 = 26
    // notes, two questions.
    QTest::newRow("N pressed once") << "N" << 26 << "2/0/0/0" << false;
    QTest::newRow("N pressed 10 times: one new question") << "N*10" << 26 << "2/0/0/0" << false;
    // Of several held requests to play, only the last is carried out: one Repeat adds 13 notes and
    // leaves the question count at 1.
    QTest::newRow("New clicked 5 times, then Repeat: one repetition") << "New*5 Repeat" << 26 << "1/0/0/0" << false;
    QTest::newRow("N held with key repeat: one press") << "N held" << 26 << "2/0/0/0" << false;
    QTest::newRow("an answer, handled after the scale") << "answer" << 13 << "1/1/1/100" << false;
    // The answer goes to the second question, as N came first. One right out of two questions
    // gives 50, so the percentage is taken of questions, not of answers.
    QTest::newRow("N, then an answer: in that order") << "N answer" << 26 << "2/1/1/50" << false;
    // A scale cut short by Stop noise! still counts as a question.
    QTest::newRow("Stop noise!") << "stop" << 0 << "1/0/0/0" << true;
    QTest::newRow("Stop noise!, then N: N after it") << "stop N" << 13 << "2/0/0/0" << true;
    QTest::newRow("the window closed") << "close" << 0 << "0/0/0/0" << true;
    // clang-format on
}

void TestScalesWindow::inputDuringAPlayback()
{
    QFETCH(QString, input);
    QFETCH(int, notes);
    QFETCH(QString, score);
    QFETCH(bool, stops);
    Formscales *w = openFor(*app, {Cromatic}, fixedC, 60);
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    // Becomes null if closing deletes the window, so the score check at the end can tell whether
    // there is still one to read.
    const QPointer<Formscales> window(w);

    // Counts the label's paint events and returns false, so that the label still gets them and
    // draws as usual.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    QWidget *label = find(w, "showlabel");
    label->installEventFilter(&counter);
    // With no stop the time stays at the far end of the clock and atStop at 0; both are read only
    // in the rows that stop.
    Clock::time_point stoppedAt = Clock::time_point::max();
    std::size_t atStop = 0;
    // Notes the moment of the stop and how many notes had been sent by then; the checks below
    // measure against both.
    const auto stopped = [&] {
        stoppedAt = Clock::now();
        atStop = toList(app->notesSent()).size();
    };
    QObject::connect(find<QPushButton>(w, "stopnoise"), &QPushButton::clicked, stopped);
    // With 60 ms pauses the notes fall at about 0, 60 and 120 ms, so 90 ms lies midway between the
    // second and the third. The timer is started before New because the click does not return
    // until the playback is over.
    QTimer::singleShot(90, w, [&] {
        for (const QString &step : input.split(' ', Qt::SkipEmptyParts)) {
            // A step may carry a count after an asterisk: "New*5 Repeat" is five clicks on New
            // followed by one on Repeat.
            const QStringList parts = step.split('*');
            const int times = parts.size() > 1 ? parts[1].toInt() : 1;
            for (int i = 0; i < times; ++i) {
                if (parts[0] == "N")
                    QueuedInput::key(w, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
                else if (step == "N held")
                    QueuedInput::heldKey(w, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"), 30);
                else if (parts[0] == "New" || parts[0] == "Repeat")
                    QueuedInput::click(find(w, parts[0]));
                else if (parts[0] == "answer")
                    QueuedInput::click(find(w, button(Cromatic)));
                else if (parts[0] == "stop")
                    QueuedInput::click(find(w, "stopnoise"));
                else if (parts[0] == "close") {
                    w->parentWidget()->close(); // as its title bar's close button does
                    // Called directly, as closing does not click the Stop noise! button that the
                    // connection above listens to.
                    stopped();
                }
            }
        }
        // Asks for a repaint in the middle of the playback, for the counter to see.
        label->update();
    });
    click(w, "New");
    if (stops) {
        // Nothing of the scale sounds after the input.
        QVERIFY(atStop >= 2 && atStop < 13);
        const std::vector<Clock::time_point> played = controls::noteOnTimes(app->service);
        // Either nothing was sent after the stop, or, when N follows it, the first further note is
        // later than the stop.
        QVERIFY(played.size() == atStop || played[atStop] > stoppedAt);
        // Rows that stop give only the notes expected afterwards. Adding those already sent makes
        // a total: with 2 sent, "stop N" expects 2 + 13 = 15.
        notes += static_cast<int>(atStop);
    } else {
        // Exactly the 13 notes, in order, when the click returns: the input neither broke into the
        // scale nor has played anything of its own yet.
        QCOMPARE(toList(app->notesSent()), above(60, chromaticAboveRoot));
    }
    // Checked before the main loop runs again, so the paint must have come by the time New's click
    // returned: painting is not held back with the input.
    QVERIFY(counter.paints > 0);
    // Held input is handled only once the main loop runs. Waiting for at least the expected number
    // ends the wait early; the exact count is compared after the extra 200 ms.
    QVERIFY(runMainLoopUntil([&] { return static_cast<int>(toList(app->notesSent()).size()) >= notes; }));
    QTest::qWait(200); // nothing more comes
    QCOMPARE(static_cast<int>(toList(app->notesSent()).size()), notes);
    // A closed window has no score to compare, so the row that closes it is judged by its notes
    // alone.
    if (window && !window->isClosed())
        QCOMPARE(controls::score(w), score);
    if (input.startsWith("stop")) { // silenced at once: the device closed after the last note
        const std::vector<std::string> log = app->service.log();
        // The record was cleared before New and each note-on is one entry, so the first atStop
        // entries are the notes and the next is the close. The device is opened again straight
        // after it, which lets a following N sound.
        QCOMPARE(log[atStop], std::string("close"));
        QCOMPARE(log[atStop + 1], std::string("open 0"));
    }
}

// A dialog that opens while input is held back keeps that input from the
// window it covers: handed back behind the dialog, a key would act on a
// window the user cannot reach, and one that opens a dialog would open it
// inside the first one's loop.
void TestScalesWindow::inputHeldBackStaysOutOfAWindowADialogCovers()
{
    Formscales *w = openFor(*app, {Cromatic}, fixedC, 60);
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(90, w, [&] { QueuedInput::key(w, Qt::Key_N, Qt::NoModifier, QStringLiteral("n")); });
    QTimer::singleShot(200, w, [&] { dialog.show(); });
    click(w, "New");
    QCOMPARE(toList(app->notesSent()), above(60, chromaticAboveRoot));
    QVERIFY(dialog.isVisible());
    QTest::qWait(300);
    dialog.close();
    QTest::qWait(300);
    QCOMPARE(toList(app->notesSent()), above(60, chromaticAboveRoot));
    QCOMPARE(score(w), QStringLiteral("1/0/0/0"));
}

QTEST_MAIN(TestScalesWindow)
#include "test_scales_window.moc"
