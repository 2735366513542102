/*
 * Drives one shortcut test from table to verdict. A test's data function calls addColumns() and
 * then adds rows, and its test function calls check(), which fetches the current row, brings the
 * window into the row's state by clicking, presses the key and compares what is visible and
 * audible. Column names and types in addColumns() must agree with the fetches in check(), and the
 * order of columns with the values streamed by addRow().
 */
#include "ShortcutTable.h"

#include "Controls.h"
#include "ExerciseApp.h"

#include <QTest>

// Registers the enum with Qt's meta-type system, so that it can be a column of a test table.
Q_DECLARE_METATYPE(shortcuts::State)

namespace shortcuts {

void addColumns()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("played");
    QTest::addColumn<QString>("shown");
}

void addRow(const char *name, Qt::Key key, State state, const QString &score, bool played, const QString &shown)
{
    // The key is stored as an int to match its column; check() casts it back.
    QTest::newRow(name) << int(key) << state << score << played << shown;
}

void addCatalogueRows(const QString &revealed, const QString &prefix)
{
    using enum State;
    // This lambda hides the namespace's addRow() to put the prefix before each name, so the call
    // inside has to be qualified. The text from qPrintable() lives just until that call ends.
    const auto addRow
        = [&](const char *name, Qt::Key key, State state, const QString &score, bool played, const QString &shown) {
              shortcuts::addRow(qPrintable(prefix + QLatin1String(name)), key, state, score, played, shown);
          };
    addRow("N before any question asks", Qt::Key_N, BeforeQuestion, "1/0/0/0", true, "");
    addRow("R before any question does nothing", Qt::Key_R, BeforeQuestion, "0/0/0/0", false, "");
    addRow("V before any question does nothing", Qt::Key_V, BeforeQuestion, "0/0/0/0", false, "");
    addRow("S before any question resets", Qt::Key_S, BeforeQuestion, "0/0/0/0", false, "");
    // The state's own New click already counted one question, so the key brings the first number
    // to 2.
    addRow("N during an open question asks again", Qt::Key_N, OpenQuestion, "2/0/0/0", true, "");
    addRow("R during an open question repeats", Qt::Key_R, OpenQuestion, "1/0/0/0", true, "");
    addRow("V during an open question shows nothing", Qt::Key_V, OpenQuestion, "1/0/0/0", false, "");
    addRow("S during an open question resets", Qt::Key_S, OpenQuestion, "0/0/0/0", false, "");
    // New and the right answer give 1/1/1/100; the key then adds a question and leaves the other
    // three numbers as they were.
    addRow("N after the answer asks", Qt::Key_N, Answered, "2/1/1/100", true, "");
    addRow("R after the answer repeats", Qt::Key_R, Answered, "1/1/1/100", true, revealed);
    addRow("V after the answer does nothing", Qt::Key_V, Answered, "1/1/1/100", false, revealed);
    addRow("S after the answer resets", Qt::Key_S, Answered, "0/0/0/0", false, "");
    // The 1 comes from the question asked before practice began; the one this key asks does not
    // raise it.
    addRow("N in practice asks uncounted", Qt::Key_N, Practice, "1/0/0/0", true, "");
    addRow("R in practice repeats", Qt::Key_R, Practice, "1/0/0/0", true, "");
    addRow("V in practice reveals", Qt::Key_V, Practice, "1/0/0/0", false, revealed);
    addRow("S in practice keeps the score", Qt::Key_S, Practice, "1/0/0/0", false, "");
}

// Expects a freshly opened window with an untouched score. A failed comparison returns from this
// function only, so the calling test carries on after it.
void check(QWidget *window, ExerciseApp &app, const QString &rightAnswer)
{
    QFETCH(int, key);
    QFETCH(State, state);
    QFETCH(QString, score);
    QFETCH(bool, played);
    QFETCH(QString, shown);

    // Practice goes through New as well, so its rows start from a score of 1/0/0/0.
    if (state != State::BeforeQuestion)
        controls::click(window, "New");
    if (state == State::Answered)
        controls::click(window, rightAnswer);
    if (state == State::Practice)
        controls::click(window, "Notest");
    // Setting up the state may have sounded notes; clearing the log here makes the played column
    // speak for the key alone.
    app.service.clear();

    QTest::keyClick(window, static_cast<Qt::Key>(key));
    QCOMPARE(controls::score(window), score);
    QCOMPARE(!app.notesSent().empty(), played);
    QCOMPARE(controls::text(window, "showlabel"), shown);
}

} // namespace shortcuts
