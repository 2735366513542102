#include "Controls.h"
#include "IntervalsApp.h"
#include "NotesApp.h"
#include "ScreenReader.h"
#include "SeenColours.h"
#include "app/ExerciseWindows.h"
#include "exercise/ReadableColours.h"
#include "exercise/Selection.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

using controls::click;
using controls::setTicked;

constexpr int fifthPerfect = 7;
constexpr int sixthMajor = 9;

QString answer(int index) { return QStringLiteral("playint_%1").arg(index); }

void tickOnly(QWidget *window, const QList<int> &intervals) { controls::tickOnly(window, "inter", 13, intervals); }

// Every file and folder below a folder, with its size and time.
QStringList contents(const QString &folder)
{
    QStringList found;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        found << QStringLiteral("%1 %2 %3")
                     .arg(it.filePath())
                     .arg(it.fileInfo().size())
                     .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    found.sort();
    return found;
}

QWidget *statisticsWindow(QWidget *exercise)
{
    return exercise->findChild<QWidget *>(QStringLiteral("statisticswindow"));
}

QTableView *table(QWidget *exercise, const char *name)
{
    QWidget *statistics = statisticsWindow(exercise);
    return statistics ? controls::find<QTableView>(statistics, name) : nullptr;
}

// The table as the user reads it: the rows, cells separated by "|".
QStringList rows(QTableView *view)
{
    QStringList lines;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// What a screen reader is told a cell is.
QString spokenName(QTableView *view, int row, int column)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(view);
    if (!interface || !interface->tableInterface())
        return QStringLiteral("<no table interface>");
    QAccessibleInterface *cell = interface->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

} // namespace

// The statistics window of the exercise windows, driven as a user drives it,
// through the intervals and the notes windows.
class TestStatisticsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A home and a temporary folder of the test's own, watched for any
        // file the statistics would write.
        QVERIFY(watched.isValid());
        QVERIFY(QDir(watched.path()).mkpath(QStringLiteral("home")));
        QVERIFY(QDir(watched.path()).mkpath(QStringLiteral("tmp")));
        qputenv("HOME", QFile::encodeName(watched.filePath(QStringLiteral("home"))));
        qputenv("TMPDIR", QFile::encodeName(watched.filePath(QStringLiteral("tmp"))));
    }

    void init()
    {
        app = std::make_unique<IntervalsApp>();
        window = app->open();
        setTicked(window, "autonewcheck", false);
        click(window, "together");
        app->service.clear();
    }
    void cleanup() { app.reset(); }

    void showsCopiesAndResetsTheRun()
    {
        tickOnly(window, {fifthPerfect, sixthMajor});
        const QStringList homeBefore = contents(QDir::homePath());
        const QStringList tempBefore = contents(QDir::tempPath());

        ask(sixthMajor, fifthPerfect, 1.0);
        ask(sixthMajor, sixthMajor, 3.0);
        // T opens the window whatever control has the focus.
        QComboBox *root = controls::find<QComboBox>(window, "Combo1");
        root->setFocus();
        QTest::keyClick(root, Qt::Key_T);
        QVERIFY(statisticsWindow(window) && statisticsWindow(window)->isVisible());
        // It follows every verdict while it is open.
        ask(sixthMajor, fifthPerfect, 2.0);
        ask(fifthPerfect, fifthPerfect, 4.0);
        // Practice presses count for nothing.
        click(window, "Notest");
        click(window, answer(sixthMajor));
        click(window, "Test");

        QTableView *summary = table(window, "summarytable");
        QTableView *grid = table(window, "confusiontable");
        QVERIFY(summary && grid);
        // The window catches up once the verdict's handler has returned.
        QTRY_COMPARE(rows(summary), (QStringList {"5th perfect|1|3|1|100|4.0", "6th major|3|1|1|33|2.0"}));
        QCOMPARE(rows(grid), (QStringList {"5th perfect|1|0", "6th major|2|1"}));
        QCOMPARE(spokenName(grid, 1, 1), QStringLiteral("asked 6th major, answered 5th perfect: 2"));
        QCOMPARE(spokenName(grid, 1, 2), QStringLiteral("asked 6th major, answered 6th major: 1"));
        QVERIFY(grid->focusPolicy() & Qt::TabFocus);

        click(statisticsWindow(window), "weakestfirst");
        QCOMPARE(rows(grid), (QStringList {"6th major|2|1", "5th perfect|1|0"}));

        click(statisticsWindow(window), "Copy");
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("\tAsked\tAnswered\tRight\t%\tMedian time [s]\n"
                           "6th major\t3\t1\t1\t33\t2.0\n"
                           "5th perfect\t1\t3\t1\t100\t4.0\n"
                           "\n"
                           "Asked \\ answered\t5th perfect\t6th major\n"
                           "6th major\t2\t1\n"
                           "5th perfect\t1\t0\n"));

        // Ticking other boxes keeps the statistics; closing and reopening
        // the exercise keeps them too, beside the main intervals the
        // reopened window ticks.
        tickOnly(window, {2, 4});
        app->host.closeExercise(formintervalli::exercise);
        QTRY_VERIFY(app->host.window(formintervalli::exercise) == nullptr);
        window = app->open();
        click(window, "Statistics");
        QCOMPARE(rows(table(window, "summarytable")),
            (QStringList {"Unison|0|0|0||", "2nd major|0|0|0||", "3rd major|0|0|0||", "4th perfect|0|0|0||",
                "5th perfect|1|3|1|100|4.0", "6th major|3|1|1|33|2.0", "7th major|0|0|0||", "Octave|0|0|0||"}));

        // Closed with Escape, it catches up when it is opened again.
        QTest::keyClick(table(window, "summarytable"), Qt::Key_Escape);
        QVERIFY(!statisticsWindow(window)->isVisible());
        setTicked(window, "autonewcheck", false);
        tickOnly(window, {fifthPerfect, sixthMajor});
        click(window, "together");
        ask(fifthPerfect, sixthMajor, 1.0);
        QTest::keyClick(window, Qt::Key_T);
        QCOMPARE(
            rows(table(window, "summarytable")), (QStringList {"5th perfect|2|3|1|50|2.5", "6th major|3|2|1|33|2.0"}));

        QTest::keyClick(controls::find(window, "New"), Qt::Key_S);
        QTRY_COMPARE(rows(table(window, "summarytable")), (QStringList {"5th perfect|0|0|0||", "6th major|0|0|0||"}));
        QTRY_COMPARE(rows(table(window, "confusiontable")), (QStringList {"5th perfect|0|0", "6th major|0|0"}));

        QCOMPARE(contents(QDir::homePath()), homeBefore);
        QCOMPARE(contents(QDir::tempPath()), tempBefore);
    }

    // The window says first what its counts span, and they do: the
    // openings of the exercise, whose Test frame starts its score anew.
    void saysWhatItCounts()
    {
        tickOnly(window, {fifthPerfect, sixthMajor});
        ask(sixthMajor, sixthMajor, 1.0);
        app->host.closeExercise(formintervalli::exercise);
        QTRY_VERIFY(app->host.window(formintervalli::exercise) == nullptr);
        window = app->open();
        QCOMPARE(controls::text(window, "questlabel"), QStringLiteral("0"));
        click(window, "Statistics");
        QVERIFY(rows(table(window, "summarytable")).contains(QStringLiteral("6th major|1|1|1|100|1.0")));

        QWidget *statistics = statisticsWindow(window);
        auto *line = statistics->findChild<QLabel *>(QStringLiteral("countedlabel"));
        QVERIFY(line && line->isVisible());
        QCOMPARE(statistics->layout()->itemAt(0)->widget(), line);
        for (const char *claim : {"since Tonvera started", "since its last Reset",
                 "Switching to another exercise and back keeps these counts", "Test frame's score starts anew"})
            QVERIFY2(line->text().contains(QLatin1String(claim)), claim);
        // A screen reader hears it as the window's description.
        QCOMPARE(screenreader::text(statistics, QAccessible::Description), line->text());
    }

    // Every entry the window can ask now has its row, asked or not, in
    // catalogue order, and the rows follow the boxes while the window is
    // open; an entry asked keeps its row when its box is unticked.
    void listsEveryEntryThatCanBeAsked()
    {
        tickOnly(window, {4, fifthPerfect, sixthMajor, 12});
        ask(sixthMajor, fifthPerfect, 1.0, {4, fifthPerfect, sixthMajor, 12});
        click(window, "Statistics");
        QCOMPARE(rows(table(window, "summarytable")),
            (QStringList {"3rd major|0|0|0||", "5th perfect|0|1|0||", "6th major|1|0|0|0|1.0", "Octave|0|0|0||"}));
        QCOMPARE(rows(table(window, "confusiontable")),
            (QStringList {"3rd major|0|0|0|0", "5th perfect|0|0|0|0", "6th major|0|1|0|0", "Octave|0|0|0|0"}));

        click(statisticsWindow(window), "weakestfirst");
        QCOMPARE(rows(table(window, "summarytable")),
            (QStringList {"6th major|1|0|0|0|1.0", "3rd major|0|0|0||", "5th perfect|0|1|0||", "Octave|0|0|0||"}));
        click(statisticsWindow(window), "weakestfirst");

        setTicked(window, "inter_2", true);
        setTicked(window, "inter_12", false);
        setTicked(window, QStringLiteral("inter_%1").arg(sixthMajor), false);
        QTRY_COMPARE(rows(table(window, "summarytable")),
            (QStringList {"2nd major|0|0|0||", "3rd major|0|0|0||", "5th perfect|0|1|0||", "6th major|1|0|0|0|1.0"}));

        NotesApp notes;
        formmelody *melody = notes.open();
        for (int p = 0; p < 12; ++p)
            setTicked(melody, QStringLiteral("Nota_%1").arg(p), p == 2 || p == 9);
        QTest::keyClick(melody, Qt::Key_T);
        QCOMPARE(rows(table(melody, "summarytable")), (QStringList {"D|0|0|0||", "A|0|0|0||"}));
        QCOMPARE(rows(table(melody, "confusiontable")), (QStringList {"D|0|0", "A|0|0"}));
    }

    // The counts stay readable on their cells in a light and a dark palette,
    // also when the desktop switches palettes while the window is open; the
    // right answers shade their cells green, the wrong ones red.
    void cellsStayReadable_data() { seen::addPaletteRows(); }
    void cellsStayReadable()
    {
        QFETCH(QPalette, opened);
        QFETCH(QPalette, shown);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QApplication::setPalette(opened);
        tickOnly(window, {fifthPerfect, sixthMajor});
        ask(sixthMajor, fifthPerfect, 1.0);
        ask(fifthPerfect, fifthPerfect, 1.0);
        click(window, "Statistics");
        QApplication::setPalette(shown);
        QVERIFY(QTest::qWaitForWindowExposed(statisticsWindow(window)));

        // The summary's rows by their share, the grid's cells by what was
        // answered; the names and the empty cells stand on the table's base.
        checkCells(table(window, "summarytable"), {{-1, 120, 120, 120, 120, 120}, {-1, 0, 0, 0, 0, 0}});
        checkCells(table(window, "confusiontable"), {{-1, 120, -1}, {-1, 0, -1}});
    }

    // Twelve intervals ticked, the 6th major taken five times for the 5th
    // perfect: "Favour my mistakes" asks them more often; unticked, New draws
    // what it always draws for the same random values.
    void favourMyMistakes()
    {
        QList<int> twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << i;
        tickOnly(window, twelve);
        QVERIFY(!controls::ticked(window, "favourmistakes"));
        for (int i = 0; i < 5; ++i)
            ask(sixthMajor, fifthPerfect, 1.0, twelve);

        std::vector<double> script;
        for (int i = 0; i < 20; ++i)
            script.push_back((i + 0.5) / 20);
        const QList<int> even = drawn(script);
        const Selection pool(
            std::vector<bool> {false, true, true, true, true, true, true, true, true, true, true, true, true});
        ScriptedRandom today(script);
        for (int question : even)
            QCOMPARE(question, pool.draw(today));

        setTicked(window, "favourmistakes", true);
        const QList<int> favoured = drawn(script);
        const auto mistakes = favoured.count(sixthMajor) + favoured.count(fifthPerfect);
        QVERIFY2(mistakes >= 6, qPrintable(QStringLiteral("%1 of 20").arg(mistakes)));
    }

    // The notes window counts a group note by note.
    void notesCountAGroupPerPosition()
    {
        NotesApp notes;
        formmelody *melody = notes.open();
        setTicked(melody, "autonewcheck", false);
        for (int p = 0; p < 12; ++p)
            setTicked(melody, QStringLiteral("Nota_%1").arg(p), p == 0 || p == 4 || p == 7);
        for (int k = 0; k < 10; ++k)
            setTicked(melody, QStringLiteral("octave_%1").arg(k), k == 4);
        controls::find<QComboBox>(melody, "nnotescombo")->setCurrentIndex(2);
        controls::find<QSlider>(melody, "slidermultinotes")->setValue(0);
        // Octave, then pitch class, for each note: C, E, G.
        notes.random.setScript({0.0, 0.0, 0.0, 0.5, 0.0, 0.9});
        click(melody, "New");
        QTRY_COMPARE(notes.notesSent().size(), std::size_t(3));
        for (int key : {0, 5, 7})
            click(melody, QStringLiteral("tasto_%1").arg(key));
        QCOMPARE(controls::text(melody, "anslabel"), QStringLiteral("1"));
        QTest::keyClick(melody, Qt::Key_T);
        QCOMPARE(rows(table(melody, "confusiontable")), (QStringList {"C|1|0|0|0", "E|0|0|1|0", "G|0|0|0|1"}));
        QCOMPARE(spokenName(table(melody, "confusiontable"), 1, 3), QStringLiteral("asked E, answered F: 1"));
    }

    // Every exercise window has the button, the key and the box, from the
    // frame they share.
    void everyWindowHasThem_data()
    {
        // clang-format off
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("title");
        QTest::newRow("notes") << 0 << "Statistics - Melody";
        QTest::newRow("intervals") << 1 << "Statistics - Intervals";
        QTest::newRow("chords") << 2 << "Statistics - Chords";
        QTest::newRow("scales") << 3 << "Statistics - Scale";
        QTest::newRow("harmony") << 4 << "Statistics - Armony";
        // clang-format on
    }
    void everyWindowHasThem()
    {
        QFETCH(int, exercise);
        QFETCH(QString, title);
        IntervalsApp program;
        ExerciseWindows windows(program.midi, &program.random);
        QWidget *opened = windows.open(exercise, program.host);
        QVERIFY(opened);
        QVERIFY(controls::find(opened, "favourmistakes"));
        QVERIFY(!controls::ticked(opened, "favourmistakes"));
        QVERIFY(controls::find(opened, "Statistics")->isEnabled());
        QVERIFY(!statisticsWindow(opened));
        QTest::keyClick(controls::find(opened, "New"), Qt::Key_T);
        QVERIFY(statisticsWindow(opened) && statisticsWindow(opened)->isVisible());
        QCOMPARE(statisticsWindow(opened)->windowTitle(), title);
        // A window of its own to a screen reader, named by its title.
        QCOMPARE(screenreader::role(statisticsWindow(opened)), QAccessible::Window);
        QCOMPARE(screenreader::name(statisticsWindow(opened)), title);
    }

private:
    // Each cell's text against what is drawn under it, and the hue of that
    // (-1: the table's base, no hue of its own), row by row.
    void checkCells(QTableView *view, const QList<QList<int>> &hues)
    {
        QVERIFY(view);
        const QAbstractItemModel *model = view->model();
        QCOMPARE(model->rowCount(), hues.size());
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                view->scrollTo(index);
                const QRect cell = view->visualRect(index).adjusted(1, 1, -1, -1);
                QVERIFY(view->viewport()->rect().contains(cell));
                const QVariant foreground = index.data(Qt::ForegroundRole);
                const QColor text
                    = foreground.isValid() ? foreground.value<QBrush>().color() : view->palette().color(QPalette::Text);
                const QColor behind = seen::background(view->viewport(), cell);
                const QString where = QStringLiteral("%1 %2, %3: %4 on %5")
                                          .arg(view->objectName())
                                          .arg(row)
                                          .arg(column)
                                          .arg(text.name(), behind.name());
                QVERIFY2(ReadableColours::contrast(text, behind) >= ReadableColours::minimumRatio, qPrintable(where));
                const int hue = hues.at(row).at(column);
                if (hue < 0)
                    QVERIFY2(behind == view->palette().color(QPalette::Base), qPrintable(where));
                else
                    QVERIFY2(behind.hslHue() == hue && behind.hslSaturation() > 128, qPrintable(where));
            }
    }

    // Asks the given interval (among the ticked ones) and answers it after
    // the given time.
    void ask(int interval, int answered, double seconds, const QList<int> &ticked = {fifthPerfect, sixthMajor})
    {
        const int position = static_cast<int>(ticked.indexOf(interval));
        app->random.setScript({(position + 0.5) / static_cast<double>(ticked.size())});
        click(window, "New");
        QCOMPARE(app->state.drawn, interval);
        app->clock.advance(seconds);
        click(window, answer(answered));
    }

    // The intervals New asks for these random values.
    QList<int> drawn(const std::vector<double> &script)
    {
        QList<int> questions;
        app->random.setScript(script);
        for (std::size_t i = 0; i < script.size(); ++i) {
            click(window, "New");
            questions << app->state.drawn;
        }
        return questions;
    }

    QTemporaryDir watched;
    std::unique_ptr<IntervalsApp> app;
    formintervalli *window = nullptr;
};

QTEST_MAIN(TestStatisticsWindow)
#include "test_statistics_window.moc"
