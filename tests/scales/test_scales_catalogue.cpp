/*
 * Checks the scale catalogue and the table filled from it against a written-out list of captions,
 * reveal names and notes. Each data row is followed from the catalogue through a filled table and
 * the note builder, then turned back into offsets from the root for comparison. Other tests look
 * at the table's unused space and at row numbers beyond either end. No table is shared, so the
 * tests can run in any order.
 */
#include "exercise/StepNotes.h"
#include "exercises/scales/ScaleCatalogue.h"
#include "exercises/scales/ScaleTable.h"

#include <QTest>

using IntList = QList<int>;

namespace {

// Taking the root away lets one expected list serve every root: 54, 56, 58 from root 54 becomes 0,
// 2, 4.
IntList aboveRoot(const std::vector<int> &notes, int root)
{
    IntList offsets;
    for (int note : notes)
        offsets << note - root;
    return offsets;
}

ScaleTable filledTable()
{
    ScaleTable table;
    table.FillScaleTable();
    return table;
}

} // namespace

class TestScalesCatalogue : public QObject {
    Q_OBJECT

private slots:
    void rowsPlayTheirNotes_data();
    void rowsPlayTheirNotes();
    void tableHoldsOnlyTheCatalogue();
    void rowsOutsideTheCatalogueAreRefused();
};

void TestScalesCatalogue::rowsPlayTheirNotes_data()
{
    // clang-format off
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("revealName");
    QTest::addColumn<IntList>("notesAboveRoot");

    const auto add = [](int row, const char *caption, const char *name, const IntList &notes) {
        QTest::newRow(caption) << row << QString::fromLatin1(caption) << QString::fromLatin1(name) << notes;
    };
    // Offsets count from the root, not from the note before: 0, 2, 4, 5 means rises of 2, 2 and 1.
    add(0, "Major", "major", {0, 2, 4, 5, 7, 9, 11, 12});
    add(1, "Minor", "minor", {0, 2, 3, 5, 7, 8, 10, 12});
    add(2, "Armonic Minor", "armonic minor", {0, 2, 3, 5, 7, 8, 11, 12});
    add(3, "Melodic Minor", "melodic minor", {0, 2, 3, 5, 7, 9, 11, 12});
    add(4, "Major Pentatonic", "major pentatonic", {0, 2, 4, 7, 9, 12});
    add(5, "Minor Pentatonic", "minor pentatonic", {0, 3, 5, 7, 10, 12});
    add(6, "Diminished", "diminished", {0, 2, 3, 5, 6, 8, 9, 11, 12});
    add(7, "Exatonal", "exatonal", {0, 2, 4, 6, 8, 10, 12});
    add(8, "Cromatic", "cromatic", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    add(9, "Major Neapolitan", "major neapolitan", {0, 1, 3, 5, 7, 9, 11, 12});
    add(10, "Minor Neapolitan", "minor neapolitan", {0, 1, 3, 5, 7, 8, 11, 12});
    add(11, "Enigmatic", "enigmatic", {0, 1, 4, 6, 8, 10, 11, 12});
    add(12, "Ungarian", "ungarian", {0, 2, 3, 6, 7, 8, 11, 12});
    add(13, "Doric", "doric", {0, 2, 3, 5, 7, 9, 10, 12});
    add(14, "Frigian", "frigian", {0, 1, 3, 5, 7, 8, 10, 12});
    add(15, "Lydian", "lydian", {0, 2, 4, 6, 7, 9, 11, 12});
    add(16, "Mixolydian", "mixolydian", {0, 2, 4, 5, 7, 9, 10, 12});
    add(17, "Locrian", "locrian", {0, 1, 3, 5, 6, 8, 10, 12});
    // clang-format on
}

void TestScalesCatalogue::rowsPlayTheirNotes()
{
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(QString, revealName);
    QFETCH(IntList, notesAboveRoot);

    const ScaleRow &scale = ScaleCatalogue::row(row);
    QCOMPARE(QString::fromLatin1(scale.caption), caption);
    QCOMPARE(QString::fromLatin1(scale.revealName), revealName);

    const ScaleTable table = filledTable();
    // The length counts steps, one fewer than the notes: 7 for Major's eight notes, 12 for
    // Cromatic's thirteen.
    QCOMPARE(table.scalelen[static_cast<std::size_t>(row)], notesAboveRoot.size() - 1);
    // 54 and 65 are the lowest and highest question roots the window tests expect after folding.
    for (int root : {54, 60, 65})
        QCOMPARE(aboveRoot(StepNotes::build(root, table.steps(row)), root), notesAboveRoot);
}

void TestScalesCatalogue::tableHoldsOnlyTheCatalogue()
{
    // Filling twice gives the same table: the window fills it on every opening.
    ScaleTable table = filledTable();
    table.FillScaleTable();
    for (int r = 0; r < ScaleTable::rowCapacity; ++r) {
        const auto row = static_cast<std::size_t>(r);
        // Rows past the catalogue must have length 0, so the loop below then checks their slots
        // from 1 on.
        const int length = r < ScaleCatalogue::rowCount ? static_cast<int>(ScaleCatalogue::row(r).steps.size()) : 0;
        QCOMPARE(table.scalelen[row], length);
        QCOMPARE(table.scalesteps[row][0], 0);
        // Slot 0 is no step, so the last slot is stepCapacity itself. For Major, slots 8 and up
        // must be zero.
        for (int j = length + 1; j <= ScaleTable::stepCapacity; ++j)
            QCOMPARE(table.scalesteps[row][static_cast<std::size_t>(j)], 0);
    }
}

void TestScalesCatalogue::rowsOutsideTheCatalogueAreRefused()
{
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ScaleCatalogue::row(-1));
    // Valid rows end at rowCount - 1, so rowCount is the first one refused.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ScaleCatalogue::row(ScaleCatalogue::rowCount));
}

QTEST_APPLESS_MAIN(TestScalesCatalogue)
#include "test_scales_catalogue.moc"
