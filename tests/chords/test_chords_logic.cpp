#include "Lists.h"
#include "exercises/chords/ChordCatalogue.h"
#include "exercises/chords/ChordTables.h"

#include <QTest>

class TestChordsLogic : public QObject {
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void tablesBeyondTheCatalogue();
    void chordOnRoot_data();
    void chordOnRoot();
};

// Every type as a musician would check it: its name, its notes above the
// root, and the presets it belongs to. A wrong step shows here as a wrong
// note.
void TestChordsLogic::catalogue_data()
{
    // clang-format off
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<IntList>("aboveRoot");
    QTest::addColumn<bool>("triad");
    QTest::addColumn<bool>("main");

    struct Row {
        const char *name;
        IntList aboveRoot;
        bool triad;
        bool main;
    };
    const QList<Row> rows {
        {"maj", {0, 4, 7}, true, true},
        {"min", {0, 3, 7}, true, true},
        {"7", {0, 4, 7, 10}, false, true},
        {"maj7", {0, 4, 7, 11}, false, true},
        {"min7", {0, 3, 7, 10}, false, true},
        {"sus4", {0, 5, 7}, false, true},
        {"7sus4", {0, 5, 7, 10}, false, true},
        {"6", {0, 4, 7, 9}, false, false},
        {"min6", {0, 3, 7, 9}, false, false},
        {"9", {0, 4, 7, 10, 14}, false, false},
        {"min9", {0, 3, 7, 10, 14}, false, false},
        {"dim", {0, 3, 6}, true, false},
        {"aug", {0, 4, 8}, true, false},
        {"maj9", {0, 4, 7, 11, 14}, false, false},
        {"7-5", {0, 4, 6, 10}, false, false},
        {"7+5", {0, 4, 8, 10}, false, false},
        {"7+9", {0, 4, 7, 10, 15}, false, false},
        {"7-9", {0, 4, 7, 10, 13}, false, false},
        {"11", {0, 4, 7, 10, 14, 17}, false, false},
        {"13", {0, 4, 7, 10, 14, 21}, false, false},
    };
    QCOMPARE(rows.size(), ChordCatalogue::count);
    for (int type = 0; type < rows.size(); ++type) {
        const Row &row = rows[type];
        QTest::addRow("%d %s", type, row.name)
            << type << QString::fromLatin1(row.name) << row.aboveRoot << row.triad << row.main;
    }
    // clang-format on
}

void TestChordsLogic::catalogue()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(IntList, aboveRoot);
    QFETCH(bool, triad);
    QFETCH(bool, main);

    const ChordType &chord = ChordCatalogue::of(type);
    QCOMPARE(QString::fromLatin1(chord.name), name);
    QCOMPARE(chord.triad, triad);
    QCOMPARE(chord.main, main);

    const ChordTables tables = ChordTables::filled();
    QCOMPARE(int(tables.chordlen[static_cast<std::size_t>(type)]), aboveRoot.size() - 1);
    QCOMPARE(toList(tables.notes(type, 0)), aboveRoot);
}

// The tables have room for more types and steps than the catalogue fills;
// the rest must stay 0, so no step of a longer row leaks into a shorter one.
void TestChordsLogic::tablesBeyondTheCatalogue()
{
    const ChordTables tables = ChordTables::filled();
    for (int type = 0; type < ChordTables::typeRoom; ++type) {
        const auto t = static_cast<std::size_t>(type);
        const int length = type < ChordCatalogue::count ? tables.chordlen[t] : 0;
        if (type >= ChordCatalogue::count)
            QCOMPARE(int(tables.chordlen[t]), 0);
        for (int k = length; k < ChordTables::stepRoom; ++k)
            QCOMPARE(int(tables.chordsteps[t][static_cast<std::size_t>(k)]), 0);
    }
}

void TestChordsLogic::chordOnRoot_data()
{
    // clang-format off
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("root");
    QTest::addColumn<IntList>("notes");

    QTest::newRow("maj on C") << 0 << 60 << IntList {60, 64, 67};
    QTest::newRow("maj on lowered B") << 0 << 59 << IntList {59, 63, 66};
    QTest::newRow("13 on F") << 19 << 65 << IntList {65, 69, 72, 75, 79, 86};
    QTest::newRow("11 on F") << 18 << 65 << IntList {65, 69, 72, 75, 79, 82};
    QTest::newRow("min7 on D") << 4 << 62 << IntList {62, 65, 69, 72};
    QTest::newRow("aug on D") << 12 << 62 << IntList {62, 66, 70};
    // clang-format on
}

void TestChordsLogic::chordOnRoot()
{
    QFETCH(int, type);
    QFETCH(int, root);
    QFETCH(IntList, notes);
    QCOMPARE(toList(ChordTables::filled().notes(type, root)), notes);
}

QTEST_GUILESS_MAIN(TestChordsLogic)
#include "test_chords_logic.moc"
