/*
 * Drives five exercise windows, opened by index 0 to 4 in a fixture application, with mouse
 * clicks, keys and slider values, then compares what they show and play with expected values. A
 * scripted random source decides which question a New draws, and a recording service keeps the
 * notes and device calls, so results are exact. The helpers at the top reach controls by object
 * name, which makes those names part of what is tested. Question state lives in the application
 * and outlasts a window, while score and settings start afresh with it. Tests that judge an answer
 * untick Auto NEW first unless the automatic question is their subject.
 */
#include "Controls.h"
#include "FixtureApp.h"
#include "SeenColours.h"
#include "exercise/ReadableColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

using Action = std::function<void(FixtureExercise *)>;
// Lets a data table carry a callable as a column, so a row can say what to do in the middle of a
// pause. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Action)

namespace {

using controls::click;
using controls::find;
using controls::notesOf;
using controls::score;
using controls::text;
using controls::untickAutoNew;

// Delivers the click synchronously: the window's handler has finished when this returns. With Auto
// NEW ticked in test mode, a judged answer therefore comes back after the pause and the automatic
// New, so the caller already sees the second question's notes and count.
void answer(FixtureExercise *window, int index)
{
    QTest::mouseClick(find(window, QStringLiteral("answer%1").arg(index).toLatin1().constData()), Qt::LeftButton);
}

// Unnamed widgets appear by class name in angle brackets, so a difference in the compared lists
// still says what kind of widget changed.
QString describe(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QStringLiteral("<%1>").arg(widget->metaObject()->className())
                                          : widget->objectName();
}

// Records the effective state: isEnabled() is false for a child of a disabled parent, even if the
// child itself was not switched off. The keys are plain pointers, so a snapshot is of use as long
// as the window's widgets live.
std::map<const QWidget *, bool> enabledStates(QWidget *window)
{
    std::map<const QWidget *, bool> states;
    for (const QWidget *widget : window->findChildren<QWidget *>())
        states[widget] = widget->isEnabled();
    return states;
}

// Names the widgets whose effective state differs from the snapshot. Both must come from the same
// window with the same widgets, because at() throws for a widget created after the snapshot was
// taken.
QStringList changedSince(QWidget *window, const std::map<const QWidget *, bool> &before)
{
    QStringList changed;
    for (const auto &[widget, enabled] : enabledStates(window))
        if (before.at(widget) != enabled)
            changed << describe(widget);
    // The map is ordered by address, which varies from run to run. Sorting by name makes the list
    // comparable, and the expected list has to be sorted as well.
    changed.sort();
    return changed;
}

QColor textColour(QWidget *window, const char *name)
{
    return find<QLabel>(window, name)->palette().color(QPalette::WindowText);
}

// The label's text as the user sees it: its colour against what is drawn
// behind it, readable, and of the hue (in degrees) it stands for.
void checkReadable(QWidget *window, const char *name, int hue)
{
    // Measures against the background found by seen::background, not the label's own palette,
    // since a label may let its parent show through. The checks return from this helper when they
    // fail, not from the test that called it.
    QLabel *label = find<QLabel>(window, name);
    const QColor text = label->palette().color(QPalette::WindowText);
    const QColor behind = seen::background(label);
    const double ratio = ReadableColours::contrast(text, behind);
    QVERIFY2(ratio >= ReadableColours::minimumRatio,
        qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                       .arg(QLatin1String(name), text.name(), behind.name(), QString::number(ratio, 'f', 2))));
    // Hues lie on a circle, so the shorter way round counts. A text hue of 358 against red at 0
    // gives a distance of 358, and min(358, 2) is 2, which is within the 3 degrees allowed.
    const int distance = std::abs(text.hslHue() - hue) % 360;
    QVERIFY2(std::min(distance, 360 - distance) <= 3,
        qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), text.name())));
}

} // namespace

// Qt Test runs a function once for each row that its namesake ending in _data adds, or once if
// there is no such namesake. Each test builds its own FixtureApp, so scores, questions and
// recorded events do not carry over. The application palette is the one shared thing changed here,
// and verdictColours puts it back.
class TestExerciseWindow : public QObject {
    Q_OBJECT

private slots:
    void openingState_data();
    void openingState();
    void openingClosesTheOthersInOrder_data();
    void openingClosesTheOthersInOrder();
    void reopeningStartsAgainButKeepsTheQuestion();
    void sliderLabelsFollowTheirSliders_data();
    void sliderLabelsFollowTheirSliders();
    void accessKeysPressTheirButtons_data();
    void accessKeysPressTheirButtons();
    void drawsComeFromTheRandomSource_data();
    void drawsComeFromTheRandomSource();
    void scoreFollowsVerdicts_data();
    void scoreFollowsVerdicts();
    void verdictColours_data();
    void verdictColours();
    void judgedQuestionTakesNoSecondAnswer();
    void answerBeforeFirstNewIsIgnored();
    void newWithNothingToAsk();
    void modeSwitchTogglesExactlyTheScorePanelAndAutoNew_data();
    void modeSwitchTogglesExactlyTheScorePanelAndAutoNew();
    void practiceModeClearsVerdictForGood();
    void openQuestionSurvivesPracticeMode();
    void practiceModeCountsNothing();
    void resetClosesTheOpenQuestion();
    void autoNewAsksTheNextQuestion_data();
    void autoNewAsksTheNextQuestion();
    void inputDuringAutoNewPause_data();
    void inputDuringAutoNewPause();
    void hiddenAnswersShowOnlyTheVerdict();
    void clickingNoAnswers_data();
    void clickingNoAnswers();
    void stopNoise_data();
    void stopNoise();
};

// The five windows share one set of behaviour but differ in frame names, captions and the timing
// slider. QFETCH finds a column by name and type, so a column renamed or retyped here must be
// changed in openingState too.
void TestExerciseWindow::openingState_data()
{
    // clang-format off
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("controlsFrame");
    QTest::addColumn<QString>("optionsFrame");
    QTest::addColumn<QString>("timingFrame");
    QTest::addColumn<QString>("timingCaption");
    // False for intervals, chords and harmony, whose timing frame opens disabled. The slider test
    // has to enable that frame before it can send keys to it.
    QTest::addColumn<bool>("timingFrameEnabled");
    QTest::addColumn<QString>("timingSlider");
    QTest::addColumn<QString>("timingLabel");
    QTest::addColumn<QList<int>>("timingRange"); // minimum, maximum, small, large, ticks, value
    QTest::addColumn<QString>("rightCaption");
    QTest::addColumn<double>("answerPoints");

    QTest::newRow("notes") << 0 << "formmelody" << "Frame3" << "Frame6" << "delayframe"
                           << "Multiple notes delay [ms]" << true << "slidermultinotes" << "slidermultinoteslabel"
                           << QList<int>{0, 3000, 100, 100, 250, 1250} << "Label2" << 16.5;
    QTest::newRow("intervals") << 1 << "formintervalli" << "Frame6" << "Frame4" << "Frame3" << "Interval time [ms]"
                               << false << "slidermultinotes" << "slidermultinoteslabel"
                               << QList<int>{0, 2000, 10, 5, 100, 1250} << "Label2" << 16.5;
    QTest::newRow("chords") << 2 << "Formchords" << "Frame6" << "Frame4" << "Frame3" << "Interval time [ms]" << false
                            << "slidermultinotes" << "slidermultinoteslabel" << QList<int>{0, 2000, 1, 5, 100, 1250}
                            << "Label2" << 16.5;
    // Scales stand apart from the other four: the caption for right answers is Label1 and the
    // answer label uses 9.75 points instead of 16.5. Scales and harmony share sliderintervals,
    // starting at 250, where the first three use slidermultinotes at 1250.
    QTest::newRow("scales") << 3 << "Formscales" << "Frame6" << "Frame4" << "Frame3" << "Intervals [ms]" << true
                            << "sliderintervals" << "sliderintervalslabel" << QList<int>{0, 2000, 1, 5, 100, 250}
                            << "Label1" << 9.75;
    QTest::newRow("harmony") << 4 << "formarmonia" << "Frame6" << "Frame4" << "Frame3" << "Arpeggio time [ms]"
                             << false << "sliderintervals" << "sliderintervalslabel"
                             << QList<int>{0, 2000, 1, 5, 100, 250} << "Label2" << 16.5;
    // clang-format on
}

void TestExerciseWindow::openingState()
{
    QFETCH(int, index);
    QFETCH(QString, windowName);
    QFETCH(QString, controlsFrame);
    QFETCH(QString, optionsFrame);
    QFETCH(QString, timingFrame);
    QFETCH(QString, timingCaption);
    QFETCH(bool, timingFrameEnabled);
    QFETCH(QString, timingSlider);
    QFETCH(QString, timingLabel);
    QFETCH(QList<int>, timingRange);
    QFETCH(QString, rightCaption);
    QFETCH(double, answerPoints);

    FixtureApp app;
    FixtureExercise *w = app.open(index);
    QCOMPARE(w->objectName(), windowName);
    QCOMPARE(app.host.window(index), w);

    const auto frame = [&](const QString &name) { return find<QGroupBox>(w, name.toLatin1().constData()); };
    QCOMPARE(frame(controlsFrame)->title(), "Controls");
    QCOMPARE(frame("Frame5")->title(), "Test");
    QCOMPARE(frame(optionsFrame)->title(), "Test options");
    QCOMPARE(frame(timingFrame)->title(), timingCaption);
    QCOMPARE(frame(timingFrame)->isEnabled(), timingFrameEnabled);

    struct Button {
        const char *name;
        const char *caption;
        bool enabled;
    };
    for (const Button &b :
        {Button {"New", "&New", true}, Button {"Repeat", "&Repeat", false}, Button {"Reveal", "Re&veal", false},
            Button {"stopnoise", "Stop noise!", true}, Button {"Reset", "Reset", true}}) {
        QPushButton *button = find<QPushButton>(w, b.name);
        // Checked before the button is used, so a missing control fails with its name instead of
        // crashing on a null pointer.
        QVERIFY2(button && button->parentWidget(), b.name);
        QCOMPARE(button->text(), b.caption);
        QCOMPARE(button->isEnabled(), b.enabled);
    }
    QCOMPARE(find<QPushButton>(w, "Reset")->parentWidget(), frame("Frame5"));

    QCheckBox *autoNew = find<QCheckBox>(w, "autonewcheck");
    QCOMPARE(autoNew->text(), "Auto NEW");
    QVERIFY(autoNew->isChecked() && autoNew->isEnabled());
    QCheckBox *noAnswers = find<QCheckBox>(w, "noanswers");
    QCOMPARE(noAnswers->text(), "Don't show anwers");
    QVERIFY(!noAnswers->isChecked() && noAnswers->isEnabled());

    // Puts six properties into one list in the order of the timingRange column, so a single
    // comparison covers them all. A null slider gives false.
    const auto sliderIs = [](QSlider *s, const QList<int> &r) {
        return s
            && QList<int> {s->minimum(), s->maximum(), s->singleStep(), s->pageStep(), s->tickInterval(), s->value()}
            == r;
    };
    QVERIFY(sliderIs(find<QSlider>(w, "sliderautonew"), {0, 3000, 100, 100, 250, 1250}));
    QVERIFY(find<QSlider>(w, "sliderautonew")->isEnabled());
    QCOMPARE(text(w, "sliderautonewlabel"), "1250");
    QVERIFY(sliderIs(find<QSlider>(w, timingSlider.toLatin1().constData()), timingRange));
    // The slider's value is the last entry of timingRange. The label must already show it on
    // opening, before the slider has moved.
    QCOMPARE(text(w, timingLabel.toLatin1().constData()), QString::number(timingRange.last()));

    QCOMPARE(text(w, "rightwronglabel"), "");
    QCOMPARE(find<QLabel>(w, "rightwronglabel")->font().pointSizeF(), 12.0);
    QLabel *answerLabel = find<QLabel>(w, "showlabel");
    QCOMPARE(answerLabel->text(), "");
    QCOMPARE(answerLabel->font().pointSizeF(), answerPoints);
    QVERIFY(answerLabel->autoFillBackground());
    QCOMPARE(answerLabel->palette().color(QPalette::Window), QColor(255, 255, 192));

    const QList<std::pair<QString, QString>> captions {
        {"Label3", "Questions"}, {"Label8", "Answers"}, {rightCaption, "Right answers"}, {"Label6", "%"}};
    for (const auto &[name, caption] : captions) {
        QCOMPARE(text(w, name.toLatin1().constData()), caption);
        QCOMPARE(find(w, name.toLatin1().constData())->parentWidget(), frame("Frame5"));
    }
    QCOMPARE(score(w), "0/0/0/0");
    QCOMPARE(find(w, "perclabel")->font().pointSizeF(), 19.5);
    QCOMPARE(find(w, "Label6")->font().pointSizeF(), 19.5);
    // Asks for the effective state of all descendants, so this also fails if the score frame
    // itself is disabled on opening in test mode.
    for (QWidget *child : frame("Frame5")->findChildren<QWidget *>())
        QVERIFY2(child->isEnabled(), qPrintable(child->objectName()));

    QRadioButton *test = find<QRadioButton>(w, "Test");
    QRadioButton *practice = find<QRadioButton>(w, "Notest");
    QCOMPARE(test->text(), "Test mode");
    QCOMPARE(practice->text(), "No test");
    QVERIFY(test->isChecked() && !practice->isChecked());
    QCOMPARE(test->parentWidget(), frame(optionsFrame));

    // No question yet: an answer is not judged.
    answer(w, 0);
    QCOMPARE(score(w), "0/0/0/0");
    QCOMPARE(text(w, "rightwronglabel"), "");
}

// Opening a window asks all the others to close, in ascending index order, whether or not they are
// open. For index 2 that is 0, 1, 3, 4.
void TestExerciseWindow::openingClosesTheOthersInOrder_data()
{
    // clang-format off
    QTest::addColumn<int>("index");
    QTest::addColumn<std::vector<int>>("closed");
    QTest::newRow("notes") << 0 << std::vector<int>{1, 2, 3, 4};
    QTest::newRow("intervals") << 1 << std::vector<int>{0, 2, 3, 4};
    QTest::newRow("chords") << 2 << std::vector<int>{0, 1, 3, 4};
    QTest::newRow("scales") << 3 << std::vector<int>{0, 1, 2, 4};
    QTest::newRow("harmony") << 4 << std::vector<int>{0, 1, 2, 3};
    // clang-format on
}

void TestExerciseWindow::openingClosesTheOthersInOrder()
{
    QFETCH(int, index);
    QFETCH(std::vector<int>, closed);
    FixtureApp app;
    // Picks a window other than the one under test: 3 when index is 0, otherwise 0. It is then
    // really open when the close request reaches it.
    const int other = index == 0 ? 3 : 0;
    QPointer<FixtureExercise> before = app.open(other);
    // Opening the first window has made close requests of its own. Without clearing them, they
    // would stand in front of the expected list.
    app.host.closeRequests.clear();

    app.open(index);
    QCOMPARE(app.host.closeRequests, closed);
    // A closed window is deleted later, from the event loop, so the test keeps processing events
    // until the QPointer turns null.
    QTRY_VERIFY(!before);
    QVERIFY(app.host.window(index));
}

void TestExerciseWindow::reopeningStartsAgainButKeepsTheQuestion()
{
    FixtureApp app;
    // The draw covers four questions: 0.6 times 4 is 2.4, rounded down to 2. Answer 2 is therefore
    // the right one for the first New below, and question 2 is also what must remain at the end.
    app.random.setScript({0.6}); // entry 3 of 4: answer 2
    QPointer<FixtureExercise> first = app.open(1);
    untickAutoNew(first);
    click(first, "noanswers");
    find<QSlider>(first, "sliderautonew")->setValue(500);
    find<QSlider>(first, "slidermultinotes")->setValue(20);
    click(first, "New");
    answer(first, 2);
    click(first, "New");
    // Two questions, one answer, one right. The second New has raised the question count, but the
    // percentage stays at 100 until the next verdict.
    QCOMPARE(score(first), "2/1/1/100");

    // Opening another window is what closes this one. The test waits for its deletion before
    // reopening, so that the settings read below belong to a new window.
    app.open(0);
    QTRY_VERIFY(!first);
    FixtureExercise *again = app.open(1);

    QCOMPARE(score(again), "0/0/0/0");
    QVERIFY(!find(again, "Repeat")->isEnabled());
    QVERIFY(!find(again, "Reveal")->isEnabled());
    QVERIFY(find<QCheckBox>(again, "autonewcheck")->isChecked());
    QVERIFY(!find<QCheckBox>(again, "noanswers")->isChecked());
    QCOMPARE(find<QSlider>(again, "sliderautonew")->value(), 1250);
    QCOMPARE(find<QSlider>(again, "slidermultinotes")->value(), 1250);
    // The question number is kept in app.states, outside the window, which is why it survives
    // while the score, ticks and sliders return to their opening values.
    QCOMPARE(app.states[1].question, 2);

    // The question of the last opening was open; the new window no longer
    // judges it, but practice mode still reveals it.
    app.service.clear();
    answer(again, 2);
    QCOMPARE(score(again), "0/0/0/0");
    QVERIFY(app.service.events.empty());
    click(again, "Notest");
    click(again, "Reveal");
    QCOMPARE(text(again, "showlabel"), "Answer 2");
}

// Expected values follow from the opening value and one step: 1250 plus 100 is 1350 for Key_Right,
// and 1250 minus 100 is 1150 for Key_PageDown. Home and End go to the ends of the range, 0 and
// 2000.
void TestExerciseWindow::sliderLabelsFollowTheirSliders_data()
{
    // clang-format off
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("auto NEW, small step") << 0 << "sliderautonew" << "sliderautonewlabel" << int(Qt::Key_Right)
                                          << "1350";
    QTest::newRow("auto NEW, large step") << 3 << "sliderautonew" << "sliderautonewlabel" << int(Qt::Key_PageDown)
                                          << "1150";
    QTest::newRow("notes delay") << 0 << "slidermultinotes" << "slidermultinoteslabel" << int(Qt::Key_Left)
                                 << "1150";
    QTest::newRow("intervals, small step 10") << 1 << "slidermultinotes" << "slidermultinoteslabel"
                                              << int(Qt::Key_Right) << "1260";
    // The page step of 5 is smaller than the single step of 10 in this window, so PageUp gives
    // 1255 while Key_Right gives 1260.
    QTest::newRow("intervals, large step 5") << 1 << "slidermultinotes" << "slidermultinoteslabel"
                                             << int(Qt::Key_PageUp) << "1255";
    QTest::newRow("chords, small step 1") << 2 << "slidermultinotes" << "slidermultinoteslabel"
                                          << int(Qt::Key_Right) << "1251";
    QTest::newRow("scales, to the end") << 3 << "sliderintervals" << "sliderintervalslabel" << int(Qt::Key_End)
                                        << "2000";
    QTest::newRow("harmony, to the start") << 4 << "sliderintervals" << "sliderintervalslabel"
                                           << int(Qt::Key_Home) << "0";
    // clang-format on
}

void TestExerciseWindow::sliderLabelsFollowTheirSliders()
{
    QFETCH(int, index);
    QFETCH(QString, slider);
    QFETCH(QString, label);
    QFETCH(int, key);
    QFETCH(QString, shown);
    FixtureApp app;
    FixtureExercise *w = app.open(index);
    QSlider *s = find<QSlider>(w, slider.toLatin1().constData());
    // A disabled widget takes no key events, and three of the windows open with their timing frame
    // disabled. Enabling the parent frame makes the slider usable whatever the row's index.
    s->parentWidget()->setEnabled(true);
    QTest::keyClick(s, Qt::Key(key));
    QCOMPARE(text(w, label.toLatin1().constData()), shown);
    QCOMPARE(QString::number(s->value()), shown);
}

// One New is clicked before the key, so the first 60, 72 in each row comes from that. Alt+N and
// Alt+R add the same pair again, but only Alt+N raises the question count. Alt+V needs practice
// mode, where Reveal is enabled, and it plays nothing.
void TestExerciseWindow::accessKeysPressTheirButtons_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<QString>("expectedScore");
    QTest::addColumn<std::vector<int>>("notes");
    QTest::addColumn<QString>("answerShown");
    QTest::newRow("Alt+N asks") << int(Qt::Key_N) << false << "2/0/0/0" << std::vector<int>{60, 72, 60, 72} << "";
    QTest::newRow("Alt+R repeats") << int(Qt::Key_R) << false << "1/0/0/0" << std::vector<int>{60, 72, 60, 72}
                                   << "";
    QTest::newRow("Alt+V reveals") << int(Qt::Key_V) << true << "0/0/0/0" << std::vector<int>{60, 72}
                                   << "Answer 0";
    // clang-format on
}

void TestExerciseWindow::accessKeysPressTheirButtons()
{
    QFETCH(int, key);
    QFETCH(bool, practice);
    QFETCH(QString, expectedScore);
    QFETCH(std::vector<int>, notes);
    QFETCH(QString, answerShown);
    FixtureApp app;
    FixtureExercise *w = app.open(2);
    untickAutoNew(w);
    if (practice)
        click(w, "Notest");
    click(w, "New");
    // Access keys are handled as shortcuts, which need an active window. Without this wait the key
    // could arrive too early and press nothing.
    app.host.area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.host.area));

    QTest::keyClick(w, Qt::Key(key), Qt::AltModifier);
    // An access key clicks its button as a mouse would, with the button
    // shown pressed for a moment.
    const auto pressed = [w] {
        for (const char *name : {"New", "Repeat", "Reveal"})
            if (find<QPushButton>(w, name)->isDown())
                return true;
        return false;
    };
    // First the button has to be seen down, then released. The click takes effect at the release,
    // so the score and notes are read after it. Reading them right after the key would show the
    // state before the click.
    QVERIFY(pressed());
    QTRY_VERIFY(!pressed());
    QCOMPARE(score(w), expectedScore);
    QCOMPARE(notesOf(app.service), notes);
    QCOMPARE(text(w, "showlabel"), answerShown);
}

void TestExerciseWindow::drawsComeFromTheRandomSource_data()
{
    // clang-format off
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("question");
    QTest::newRow("0 picks the first") << 0.0 << 0;
    QTest::newRow("just below a quarter") << 0.2499 << 0;
    QTest::newRow("a quarter picks the second") << 0.25 << 1;
    QTest::newRow("just below three quarters") << 0.7499 << 2;
    QTest::newRow("just below 1 picks the last") << 0.9999999 << 3;
    // clang-format on
}

void TestExerciseWindow::drawsComeFromTheRandomSource()
{
    QFETCH(double, r);
    QFETCH(int, question);
    FixtureApp app;
    app.random.setScript({r});
    FixtureExercise *w = app.open(0);
    untickAutoNew(w);
    click(w, "New");
    // One New must take exactly one value from the source. An extra draw would shift the scripts
    // of tests that set several values.
    QCOMPARE(app.random.draws, 1);
    QCOMPARE(notesOf(app.service),
        (std::vector<int> {FixtureExercise::firstNote(question), FixtureExercise::secondNote(question)}));
    // Answer buttons are numbered like the questions, so the button with the drawn number has to
    // be judged right.
    answer(w, question);
    QCOMPARE(text(w, "rightwronglabel"), "Right!");
}

// The percentage is right answers over questions asked, not over answers given, rounded down and
// recomputed at a verdict. NNR has one right answer to two questions, so 50. NRNNR has two right
// out of three, 66.67, shown as 66. NRN ends on a New, so the 100 from its verdict stays.
void TestExerciseWindow::scoreFollowsVerdicts_data()
{
    // clang-format off
    // N: New; R: the right answer; W: a wrong one.
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("expectedScore");
    QTest::newRow("first answer right") << "NR" << "1/1/1/100";
    QTest::newRow("first answer wrong") << "NW" << "1/1/0/0";
    QTest::newRow("two of three, rounded down") << "NRNRNW" << "3/3/2/66";
    QTest::newRow("one of three") << "NWNRNW" << "3/3/1/33";
    QTest::newRow("New, New, right") << "NNR" << "2/1/1/50";
    QTest::newRow("a New alone keeps the last percentage") << "NRN" << "2/1/1/100";
    QTest::newRow("the unanswered question lowers the next one") << "NRNNR" << "3/2/2/66";
    QTest::newRow("seven of eight") << "NRNRNRNRNRNRNRNW" << "8/8/7/87";
    // clang-format on
}

void TestExerciseWindow::scoreFollowsVerdicts()
{
    QFETCH(QString, presses);
    QFETCH(QString, expectedScore);
    FixtureApp app;
    FixtureExercise *w = app.open(3);
    untickAutoNew(w);
    for (QChar press : presses) {
        // No script is set in this test, and the expected scores rest on each New drawing question
        // 0. That is why R clicks answer 0 and W clicks answer 1.
        if (press == 'N')
            click(w, "New");
        else
            answer(w, press == 'R' ? 0 : 1);
    }
    QCOMPARE(score(w), expectedScore);
}

void TestExerciseWindow::verdictColours_data() { seen::addPaletteRows(); }

// Green for right, red for wrong, the answer in its yellow box in the
// palette's highlight colour: all of them readable on the palette the window
// was opened in, and on one the desktop switches to afterwards.
void TestExerciseWindow::verdictColours()
{
    QFETCH(QPalette, opened);
    QFETCH(QPalette, shown);
    const QPalette before = QApplication::palette();
    // A failed comparison returns from the test at once, so the palette is restored by a scope
    // guard. Otherwise the changed palette would reach the tests that run afterwards.
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    // The order matters: the window is built under the first palette and the second is set while
    // it is open. The colours checked below must therefore have followed the change.
    QApplication::setPalette(opened);
    FixtureApp app;
    FixtureExercise *w = app.open(0);
    untickAutoNew(w);
    QApplication::setPalette(shown);
    QVERIFY(QTest::qWaitForWindowExposed(w->window()));

    click(w, "New");
    answer(w, 0);
    QCOMPARE(text(w, "rightwronglabel"), "Right!");
    // Hues in degrees: 120 is green, 0 further down is red and 60 is the yellow of the answer box.
    // The answer text has no fixed hue and is compared with the highlight colour of the palette
    // now in force.
    checkReadable(w, "rightwronglabel", 120);
    QCOMPARE(text(w, "showlabel"), "Answer 0");
    checkReadable(w, "showlabel", shown.color(QPalette::Highlight).hslHue());
    QCOMPARE(find<QLabel>(w, "showlabel")->palette().color(QPalette::Window).hslHue(), 60);
    click(w, "New");
    answer(w, 3);
    QCOMPARE(text(w, "rightwronglabel"), "Wrong!");
    checkReadable(w, "rightwronglabel", 0);
    const QColor wrong = textColour(w, "rightwronglabel");
    click(w, "Reset");
    QCOMPARE(text(w, "rightwronglabel"), "");
    // Reset empties the verdict text but leaves the label's colour as the last verdict set it.
    QCOMPARE(textColour(w, "rightwronglabel"), wrong);
}

void TestExerciseWindow::judgedQuestionTakesNoSecondAnswer()
{
    FixtureApp app;
    FixtureExercise *w = app.open(2);
    untickAutoNew(w);
    click(w, "New");
    answer(w, 1);
    QCOMPARE(score(w), "1/1/0/0");
    // Emptied after the first verdict, so the check at the end shows that the further clicks, the
    // right answer among them, neither sound a note nor change the verdict.
    app.service.clear();
    answer(w, 0);
    answer(w, 1);
    QCOMPARE(score(w), "1/1/0/0");
    QCOMPARE(text(w, "rightwronglabel"), "Wrong!");
    QVERIFY(app.service.events.empty());
}

void TestExerciseWindow::answerBeforeFirstNewIsIgnored()
{
    FixtureApp app;
    // Makes answer 0 match the stored question. If the answer were judged at all, it would count
    // as right, so an unchanged score shows that no question is open rather than that the answer
    // did not fit.
    app.states[4].question = 0;
    FixtureExercise *w = app.open(4);
    for (int i = 0; i < FixtureExercise::answerCount; ++i)
        answer(w, i);
    QCOMPARE(score(w), "0/0/0/0");
    QCOMPARE(text(w, "rightwronglabel"), "");
    QVERIFY(app.service.events.empty());
}

void TestExerciseWindow::newWithNothingToAsk()
{
    FixtureApp app;
    FixtureExercise *w = app.open(3);
    untickAutoNew(w);
    click(w, "New");
    answer(w, 0);
    // With this flag a New still clears the old verdict and answer, but it plays nothing and
    // counts no question. Repeat stays enabled from the question before.
    w->nothingToAsk = true;
    app.service.clear();
    click(w, "New");
    QCOMPARE(text(w, "rightwronglabel"), "");
    QCOMPARE(text(w, "showlabel"), "");
    QVERIFY(find(w, "Repeat")->isEnabled());
    QVERIFY(app.service.events.empty());
    QCOMPARE(score(w), "1/1/1/100");
    // answered kept its value: the judged question takes no answer.
    answer(w, 0);
    QCOMPARE(score(w), "1/1/1/100");
}

void TestExerciseWindow::modeSwitchTogglesExactlyTheScorePanelAndAutoNew_data()
{
    // clang-format off
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("rightCaption");
    QTest::newRow("notes") << 0 << "Label2";
    QTest::newRow("intervals") << 1 << "Label2";
    QTest::newRow("chords") << 2 << "Label2";
    QTest::newRow("scales") << 3 << "Label1";
    QTest::newRow("harmony") << 4 << "Label2";
    // clang-format on
}

void TestExerciseWindow::modeSwitchTogglesExactlyTheScorePanelAndAutoNew()
{
    QFETCH(int, index);
    QFETCH(QString, rightCaption);
    FixtureApp app;
    FixtureExercise *w = app.open(index);
    untickAutoNew(w);
    click(w, "New");
    answer(w, 0);
    // The second New leaves a question open, so the snapshot below is taken in test mode with
    // Repeat enabled and Reveal disabled. Practice mode must turn Reveal on and leave Repeat
    // alone.
    click(w, "New");
    const QString scoreBefore = score(w);
    const auto before = enabledStates(w);

    click(w, "Notest");
    // The labels and Reset are listed because they sit in Frame5 and count as disabled with it.
    // Reveal is in the same list although it changes the other way, from disabled to enabled: the
    // list names changes, not their direction.
    QStringList expected {"Frame5", "Label3", "questlabel", "Label8", "anslabel", rightCaption, "rightanslabel",
        "Label6", "perclabel", "Reset", "Reveal", "autonewcheck", "sliderautonew", "sliderautonewlabel"};
    expected.sort();
    QCOMPARE(changedSince(w, before), expected);
    QVERIFY(find(w, "Reveal")->isEnabled());
    QVERIFY(!find(w, "Reset")->isEnabled());
    QVERIFY(!find<QCheckBox>(w, "autonewcheck")->isChecked()); // greyed, value kept
    QCOMPARE(score(w), scoreBefore);

    click(w, "Test");
    // An empty list means that every widget is back in the state it had before the switch.
    QCOMPARE(changedSince(w, before), QStringList());
    QCOMPARE(score(w), scoreBefore);

    // And once more, from a ticked Auto NEW.
    click(w, "autonewcheck");
    click(w, "Notest");
    QVERIFY(find<QCheckBox>(w, "autonewcheck")->isChecked());
    click(w, "Test");
    QVERIFY(find<QCheckBox>(w, "autonewcheck")->isChecked());
    // The snapshot was taken with Auto NEW unticked and still fits, because it holds enabled
    // states and not ticks.
    QCOMPARE(changedSince(w, before), QStringList());
}

// Entering practice mode wipes the verdict and the shown answer, and going back to test mode does
// not restore them. Reveal is disabled again on return.
void TestExerciseWindow::practiceModeClearsVerdictForGood()
{
    FixtureApp app;
    FixtureExercise *w = app.open(1);
    untickAutoNew(w);
    click(w, "New");
    answer(w, 0);
    QCOMPARE(text(w, "rightwronglabel"), "Right!");
    click(w, "Notest");
    QCOMPARE(text(w, "rightwronglabel"), "");
    QCOMPARE(text(w, "showlabel"), "");
    click(w, "Test");
    QCOMPARE(text(w, "rightwronglabel"), "");
    QCOMPARE(text(w, "showlabel"), "");
    QVERIFY(!find(w, "Reveal")->isEnabled());
}

void TestExerciseWindow::openQuestionSurvivesPracticeMode()
{
    FixtureApp app;
    // 0.5 times 4 is 2, so question 2 is drawn. A nonzero question shows that the reveal and the
    // later verdict both refer to the question drawn before the mode switch.
    app.random.setScript({0.5});
    FixtureExercise *w = app.open(0);
    untickAutoNew(w);
    click(w, "New");
    click(w, "Notest");
    click(w, "Reveal");
    QCOMPARE(text(w, "showlabel"), "Answer 2");
    click(w, "Test");
    QCOMPARE(text(w, "showlabel"), "Answer 2"); // stays until the next New
    answer(w, 2);
    QCOMPARE(text(w, "rightwronglabel"), "Right!");
    QCOMPARE(score(w), "1/1/1/100");
}

// Auto NEW is left ticked on purpose of the check: in practice mode an answer must not start the
// next question. The notes show it: New and Repeat each play 60, 72, the two answers add one
// candidate note each, and nothing follows. Reveal adds no note.
void TestExerciseWindow::practiceModeCountsNothing()
{
    FixtureApp app;
    FixtureExercise *w = app.open(2);
    click(w, "Notest");
    click(w, "New");
    QVERIFY(find(w, "Reveal")->isEnabled());
    click(w, "Repeat");
    click(w, "Reveal");
    answer(w, 0);
    answer(w, 3);
    QCOMPARE(score(w), "0/0/0/0");
    QCOMPARE(text(w, "rightwronglabel"), "");
    QCOMPARE(text(w, "showlabel"), "Answer 0");
    QCOMPARE(notesOf(app.service),
        (std::vector<int> {60, 72, 60, 72, FixtureExercise::candidateNote(0), FixtureExercise::candidateNote(3)}));
}

// Reset sets the score to zero and stops the open question from being judged, but the question
// itself stays, so Repeat still plays 60, 72. The next New then counts as the first.
void TestExerciseWindow::resetClosesTheOpenQuestion()
{
    FixtureApp app;
    FixtureExercise *w = app.open(3);
    untickAutoNew(w);
    click(w, "New");
    answer(w, 0);
    click(w, "New");
    click(w, "Reset");
    QCOMPARE(score(w), "0/0/0/0");
    QCOMPARE(text(w, "rightwronglabel"), "");
    QCOMPARE(text(w, "showlabel"), "");
    app.service.clear();
    answer(w, 0);
    QCOMPARE(score(w), "0/0/0/0");
    QVERIFY(app.service.events.empty());
    click(w, "Repeat");
    QCOMPARE(notesOf(app.service), (std::vector<int> {60, 72}));
    click(w, "New");
    QCOMPARE(score(w), "1/0/0/0");
}

void TestExerciseWindow::autoNewAsksTheNextQuestion_data()
{
    // clang-format off
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("pause");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("keepsVerdict");
    // Each window runs once with no pause and once with 200 ms, because the next question must
    // follow with the same result in both cases. The last column says whether verdict and answer
    // outlive the automatic New: they do for intervals and chords and are cleared for the other
    // three.
    for (int pause : {0, 200}) {
        const QByteArray p = QByteArray::number(pause);
        QTest::newRow("notes, right, " + p) << 0 << pause << true << false;
        QTest::newRow("intervals, right, " + p) << 1 << pause << true << true;
        QTest::newRow("chords, wrong, " + p) << 2 << pause << false << true;
        QTest::newRow("scales, wrong, " + p) << 3 << pause << false << false;
        QTest::newRow("harmony, right, " + p) << 4 << pause << true << false;
    }
    // clang-format on
}

void TestExerciseWindow::autoNewAsksTheNextQuestion()
{
    QFETCH(int, index);
    QFETCH(int, pause);
    QFETCH(bool, right);
    QFETCH(bool, keepsVerdict);
    FixtureApp app;
    app.random.setScript({0.0, 0.3}); // answer 0, then answer 1
    FixtureExercise *w = app.open(index);
    find<QSlider>(w, "sliderautonew")->setValue(pause);
    click(w, "New");
    // The first question is 0, so 0 is right and 2 is wrong. The call returns after the automatic
    // New, which is why the checks can follow directly.
    answer(w, right ? 0 : 2);

    const QString verdict = right ? "Right!" : "Wrong!";
    QCOMPARE(notesOf(app.service), (std::vector<int> {60, 72, 62, 74}));
    QCOMPARE(score(w), right ? "2/1/1/100" : "2/1/0/0"); // recomputed at the next verdict
    // The fixture notes the verdict label at each playback. The first entry is empty, since
    // nothing was judged yet, and the second shows whether the old verdict was still visible while
    // the new question sounded, not merely afterwards.
    QCOMPARE(w->verdictsAtPlayback, QStringList({"", keepsVerdict ? verdict : ""}));
    QCOMPARE(w->answersAtPlayback, QStringList({"", keepsVerdict ? "Answer 0" : ""}));
    QCOMPARE(text(w, "rightwronglabel"), keepsVerdict ? verdict : "");
    QCOMPARE(text(w, "showlabel"), keepsVerdict ? "Answer 0" : "");

    // The automatic question is open and judged like any other.
    untickAutoNew(w);
    // The script's second value, 0.3 times 4, is 1.2 and gives question 1, so answer 1 is right.
    // With two questions asked, the score ends at 2 of 2, or 100, after a right first answer, and
    // at 1 of 2, or 50, after a wrong one.
    answer(w, 1);
    QCOMPARE(score(w), right ? "2/2/2/100" : "2/2/1/50");
}

// Each question plays two notes, so the note count tells how many were asked. New in the pause
// gives three questions and 6 notes, as the automatic one still follows. Reset clears the count,
// and the automatic New then makes it 1. After No test, the automatic question plays but is not
// counted, leaving 1/1/1/100.
void TestExerciseWindow::inputDuringAutoNewPause_data()
{
    // clang-format off
    QTest::addColumn<Action>("during");
    QTest::addColumn<QString>("expectedScore");
    QTest::addColumn<bool>("questionOpen");
    QTest::addColumn<int>("notes");
    QTest::newRow("New asks at once, the automatic one follows")
        << Action([](FixtureExercise *w) { click(w, "New"); }) << "3/1/1/100" << true << 6;
    QTest::newRow("Reset makes the automatic question the first")
        << Action([](FixtureExercise *w) { click(w, "Reset"); }) << "1/0/0/0" << true << 4;
    QTest::newRow("an answer is not judged")
        << Action([](FixtureExercise *w) { answer(w, 0); }) << "2/1/1/100" << true << 4;
    QTest::newRow("No test makes the automatic question a practice one")
        << Action([](FixtureExercise *w) { click(w, "Notest"); }) << "1/1/1/100" << false << 4;
    // clang-format on
}

void TestExerciseWindow::inputDuringAutoNewPause()
{
    QFETCH(Action, during);
    QFETCH(QString, expectedScore);
    QFETCH(bool, questionOpen);
    QFETCH(int, notes);
    FixtureApp app;
    FixtureExercise *w = app.open(1);
    find<QSlider>(w, "sliderautonew")->setValue(300);
    click(w, "New");
    bool ran = false;
    // Set before the answer, because the answer call does not return until the pause is over. The
    // timer fires once the pause handles events, so the action runs inside the handler that is
    // still waiting.
    QTimer::singleShot(0, w, [&] {
        during(w);
        ran = true;
    });
    answer(w, 0);
    QVERIFY(ran);
    QCOMPARE(score(w), expectedScore);
    QCOMPARE(static_cast<int>(notesOf(app.service).size()), notes);
    QCOMPARE(!app.states[1].answered, questionOpen);
    // Reveal is enabled in practice mode, and the row that switches to it is the one row that
    // expects no open question. One column can therefore serve both checks.
    QCOMPARE(find(w, "Reveal")->isEnabled(), !questionOpen);
}

void TestExerciseWindow::hiddenAnswersShowOnlyTheVerdict()
{
    // Takes one window where ticking the box clears what is shown and one where it does not. The
    // results here must be the same for both, because the box is ticked before there is anything
    // to clear.
    for (int index : {0, 3}) {
        FixtureApp app;
        FixtureExercise *w = app.open(index);
        untickAutoNew(w);
        click(w, "noanswers");
        click(w, "New");
        answer(w, 0);
        QCOMPARE(text(w, "rightwronglabel"), "Right!");
        QCOMPARE(text(w, "showlabel"), "");
        QCOMPARE(score(w), "1/1/1/100");
        click(w, "Notest");
        QVERIFY(find(w, "Reveal")->isEnabled());
        click(w, "Reveal");
        // Reveal can be clicked with answers hidden, but it shows nothing.
        QCOMPARE(text(w, "showlabel"), "");
        // Unticking shows nothing by itself; the next reveal shows the
        // question current then.
        click(w, "noanswers");
        QCOMPARE(text(w, "showlabel"), "");
        click(w, "Reveal");
        QCOMPARE(text(w, "showlabel"), "Answer 0");
    }
}

// Ticking the box after a verdict wipes both verdict and answer for notes, intervals and chords,
// and leaves both in place for scales and harmony. The score is untouched either way.
void TestExerciseWindow::clickingNoAnswers_data()
{
    // clang-format off
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("clears");
    QTest::newRow("notes") << 0 << true;
    QTest::newRow("intervals") << 1 << true;
    QTest::newRow("chords") << 2 << true;
    QTest::newRow("scales") << 3 << false;
    QTest::newRow("harmony") << 4 << false;
    // clang-format on
}

void TestExerciseWindow::clickingNoAnswers()
{
    QFETCH(int, index);
    QFETCH(bool, clears);
    FixtureApp app;
    FixtureExercise *w = app.open(index);
    untickAutoNew(w);
    click(w, "New");
    answer(w, 1);
    QCOMPARE(text(w, "rightwronglabel"), "Wrong!");

    click(w, "noanswers"); // ticks
    QCOMPARE(text(w, "rightwronglabel"), clears ? "" : "Wrong!");
    // The label names the right answer, 0, although answer 1 was clicked.
    QCOMPARE(text(w, "showlabel"), clears ? "" : "Answer 0");
    click(w, "noanswers"); // unticks: nothing comes back
    QCOMPARE(text(w, "rightwronglabel"), clears ? "" : "Wrong!");
    QCOMPARE(text(w, "showlabel"), clears ? "" : "Answer 0");
    QCOMPARE(score(w), "1/1/0/0");
}

// The messages are logged as one number with the MIDI status in the lowest byte and the data bytes
// above it. Channel 1 is coded as 0, so 0xb0 is a control change and 0xc0 a program change there,
// and channel 10 gives 0xb9 and 0xc9. Program 24 is 0x18, hence 0x0018c0. The two control changes
// set controllers 0 and 32 to 0, the bank select pair, before the program.
void TestExerciseWindow::stopNoise_data()
{
    // clang-format off
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("reopenResult");
    QTest::addColumn<std::vector<std::string>>("log");
    QTest::addColumn<std::vector<std::string>>("boxes");
    const std::string refused = Midi_interface::notOpenText;
    QTest::newRow("open device, channel 1, program 24")
        << true << 1 << 24 << 0
        << std::vector<std::string>{"close", "open 0", "send 0x0000b0", "send 0x0020b0", "send 0x0018c0"}
        << std::vector<std::string>{};
    QTest::newRow("open device, channel 10, program 0")
        << true << 10 << 0 << 0
        << std::vector<std::string>{"close", "open 0", "send 0x0000b9", "send 0x0020b9", "send 0x0000c9"}
        << std::vector<std::string>{};
    // The button toggles the device twice, so a closed one is opened and then closed again. The
    // three messages that follow find it closed, and each brings up its own box.
    QTest::newRow("closed device: opened, closed, three refusals")
        << false << 1 << 24 << 0 << std::vector<std::string>{"open 0", "close"}
        << std::vector<std::string>{refused, refused, refused};
    // The device is closed first and then fails to open with result 7. That gives one box for the
    // failed opening and three for the refused messages, with no send in the log.
    QTest::newRow("reopening fails") << true << 1 << 24 << 7 << std::vector<std::string>{"close", "open 0"}
                                     << std::vector<std::string>{"The MIDI output \"Built-in synthesizer\" could not be opened.\nrecorded error 7", refused,
                                                                 refused, refused};
    // clang-format on
}

void TestExerciseWindow::stopNoise()
{
    QFETCH(bool, open);
    QFETCH(int, channel);
    QFETCH(int, program);
    QFETCH(int, reopenResult);
    QFETCH(std::vector<std::string>, log);
    QFETCH(std::vector<std::string>, boxes);
    FixtureApp app;
    FixtureExercise *w = app.open(4);
    untickAutoNew(w);
    click(w, "New");
    answer(w, 0);
    if (!open)
        app.midi.ToggleMidiOut();
    app.midi.MidiChannel = static_cast<std::int16_t>(channel);
    app.midi.InstrumentProgram = static_cast<std::int16_t>(program);
    // Set after the toggle above, so the result applies to the opening that the button causes. The
    // log is cleared last, leaving just the button's own calls to compare.
    app.service.openResult = reopenResult;
    app.service.clear();

    click(w, "stopnoise");
    QCOMPARE(app.service.log(), log);
    QCOMPARE(app.boxes.texts(), boxes);
    // Silencing the device must leave the exercise as it was, even when opening fails and boxes
    // appear.
    QCOMPARE(score(w), "1/1/1/100");
    QCOMPARE(text(w, "rightwronglabel"), "Right!");
    QCOMPARE(text(w, "showlabel"), "Answer 0");
}

// Creates the QApplication that widgets need and runs the slots. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file rather than a header.
QTEST_MAIN(TestExerciseWindow)
#include "test_exercise_window.moc"
