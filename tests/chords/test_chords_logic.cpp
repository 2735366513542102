#include "Lists.h"
#include "exercise/ChordInversion.h"
#include "exercise/PitchClassSet.h"
#include "exercises/chords/ChordCatalogue.h"
#include "exercises/chords/ChordRecogniser.h"
#include "exercises/chords/ChordTables.h"

#include <QTest>

#include <algorithm>

class TestChordsLogic : public QObject {
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void tablesBeyondTheCatalogue();
    void chordOnRoot_data();
    void chordOnRoot();
    void inversionsOfEveryType_data();
    void inversionsOfEveryType();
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
    // A row's position is the type number handed to the catalogue and the tables, so a row must
    // stand here where its type stands there: {0, 4, 7, 10} at index 2 is type 2.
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
    // A type added to the catalogue without a row here stops the test before any row is made.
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
    // The stored length leaves the root out: "7" has four notes and so the length 3.
    QCOMPARE(int(tables.chordlen[static_cast<std::size_t>(type)]), aboveRoot.size() - 1);
    // On root 0 the notes are the steps themselves.
    QCOMPARE(toList(tables.notes(type, 0)), aboveRoot);
}

// The tables have room for more types and steps than the catalogue fills;
// the rest must stay 0, so no step of a longer row leaks into a shorter one.
void TestChordsLogic::tablesBeyondTheCatalogue()
{
    const ChordTables tables = ChordTables::filled();
    for (int type = 0; type < ChordTables::typeRoom; ++type) {
        const auto t = static_cast<std::size_t>(type);
        // A type past the catalogue counts as length 0, so its whole row is checked; for "7" the
        // check starts at index 3.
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
    // The root is used as given, already lowered: 59 + 4 = 63 and 59 + 7 = 66.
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

// Each type's inversions, by the note in the bass (semitones above the
// root), and each inversion voiced on every root a question can have: the
// bass keeps its pitch, the pitch classes stay the chord's, the notes stay
// within an octave and a half above the bass, and played on a keyboard the
// inversion answers its own type.
void TestChordsLogic::inversionsOfEveryType_data()
{
    // clang-format off
    QTest::addColumn<int>("type");
    QTest::addColumn<IntList>("basses");
    const QList<std::pair<const char *, IntList>> rows {
        {"maj", {0, 4, 7}},
        {"min", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"min7", {0, 7, 10}}, // over its third it is the 6 chord
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"6", {0, 4, 7}},
        {"min6", {0, 3, 7}},
        {"9", {0, 4, 7, 10}},
        {"min9", {0, 3, 7, 10}},
        {"dim", {0, 3, 6}},
        {"aug", {0}}, // every inversion is another augmented triad
        {"maj9", {0, 4, 7, 11}},
        {"7-5", {0, 4, 10}}, // over its fifth it is the 7-5 a tritone away
        {"7+5", {0, 4, 8, 10}},
        {"7+9", {0, 4, 7, 10}},
        {"7-9", {0, 4, 7, 10}},
        {"11", {0, 4, 7, 10}},
        {"13", {0, 4, 7, 10}},
    };
    QCOMPARE(rows.size(), ChordCatalogue::count);
    for (int type = 0; type < rows.size(); ++type) {
        QCOMPARE(QByteArray(ChordCatalogue::of(type).name), QByteArray(rows[type].first));
        QTest::addRow("%d %s", type, rows[type].first) << type << rows[type].second;
    }
    // clang-format on
}

void TestChordsLogic::inversionsOfEveryType()
{
    QFETCH(int, type);
    QFETCH(IntList, basses);
    const std::vector<int> &inversions = ChordCatalogue::inversions(type);
    QCOMPARE(inversions.size(), std::size_t(basses.size()));
    QCOMPARE(inversions.front(), 0);
    const ChordTables tables = ChordTables::filled();
    for (int root = 54; root <= 65; ++root) {
        const std::vector<int> chord = tables.notes(type, root);
        for (std::size_t k = 0; k < inversions.size(); ++k) {
            const std::vector<int> notes = ChordInversion::voiced(chord, inversions[k]);
            const QByteArray where = QByteArray::number(root) + " inversion " + QByteArray::number(inversions[k]);
            QVERIFY2(notes.front() == root + basses[int(k)], where);
            QVERIFY2(std::is_sorted(notes.begin(), notes.end()), where);
            QVERIFY2(std::adjacent_find(notes.begin(), notes.end()) == notes.end(), where);
            QVERIFY2(notes.size() == chord.size(), where);
            QVERIFY2(PitchClassSet::of(notes, root) == PitchClassSet::of(chord, root), where);
            QVERIFY2(k == 0 || notes.back() - notes.front() <= 18, where);
            QVERIFY2(pickPlayedRow(ChordRecogniser::recognise(notes), type) == type, where);
        }
    }
}

QTEST_GUILESS_MAIN(TestChordsLogic)
#include "test_chords_logic.moc"
