// What the four catalogue windows (intervals, chords, scales, harmony) do
// alike, because the catalogue base and the common frame do it once: each
// case runs on every window it applies to, one data row a window, the row's
// name beginning with the window's ("chords: ..."). What a window does
// differently is tested in its own folder.
#include "ChordsApp.h"
#include "Controls.h"
#include "HarmonyApp.h"
#include "IntervalsApp.h"
#include "Lists.h"
#include "ScalesApp.h"
#include "ScreenReader.h"
#include "ShortcutTable.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

using namespace controls;

namespace {

template <typename App> std::unique_ptr<OneWindowApp> make() { return std::make_unique<App>(); }

// One catalogue window as these tests see it.
struct Catalogue {
    const char *name;
    std::unique_ptr<OneWindowApp> (*make)();
    const char *boxes; // the check-box array
    const char *buttons; // the answer-button array
    int count;
    const char *timingSlider;
    IntList startTicked;
    int startRoot; // Combo1's entry at the start
    bool rootList; // Combo1 is the root list "Random", "Fixed C" .. "Fixed B"
    const char *spokenEntry; // what a screen reader calls entry, after "Ask" and "Answer"
    IntList othersClosed; // the exercises the window's opening closes
    int radioGroups; // groups of option buttons
    // A question: New with only entry ticked, on the starting root, plays
    // notes; Reveal shows revealed. wrong is another entry.
    int entry;
    IntList notes;
    QString revealed;
    int wrong;
    IntList steps; // entry's notes above its root, in a window with a root list
    bool keepsVerdictUnderAutoNew;
    bool clearsOnNoAnswers;
    const char *together; // the option that sounds notes at once, if any
};

const IntList majorScale {0, 2, 4, 5, 7, 9, 11, 12};

const Catalogue catalogues[] = {
    {.name = "intervals",
        .make = make<IntervalsApp>,
        .boxes = "inter",
        .buttons = "playint",
        .count = 13,
        .timingSlider = "slidermultinotes",
        .startTicked = {0, 2, 4, 5, 7, 9, 11, 12},
        .startRoot = 1,
        .rootList = true,
        .spokenEntry = "3rd major",
        .othersClosed = {0, 2, 3, 4},
        .radioGroups = 3,
        .entry = 4,
        .notes = {60, 64},
        .revealed = "3rd major",
        .wrong = 3,
        .steps = {0, 4},
        .keepsVerdictUnderAutoNew = true,
        .clearsOnNoAnswers = true,
        .together = "together"},
    {.name = "chords",
        .make = make<ChordsApp>,
        .boxes = "chord",
        .buttons = "playchord",
        .count = 20,
        .timingSlider = "slidermultinotes",
        .startTicked = {0, 1, 2, 3, 4, 5, 6},
        .startRoot = 1,
        .rootList = true,
        .spokenEntry = "min: minor",
        .othersClosed = {0, 1, 3, 4},
        .radioGroups = 3,
        .entry = 1,
        .notes = {60, 63, 67},
        .revealed = "C min",
        .wrong = 0,
        .steps = {0, 3, 7},
        .keepsVerdictUnderAutoNew = true,
        .clearsOnNoAnswers = true,
        .together = "Chordoption"},
    {.name = "scales",
        .make = make<ScalesApp>,
        .boxes = "scales",
        .buttons = "playscale",
        .count = 18,
        .timingSlider = "sliderintervals",
        .startTicked = {0, 1, 2, 3, 4, 5, 6},
        .startRoot = 1,
        .rootList = true,
        .spokenEntry = "Major",
        .othersClosed = {0, 1, 2, 4},
        .radioGroups = 1,
        .entry = 0,
        .notes = {60, 62, 64, 65, 67, 69, 71, 72},
        .revealed = "C major",
        .wrong = 1,
        .steps = majorScale,
        .keepsVerdictUnderAutoNew = false,
        .clearsOnNoAnswers = false,
        .together = nullptr},
    {.name = "harmony",
        .make = make<HarmonyApp>,
        .boxes = "chord",
        .buttons = "playchord",
        .count = 7,
        .timingSlider = "sliderintervals",
        .startTicked = {0, 1, 2, 3, 4, 5, 6},
        .startRoot = 0,
        .rootList = false,
        .spokenEntry = "Degree II",
        .othersClosed = {0, 1, 2, 3},
        .radioGroups = 4,
        .entry = 1,
        .notes = {62, 65, 69, 50},
        .revealed = "D min (II)",
        .wrong = 0,
        .steps = {},
        .keepsVerdictUnderAutoNew = false,
        .clearsOnNoAnswers = false,
        .together = "Chordoption"},
};

// The window of the current data row, by the beginning of its name.
const Catalogue &current()
{
    const QByteArray tag(QTest::currentDataTag());
    for (const Catalogue &catalogue : catalogues)
        if (tag.startsWith(catalogue.name))
            return catalogue;
    qFatal("no window for the row %s", tag.constData());
}

QString rowName(const Catalogue &catalogue, const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(catalogue.name), QLatin1String(what));
}

// A row for each window that passes the filter (all of them by default),
// in a table of no other column than the window's name.
template <typename Filter> void addRows(const char *what, Filter filter)
{
    QTest::addColumn<QString>("window");
    for (const Catalogue &catalogue : catalogues)
        if (filter(catalogue))
            QTest::newRow(qPrintable(rowName(catalogue, what))) << QString::fromLatin1(catalogue.name);
}
void addRows(const char *what)
{
    addRows(what, [](const Catalogue &) { return true; });
}

IntList above(int root, const IntList &steps)
{
    IntList notes;
    for (int step : steps)
        notes << root + step;
    return notes;
}

} // namespace

class TestCatalogueWindows : public QObject {
    Q_OBJECT

private slots:
    // Every case opens the window of its row, with Auto NEW unticked and no
    // pause in the playback.
    void init()
    {
        app = current().make();
        window = app->openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
        setTicked(window, "autonewcheck", false);
        setSlider(window, current().timingSlider, 0);
        app->service.clear();
    }
    void cleanup()
    {
        QVERIFY(app->boxes.boxes.empty());
        window = nullptr;
        app.reset();
    }

    void startingState_data() { addRows("starting state"); }
    void startingState()
    {
        const Catalogue &c = current();
        const std::unique_ptr<OneWindowApp> fresh = c.make();
        QWidget *w = fresh->openWindow();
        QVERIFY(find<QRadioButton>(w, "Test")->isChecked());
        QVERIFY(!find(w, "Repeat")->isEnabled());
        QVERIFY(!find(w, "Reveal")->isEnabled());
        QVERIFY(find(w, "autonewcheck")->isEnabled());
        QVERIFY(ticked(w, "autonewcheck"));
        QCOMPARE(find<QSlider>(w, "sliderautonew")->value(), 1250);
        QCOMPARE(text(w, "sliderautonewlabel"), QStringLiteral("1250"));
        QCOMPARE(score(w), QStringLiteral("0/0/0/0"));
        QCOMPARE(tickedBoxes(w, c.boxes, c.count), c.startTicked);
        QVERIFY(fresh->windowState().answered);
        QVERIFY(fresh->service.events.empty());
        QCOMPARE(toList(fresh->host.closeRequests), c.othersClosed);

        auto *combo = find<QComboBox>(w, "Combo1");
        QCOMPARE(combo->currentIndex(), c.startRoot);
        if (c.rootList) {
            const QStringList roots {"Random", "Fixed C", "Fixed C#", "Fixed D", "Fixed D#", "Fixed E", "Fixed F",
                "Fixed F#", "Fixed G", "Fixed G#", "Fixed A", "Fixed A#", "Fixed B"};
            QCOMPARE(combo->count(), roots.size());
            for (int i = 0; i < roots.size(); ++i)
                QCOMPARE(combo->itemText(i), roots[i]);
        }
    }

    // The answer buttons have no caption: screen readers name them by what
    // they stand for, their boxes by the same entry, "Ask" for the one and
    // "Answer" for the other; they take the focus from the keyboard.
    void answerButtonsAreNamed_data() { addRows("answer buttons"); }
    void answerButtonsAreNamed()
    {
        const Catalogue &c = current();
        QStringList spoken;
        for (int i = 0; i < c.count; ++i) {
            auto *button = find<QPushButton>(window, answer(i));
            auto *tick = find<QCheckBox>(window, box(i));
            QVERIFY(button->text().isEmpty());
            const QString name = screenreader::name(button);
            QVERIFY2(name.startsWith("Answer ") && name.contains(tick->text()), qPrintable(name));
            spoken << name.mid(int(qstrlen("Answer ")));
            QCOMPARE(screenreader::name(tick), "Ask " + spoken.back());
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
        }
        QCOMPARE(spoken.at(c.entry), QString::fromUtf8(c.spokenEntry));
        QCOMPARE(QSet<QString>(spoken.begin(), spoken.end()).size(), spoken.size());
        QCOMPARE(unnamedControls(window), QStringList {});
    }

    // Tab reaches every control that takes the focus; a group of option
    // buttons is entered at one of its buttons (the arrows move within it).
    void tabReachesEveryControl_data()
    {
        // clang-format off
        QTest::addColumn<bool>("practice");
        for (const Catalogue &c : catalogues) {
            QTest::newRow(qPrintable(rowName(c, "Test"))) << false;
            QTest::newRow(qPrintable(rowName(c, "practice"))) << true;
        }
        // clang-format on
    }
    void tabReachesEveryControl()
    {
        // With a question asked, every button but Reveal is enabled in Test
        // mode, every one but Reset in practice mode.
        QFETCH(bool, practice);
        if (practice)
            click(window, "Notest");
        click(window, "New");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window->window()));
        QSet<QWidget *> wanted;
        QSet<QWidget *> radioGroups;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled() || !widget->isVisibleTo(window))
                continue;
            if (qobject_cast<QRadioButton *>(widget))
                radioGroups.insert(widget->parentWidget());
            else
                wanted.insert(widget);
        }
        for (int i = 0; i < current().count; ++i) {
            QVERIFY(wanted.contains(find(window, box(i))));
            QVERIFY(wanted.contains(find(window, answer(i))));
        }
        for (const char *name : {"Combo1", "New", "Repeat", "stopnoise", "noanswers", practice ? "Reveal" : "Reset"})
            QVERIFY2(wanted.contains(find(window, name)), name);
        QCOMPARE(radioGroups.size(), qsizetype(current().radioGroups));
        find(window, "New")->setFocus();
        QSet<QWidget *> reached;
        QSet<QWidget *> groupsReached;
        for (qsizetype i = 0; i < 3 * (wanted.size() + radioGroups.size()); ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (qobject_cast<QRadioButton *>(focus))
                groupsReached.insert(focus->parentWidget());
            else
                reached.insert(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (QWidget *widget : wanted - reached)
            qWarning("not reached: %s", qPrintable(widget->objectName()));
        QVERIFY(reached == wanted);
        QVERIFY(groupsReached == radioGroups);
    }

    // Space on a focused answer button does what a click does: it answers
    // in Test mode and plays its entry in practice mode.
    void spaceOnAnAnswerButton_data()
    {
        // clang-format off
        QTest::addColumn<bool>("practice");
        for (const Catalogue &c : catalogues) {
            QTest::newRow(qPrintable(rowName(c, "Test"))) << false;
            QTest::newRow(qPrintable(rowName(c, "practice"))) << true;
        }
        // clang-format on
    }
    void spaceOnAnAnswerButton()
    {
        QFETCH(bool, practice);
        ask();
        if (practice)
            click(window, "Notest");
        QWidget *button = find(window, answer(current().entry));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(text(window, "rightwronglabel"), practice ? QString() : QStringLiteral("Right!"));
        QCOMPARE(toList(app->notesSent()), practice ? current().notes : IntList {});
    }

    // N, R, V and S work whatever control has the focus.
    void lettersOnAnyControl_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus"); // "root list", "box" or "answer"
        QTest::addColumn<bool>("practice");
        QTest::addColumn<QString>("scoreAfter");
        QTest::addColumn<bool>("played");
        QTest::addColumn<bool>("shown");
        for (const Catalogue &c : catalogues) {
            QTest::newRow(qPrintable(rowName(c, "N on the root list")))
                << int(Qt::Key_N) << "root list" << false << "2/0/0/0" << true << false;
            QTest::newRow(qPrintable(rowName(c, "R on a box")))
                << int(Qt::Key_R) << "box" << false << "1/0/0/0" << true << false;
            QTest::newRow(qPrintable(rowName(c, "S on an answer button")))
                << int(Qt::Key_S) << "answer" << false << "0/0/0/0" << false << false;
            QTest::newRow(qPrintable(rowName(c, "V in practice on an answer button")))
                << int(Qt::Key_V) << "answer" << true << "1/0/0/0" << false << true;
        }
        // clang-format on
    }
    void lettersOnAnyControl()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(bool, practice);
        QFETCH(QString, scoreAfter);
        QFETCH(bool, played);
        QFETCH(bool, shown);
        ask();
        if (practice)
            click(window, "Notest");
        QWidget *target = focus == QLatin1String("root list") ? find(window, "Combo1")
            : focus == QLatin1String("box")                   ? find(window, box(current().wrong))
                                                              : find(window, answer(current().wrong));
        target->setFocus();
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        QCOMPARE(score(window), scoreAfter);
        QCOMPARE(!app->notesSent().empty(), played);
        QCOMPARE(text(window, "showlabel"), shown ? current().revealed : QString());
    }

    void shortcuts_data()
    {
        // clang-format off
        shortcuts::addColumns();
        for (const Catalogue &c : catalogues)
            shortcuts::addCatalogueRows(c.revealed, rowName(c, ""));
        // clang-format on
    }
    void shortcuts()
    {
        tickOnly(window, current().boxes, current().count, {current().entry});
        shortcuts::check(window, *app, answer(current().entry));
    }

    void presets_data()
    {
        // clang-format off
        QTest::addColumn<IntList>("before");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<IntList>("after");
        const auto all = [](int count) {
            IntList entries;
            for (int i = 0; i < count; ++i)
                entries << i;
            return entries;
        };
        const IntList mainIntervals {0, 2, 4, 5, 7, 9, 11, 12};
        QTest::newRow("intervals: All") << IntList {3} << QStringList {"All"} << all(13);
        QTest::newRow("intervals: None") << all(13) << QStringList {"None"} << IntList {};
        QTest::newRow("intervals: Main unticks the others")
            << IntList {1, 3, 6, 12} << QStringList {"mainintervals"} << mainIntervals;
        const IntList mainChords {0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("chords: Triads unticks 7") << all(20) << QStringList {"Triads"} << IntList {0, 1, 11, 12};
        QTest::newRow("chords: Main unticks dim and aug")
            << IntList {0, 1, 11, 12} << QStringList {"mainbutton"} << mainChords;
        QTest::newRow("chords: Main after All") << all(20) << QStringList {"mainbutton"} << mainChords;
        QTest::newRow("chords: None") << all(20) << QStringList {"None"} << IntList {};
        QTest::newRow("chords: All") << IntList {} << QStringList {"All"} << all(20);
        const IntList scales = all(13);
        const IntList modes {13, 14, 15, 16, 17};
        const IntList mainScales {0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("scales: all scales keep the modes")
            << IntList {2, 15} << QStringList {"Allscales"} << scales + IntList {15};
        QTest::newRow("scales: all modes keep the scales")
            << IntList {2, 15} << QStringList {"Allmodes"} << IntList {2} + modes;
        QTest::newRow("scales: all scales, all modes, main")
            << IntList {} << QStringList {"Allscales", "Allmodes", "Main"} << mainScales;
        QTest::newRow("scales: all scales then all modes")
            << IntList {} << QStringList {"Allscales", "Allmodes"} << scales + modes;
        QTest::newRow("scales: none") << scales + modes << QStringList {"Nonescales"} << IntList {};
        QTest::newRow("scales: main unticks the rest") << IntList {7, 8, 17} << QStringList {"Main"} << mainScales;
        // clang-format on
    }
    void presets()
    {
        QFETCH(IntList, before);
        QFETCH(QStringList, buttons);
        QFETCH(IntList, after);
        tickOnly(window, current().boxes, current().count, before);
        for (const QString &button : buttons)
            click(window, button);
        QCOMPARE(tickedBoxes(window, current().boxes, current().count), after);
    }

    // New with nothing ticked runs only its opening steps: no question, the
    // old one stays current.
    void nothingTickedAsksNothing_data() { addRows("nothing ticked"); }
    void nothingTickedAsksNothing()
    {
        ask();
        click(window, answer(current().wrong));
        QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Wrong!"));
        QCOMPARE(text(window, "showlabel"), current().revealed);

        tickOnly(window, current().boxes, current().count, {});
        click(window, "New");
        QVERIFY(app->notesSent().empty());
        QCOMPARE(score(window), QStringLiteral("1/1/0/0"));
        QCOMPARE(text(window, "rightwronglabel"), QString());
        QCOMPARE(text(window, "showlabel"), QString());
        click(window, "Repeat");
        QCOMPARE(toList(app->notesSent()), current().notes);
    }

    // Before any question Repeat plays nothing (not a note 0) and Reveal
    // shows nothing.
    void repeatAndRevealBeforeAnyQuestion_data() { addRows("before any question"); }
    void repeatAndRevealBeforeAnyQuestion()
    {
        tickOnly(window, current().boxes, current().count, {});
        click(window, "New");
        QVERIFY(find(window, "Repeat")->isEnabled());
        click(window, "Repeat");
        QVERIFY(app->service.events.empty());
        click(window, "Notest");
        QVERIFY(find(window, "Reveal")->isEnabled());
        click(window, "Reveal");
        QCOMPARE(text(window, "showlabel"), QString());
        QCOMPARE(score(window), QStringLiteral("0/0/0/0"));
    }

    void answerBeforeAnyQuestionIsIgnored_data() { addRows("answer before any question"); }
    void answerBeforeAnyQuestionIsIgnored()
    {
        click(window, answer(current().entry));
        QCOMPARE(score(window), QStringLiteral("0/0/0/0"));
        QCOMPARE(text(window, "rightwronglabel"), QString());
        QVERIFY(app->service.events.empty());
    }

    // Only the first answer to a question is judged; a Test answer plays
    // nothing, and a wrong one shows the question's name.
    void verdicts_data()
    {
        // clang-format off
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("hidden");
        for (const Catalogue &c : catalogues) {
            QTest::newRow(qPrintable(rowName(c, "right"))) << true << false;
            QTest::newRow(qPrintable(rowName(c, "wrong"))) << false << false;
            QTest::newRow(qPrintable(rowName(c, "right, answers hidden"))) << true << true;
        }
        // clang-format on
    }
    void verdicts()
    {
        QFETCH(bool, right);
        QFETCH(bool, hidden);
        const Catalogue &c = current();
        setTicked(window, "noanswers", hidden);
        ask();
        QVERIFY(!find(window, "Reveal")->isEnabled());
        click(window, answer(right ? c.entry : c.wrong));
        const QString verdict = right ? QStringLiteral("Right!") : QStringLiteral("Wrong!");
        const QString scoreAfter = right ? QStringLiteral("1/1/1/100") : QStringLiteral("1/1/0/0");
        QCOMPARE(text(window, "rightwronglabel"), verdict);
        QCOMPARE(text(window, "showlabel"), hidden ? QString() : c.revealed);
        QCOMPARE(score(window), scoreAfter);
        QVERIFY(!find(window, "Reveal")->isEnabled());

        // A second press changes nothing.
        click(window, answer(right ? c.wrong : c.entry));
        QCOMPARE(text(window, "rightwronglabel"), verdict);
        QCOMPARE(score(window), scoreAfter);
        QVERIFY(app->service.events.empty());
    }

    // With Auto NEW the next question follows the verdict; some windows
    // leave the verdict and the name on screen while it plays.
    void autoNew_data() { addRows("Auto NEW"); }
    void autoNew()
    {
        const Catalogue &c = current();
        click(window, "autonewcheck");
        setSlider(window, "sliderautonew", 0);
        ask();
        click(window, answer(c.entry));
        QCOMPARE(toList(app->notesSent()), c.notes);
        const QString kept = c.keepsVerdictUnderAutoNew ? QStringLiteral("Right!/") + c.revealed : QStringLiteral("/");
        QCOMPARE(text(window, "rightwronglabel") + QLatin1Char('/') + text(window, "showlabel"), kept);
        // The percentage waits for the next answer.
        QCOMPARE(score(window), QStringLiteral("2/1/1/100"));
        QVERIFY(!app->windowState().answered);
    }

    // Some windows clear the verdict and the name when "Don't show anwers"
    // is ticked; the others leave the screen as it is until the next New.
    void noAnswers_data() { addRows("Don't show anwers"); }
    void noAnswers()
    {
        const Catalogue &c = current();
        ask();
        click(window, answer(c.entry));
        QCOMPARE(text(window, "showlabel"), c.revealed);
        click(window, "noanswers");
        QCOMPARE(text(window, "rightwronglabel"), c.clearsOnNoAnswers ? QString() : QStringLiteral("Right!"));
        QCOMPARE(text(window, "showlabel"), c.clearsOnNoAnswers ? QString() : c.revealed);
        QCOMPARE(score(window), QStringLiteral("1/1/1/100"));
        click(window, "New");
        QCOMPARE(text(window, "showlabel"), QString());
    }

    // A practice playback sounds its notes at once where the window is set
    // to: all the note-ons are sent before the event loop has had a turn,
    // whatever the playback-timing slider says.
    void practiceTogetherSoundsAtOnce_data()
    {
        // clang-format off
        addRows("together", [](const Catalogue &c) { return c.together != nullptr; });
        // clang-format on
    }
    void practiceTogetherSoundsAtOnce()
    {
        const Catalogue &c = current();
        click(window, c.together);
        setSlider(window, c.timingSlider, 200);
        click(window, "Notest");
        constexpr std::size_t notRun = std::numeric_limits<std::size_t>::max();
        std::size_t sentWhenTheLoopRan = notRun;
        QTimer::singleShot(0, window, [&] { sentWhenTheLoopRan = app->notesSent().size(); });
        click(window, answer(c.entry));
        QCOMPARE(toList(app->notesSent()), c.notes);
        QTRY_VERIFY(sentWhenTheLoopRan != notRun);
        QCOMPARE(sentWhenTheLoopRan, std::size_t(c.notes.size()));
    }

    // Practice presses play their entry and leave the question as it was:
    // Repeat and Reveal still give the question, and once back in Test mode
    // it is judged against its own entry.
    void practiceLeavesTheQuestion_data()
    {
        // clang-format off
        addRows("practice", [](const Catalogue &c) { return c.rootList; });
        // clang-format on
    }
    void practiceLeavesTheQuestion()
    {
        const Catalogue &c = current();
        ask();
        click(window, "Notest");
        click(window, answer(c.wrong));
        QVERIFY(!app->notesSent().empty());
        QVERIFY(toList(app->notesSent()) != c.notes);
        app->service.clear();
        click(window, "Repeat");
        QCOMPARE(toList(app->notesSent()), c.notes);
        click(window, "Reveal");
        QCOMPARE(text(window, "showlabel"), c.revealed);
        QCOMPARE(score(window), QStringLiteral("1/0/0/0"));

        click(window, "Test");
        app->service.clear();
        click(window, answer(c.entry));
        QVERIFY(app->service.events.empty());
        QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
        QCOMPARE(score(window), QStringLiteral("1/1/1/100"));
    }

    // Before any question a practice press plays on a root of the list,
    // drawn anew for every press (with no octave rule); once a question
    // exists, on the question's root whatever the list shows, the root still
    // drawn and left unused.
    void practiceRoots_data()
    {
        // clang-format off
        QTest::addColumn<bool>("question");
        for (const Catalogue &c : catalogues) {
            if (!c.rootList)
                continue;
            QTest::newRow(qPrintable(rowName(c, "before any question"))) << false;
            QTest::newRow(qPrintable(rowName(c, "the question's root"))) << true;
        }
        // clang-format on
    }
    void practiceRoots()
    {
        QFETCH(bool, question);
        const Catalogue &c = current();
        if (question)
            ask();
        click(window, "Notest");
        chooseRoot(window, 0);
        app->random.setScript({0.0, 0.99});
        app->random.draws = 0;
        click(window, answer(c.entry));
        click(window, answer(c.entry));
        QCOMPARE(app->random.draws, 2);
        QCOMPARE(toList(app->notesSent()),
            question ? above(60, c.steps) + above(60, c.steps) : above(60, c.steps) + above(71, c.steps));
    }

    // The question outlives a close and a reopen; the controls and the score
    // start afresh, and an answer is not judged before the next New.
    void reopeningKeepsTheQuestion_data()
    {
        // clang-format off
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("root"); // Combo1's entry
        QTest::addColumn<QString>("revealed");
        QTest::addColumn<int>("practiceEntry");
        QTest::addColumn<IntList>("practiceNotes");
        QTest::newRow("intervals: the practice on the question's root")
            << 11 << 5 << "7th major" << 2 << IntList {64, 66};
        QTest::newRow("chords: the practice on the question's root") << 11 << 3 << "D dim" << 0 << IntList {62, 66, 69};
        QTest::newRow("scales: the practice on the question's root")
            << 13 << 7 << "F# doric" << 0 << above(54, majorScale);
        // The harmony window plays a practice degree in the key chosen now.
        QTest::newRow("harmony: the practice in the key chosen now")
            << 0 << 7 << "G maj (I)" << 4 << IntList {67, 71, 74, 55};
        // clang-format on
    }
    void reopeningKeepsTheQuestion()
    {
        QFETCH(int, entry);
        QFETCH(int, root);
        QFETCH(QString, revealed);
        QFETCH(int, practiceEntry);
        QFETCH(IntList, practiceNotes);
        const Catalogue &c = current();
        tickOnly(window, c.boxes, c.count, {entry});
        chooseRoot(window, root);
        click(window, "New");
        const ExerciseVocabulary &exercise = window->vocabulary();
        app->host.closeExercise(exercise);
        QTRY_VERIFY(!app->host.window(exercise));
        window = app->openWindow();
        QVERIFY(app->windowState().answered);
        QVERIFY(!find(window, "Repeat")->isEnabled());
        QCOMPARE(score(window), QStringLiteral("0/0/0/0"));
        QCOMPARE(tickedBoxes(window, c.boxes, c.count), c.startTicked);
        QCOMPARE(find<QComboBox>(window, "Combo1")->currentIndex(), c.startRoot);

        click(window, answer(entry));
        QCOMPARE(score(window), QStringLiteral("0/0/0/0"));
        QCOMPARE(text(window, "rightwronglabel"), QString());
        click(window, "Notest");
        click(window, "Reveal");
        QCOMPARE(text(window, "showlabel"), revealed);
        setSlider(window, c.timingSlider, 0);
        app->service.clear();
        click(window, answer(practiceEntry));
        QCOMPARE(toList(app->notesSent()), practiceNotes);
    }

private:
    QString box(int index) const { return QStringLiteral("%1_%2").arg(QLatin1String(current().boxes)).arg(index); }
    QString answer(int index) const { return QStringLiteral("%1_%2").arg(QLatin1String(current().buttons)).arg(index); }
    // Asks the row's question and empties the log.
    void ask()
    {
        tickOnly(window, current().boxes, current().count, {current().entry});
        click(window, "New");
        QCOMPARE(toList(app->notesSent()), current().notes);
        app->service.clear();
    }

    std::unique_ptr<OneWindowApp> app;
    ExerciseWindow *window = nullptr;
};

QTEST_MAIN(TestCatalogueWindows)
#include "test_catalogue_windows.moc"
