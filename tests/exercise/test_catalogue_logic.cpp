/*
 * Table-driven checks of the rules behind a question: which ticked box is drawn, which root it
 * sounds on, how steps become notes, what a preset does to the boxes, and how a chord is inverted,
 * voiced and named. Qt Test runs a function ending in _data first, then calls the function of the
 * same name once for each row, which fetches its columns by name. Chance is replaced by a scripted
 * number, so a row can sit exactly on a boundary and the number of draws can be counted. Chords
 * are written as semitones above the root and moved onto note 60 by the helpers. The note-naming
 * system is shared by the whole program, so the case that changes it has to put it back.
 */
#include "Lists.h"
#include "ScriptedRandom.h"
#include "exercise/BoxPreset.h"
#include "exercise/ChordInversion.h"
#include "exercise/PitchNames.h"
#include "exercise/RootList.h"
#include "exercise/Selection.h"
#include "exercise/StepNotes.h"

#include <QScopeGuard>
#include <QTest>

#include <stdexcept>

// Lets a BoxPreset be stored as a column of a test table; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(BoxPreset)

namespace {

// Turns offsets above a root into note numbers on 60, keeping their order: {0, 4, 7} gives {60,
// 64, 67}.
std::vector<int> onC(const IntList &aboveRoot)
{
    std::vector<int> notes;
    for (int offset : aboveRoot)
        notes.push_back(60 + offset);
    return notes;
}

PitchClassSet rootPosition(const IntList &aboveRoot) { return PitchClassSet::of(onC(aboveRoot), 60); }

// Builds the state of count boxes from the indices of the ticked ones. The indices are not
// range-checked, so each must lie from 0 to count - 1.
std::vector<bool> ticks(int count, const IntList &ticked)
{
    std::vector<bool> boxes(static_cast<std::size_t>(count), false);
    for (int i : ticked)
        boxes[static_cast<std::size_t>(i)] = true;
    return boxes;
}

} // namespace

// The pieces every catalogue window builds its questions from.
class TestCatalogueLogic : public QObject {
    Q_OBJECT

private slots:
    void selectionDrawsEveryTickedBoxEqually_data()
    {
        // clang-format off
        QTest::addColumn<IntList>("ticked");
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("drawn");
        QTest::newRow("one box") << IntList{12} << 0 << 0.999 << 12;
        QTest::newRow("first of three") << IntList{1, 5, 9} << 0 << 0.0 << 1;
        // The two rows around a third pin the boundary between boxes: 0.3333 * 3 is 0.9999, still
        // the first box, while 1.0 / 3 * 3 reaches 1, the second.
        QTest::newRow("just below a third") << IntList{1, 5, 9} << 0 << 0.3333 << 1;
        QTest::newRow("a third") << IntList{1, 5, 9} << 0 << 1.0 / 3 << 5;
        QTest::newRow("last of three") << IntList{1, 5, 9} << 0 << 0.9999 << 9;
        // The offset is added to the index of the drawn box: 0.5 falls on the second of two boxes,
        // 9, and 9 + 1 gives 10.
        QTest::newRow("offset") << IntList{0, 9} << 1 << 0.5 << 10;
        // clang-format on
    }
    void selectionDrawsEveryTickedBoxEqually()
    {
        QFETCH(IntList, ticked);
        QFETCH(int, offset);
        QFETCH(double, r);
        QFETCH(int, drawn);
        const Selection selection(ticks(20, ticked), offset);
        ScriptedRandom random({r});
        QCOMPARE(selection.draw(random), drawn);
        // One draw per question, even when a single box is ticked; scripts that feed several draws
        // in a row depend on that count.
        QCOMPARE(random.draws, 1);
        QVERIFY(Selection(ticks(20, {})).isEmpty());
    }

    void roots_data()
    {
        // clang-format off
        QTest::addColumn<int>("entry");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("root");
        QTest::addColumn<int>("lowered");
        QTest::addColumn<int>("draws");
        // Entry n from 1 to 12 is the fixed root 59 + n and takes no random number. If the 0.9
        // were used, it would give 60 + 10 = 70, which none of the fixed rows expects.
        QTest::newRow("Fixed C") << 1 << 0.9 << 60 << 60 << 0;
        QTest::newRow("Fixed F") << 6 << 0.9 << 65 << 65 << 0;
        QTest::newRow("Fixed F#") << 7 << 0.9 << 66 << 54 << 0;
        QTest::newRow("Fixed A") << 10 << 0.9 << 69 << 57 << 0;
        QTest::newRow("Fixed B") << 12 << 0.9 << 71 << 59 << 0;
        QTest::newRow("Random, lowest") << 0 << 0.0 << 60 << 60 << 1;
        // The random root is one of twelve from 60 to 71: 0.4999 * 12 is 5.9988, so 65, and 0.5 *
        // 12 is 6, so 66. The same pair shows where lowering begins: 65 stays, 66 drops an octave
        // to 54.
        QTest::newRow("Random, just below F#") << 0 << 0.4999 << 65 << 65 << 1;
        QTest::newRow("Random, F#") << 0 << 0.5 << 66 << 54 << 1;
        QTest::newRow("Random, highest") << 0 << 0.99999 << 71 << 59 << 1;
        // clang-format on
    }
    void roots()
    {
        QFETCH(int, entry);
        QFETCH(double, r);
        QFETCH(int, root);
        QFETCH(int, lowered);
        QFETCH(int, draws);
        ScriptedRandom random({r});
        QCOMPARE(RootList::root(entry, random), root);
        // Lowering gets the expected root from the table, not the one just drawn, so the two
        // functions are checked independently.
        QCOMPARE(RootList::lowered(root), lowered);
        QCOMPARE(random.draws, draws);
    }

    // These captions hold only under the letter names, the system that the case changing it sets
    // again when it ends.
    void rootListCaptions()
    {
        QCOMPARE(RootList::caption(0), "Random");
        QCOMPARE(RootList::caption(1), "Fixed C");
        QCOMPARE(RootList::caption(2), "Fixed C#");
        QCOMPARE(RootList::caption(12), "Fixed B");
        QCOMPARE(PitchNames::name(54), QStringLiteral("F#"));
        QCOMPARE(PitchNames::name(59), QStringLiteral("B"));
        QCOMPARE(PitchNames::name(65), QStringLiteral("F"));
        QCOMPARE(PitchNames::name(70), QStringLiteral("A#"));
    }

    // The fixed roots name their notes in the system the program names
    // notes in; "Random" names none.
    void rootListFollowsTheNoteNames_data()
    {
        QTest::addColumn<NoteNaming::System>("system");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("Do Re Mi: C")   << NoteNaming::System::FixedDo << 1  << "Fixed Do";
        QTest::newRow("Do Re Mi: F#")  << NoteNaming::System::FixedDo << 7  << "Fixed Fa#";
        QTest::newRow("Do Re Mi: B")   << NoteNaming::System::FixedDo << 12 << "Fixed Si";
        QTest::newRow("German: C#")    << NoteNaming::System::German  << 2  << "Fixed Cis";
        QTest::newRow("German: B")     << NoteNaming::System::German  << 12 << "Fixed H";
        QTest::newRow("German random") << NoteNaming::System::German  << 0  << "Random";
        // clang-format on
    }
    void rootListFollowsTheNoteNames()
    {
        QFETCH(NoteNaming::System, system);
        QFETCH(int, entry);
        QFETCH(QString, caption);
        NoteNaming::program().setSystem(system);
        // A failing QCOMPARE returns from the function at once, so a plain reset after it would be
        // skipped and later cases would run with the wrong names. The guard runs on every return,
        // and sets the letter names rather than whatever was set before.
        const auto restore = qScopeGuard([] { NoteNaming::program().setSystem(NoteNaming::System::Letters); });
        QCOMPARE(RootList::caption(entry), caption);
    }

    void notesFromSteps_data()
    {
        // clang-format off
        QTest::addColumn<int>("root");
        QTest::addColumn<IntList>("steps");
        QTest::addColumn<IntList>("notes");
        QTest::newRow("no steps") << 60 << IntList{} << IntList{60};
        QTest::newRow("major triad") << 60 << IntList{4, 3} << IntList{60, 64, 67};
        QTest::newRow("unison step") << 59 << IntList{0} << IntList{59, 59};
        // Each step counts from the note before it, not from the root: 65 + 4 = 69, then 72, 75,
        // 79 and 79 + 7 = 86. So n steps give n + 1 notes, and a step of 0 repeats a note.
        QTest::newRow("wide last step") << 65 << IntList{4, 3, 3, 4, 7} << IntList{65, 69, 72, 75, 79, 86};
        // clang-format on
    }
    void notesFromSteps()
    {
        QFETCH(int, root);
        QFETCH(IntList, steps);
        QFETCH(IntList, notes);
        QCOMPARE(toList(StepNotes::build(root, std::vector<int>(steps.begin(), steps.end()))), notes);
    }

    void presetsLeaveOtherBoxesAlone_data()
    {
        // clang-format off
        QTest::addColumn<BoxPreset>("preset");
        QTest::addColumn<IntList>("before");
        QTest::addColumn<IntList>("after");
        // The range includes both ends, so boxes 0 to 4 get ticked, and this preset has no say
        // over the others.
        const BoxPreset scales{"Allscales", "All  Scales", BoxPreset::range(0, 4), 0};
        const BoxPreset triads = BoxPreset::exactly("Triads", "Triads", BoxPreset::of({0, 1, 11, 12}), 20);
        QTest::newRow("ticks its set, keeps the rest") << scales << IntList{7, 9} << IntList{0, 1, 2, 3, 4, 7, 9};
        QTest::newRow("exactly: unticks the rest") << triads << IntList{2, 3, 19} << IntList{0, 1, 11, 12};
        // An empty set that governs all 20 boxes clears them; 0 and 19 check both ends of that
        // span.
        QTest::newRow("exactly nothing") << BoxPreset::exactly("None", "None", 0, 20) << IntList{0, 19}
                                         << IntList{};
        // clang-format on
    }
    void presetsLeaveOtherBoxesAlone()
    {
        QFETCH(BoxPreset, preset);
        QFETCH(IntList, before);
        QFETCH(IntList, after);
        IntList result;
        // A preset is asked box by box, given the present state and returning the new one. Boxes
        // are visited in rising order, so the expected lists must be sorted.
        for (int box = 0; box < 20; ++box)
            if (preset.apply(box, before.contains(box)))
                result << box;
        QCOMPARE(result, after);
    }

    // Which notes may be the bass, and which inversions sound as another
    // row in root position, on small catalogues made for the case.
    void inversionsOfAChord_data()
    {
        // clang-format off
        QTest::addColumn<IntList>("aboveRoot");
        QTest::addColumn<QList<IntList>>("catalogue"); // the rows beside it
        QTest::addColumn<IntList>("inversions");
        QTest::newRow("triad") << IntList {0, 4, 7} << QList<IntList> {} << IntList {0, 1, 2};
        QTest::newRow("suspended fourth") << IntList {0, 5, 7} << QList<IntList> {} << IntList {0, 1, 2};
        QTest::newRow("minor seventh") << IntList {0, 3, 7, 10} << QList<IntList> {} << IntList {0, 1, 2, 3};
        QTest::newRow("major seventh") << IntList {0, 4, 7, 11} << QList<IntList> {} << IntList {0, 1, 2, 3};
        // A sixth, 9 above the root, may not be the bass, while a seventh of 10 or 11 may; the
        // ninth at 14 in the next row is left out too.
        QTest::newRow("added sixth stays above") << IntList {0, 4, 7, 9} << QList<IntList> {} << IntList {0, 1, 2};
        QTest::newRow("ninth stays above") << IntList {0, 4, 7, 10, 14} << QList<IntList> {} << IntList {0, 1, 2, 3};
        // With the third, 3, in the bass, the notes 0, 3, 7, 10 lie 9, 0, 4 and 7 above it. That
        // is the row {0, 4, 7, 9}, so inversion 1 is dropped.
        QTest::newRow("min7 beside 6: the 6 on its third")
            << IntList {0, 3, 7, 10} << QList<IntList> {{0, 4, 7, 9}} << IntList {0, 2, 3};
        // Taken from 4 or from 8, the chord is {0, 4, 8} again, so both inversions go. Root
        // position stays, although it matches the catalogue row as well.
        QTest::newRow("augmented: every inversion is itself")
            << IntList {0, 4, 8} << QList<IntList> {{0, 4, 8}} << IntList {0};
        QTest::newRow("diminished seventh: itself, and no seventh of 10 or 11")
            << IntList {0, 3, 6, 9} << QList<IntList> {{0, 3, 6, 9}} << IntList {0};
        // clang-format on
    }
    void inversionsOfAChord()
    {
        QFETCH(IntList, aboveRoot);
        QFETCH(QList<IntList>, catalogue);
        QFETCH(IntList, inversions);
        std::vector<PitchClassSet> rows;
        for (const IntList &row : catalogue)
            rows.push_back(rootPosition(row));
        // The rows are all built on 60 while an inversion has another bass, so a match has to be
        // judged by distances from the bass, not by the notes themselves.
        QCOMPARE(toList(ChordInversion::of(onC(aboveRoot), rows)), inversions);
    }

    void voicing_data()
    {
        // clang-format off
        QTest::addColumn<IntList>("aboveRoot");
        QTest::addColumn<int>("inversion");
        QTest::addColumn<IntList>("voiced"); // above C 60
        // Root position comes back untouched: the 21 stays, although it is more than an octave and
        // a half above the bass.
        QTest::newRow("root position as built") << IntList {0, 4, 7, 10, 14, 21} << 0 << IntList {0, 4, 7, 10, 14, 21};
        QTest::newRow("maj, 1st") << IntList {0, 4, 7} << 1 << IntList {4, 7, 12};
        QTest::newRow("maj, 2nd") << IntList {0, 4, 7} << 2 << IntList {7, 12, 16};
        QTest::newRow("7, 3rd") << IntList {0, 4, 7, 10} << 3 << IntList {10, 12, 16, 19};
        QTest::newRow("13, 1st: the thirteenth stays") << IntList {0, 4, 7, 10, 14, 21} << 1
                                                       << IntList {4, 7, 10, 12, 14, 21};
        // Notes below the new bass, 10, go up an octave: 0, 4 and 7 become 12, 16 and 19. The 14
        // and 21 are already above it and stay, and the result is sorted.
        QTest::newRow("13, 3rd") << IntList {0, 4, 7, 10, 14, 21} << 3 << IntList {10, 12, 14, 16, 19, 21};
        // Over the bass 4, the 23 is 19 semitones up, more than 18, and drops to 11. In the 1st
        // inversion of the 13 chord, 21 is only 17 above the bass and stays.
        QTest::newRow("a note past an octave and a half comes down")
            << IntList {0, 4, 7, 23} << 1 << IntList {4, 7, 11, 12};
        // clang-format on
    }
    void voicing()
    {
        QFETCH(IntList, aboveRoot);
        QFETCH(int, inversion);
        QFETCH(IntList, voiced);
        const std::vector<int> expected = onC(voiced);
        QCOMPARE(toList(ChordInversion::voiced(onC(aboveRoot), inversion)), toList(expected));
        // Inversions count from 0, so the number of notes is the first value too high; it and -1
        // must throw rather than be clamped.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ChordInversion::voiced(onC(aboveRoot), int(aboveRoot.size())));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ChordInversion::voiced(onC(aboveRoot), -1));
    }

    void inversionNames_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("inversion");
        QTest::addColumn<QString>("shown");
        QTest::newRow("root position") << "C maj" << 0 << "C maj";
        QTest::newRow("1st") << "C maj" << 1 << "C maj, 1st inversion";
        // The suffix follows the complete name, after any degree in brackets; inversion 0 adds
        // nothing.
        QTest::newRow("2nd") << "D min (II)" << 2 << "D min (II), 2nd inversion";
        QTest::newRow("3rd") << "F# 7" << 3 << "F# 7, 3rd inversion";
        // clang-format on
    }
    void inversionNames()
    {
        QFETCH(QString, name);
        QFETCH(int, inversion);
        QFETCH(QString, shown);
        QCOMPARE(ChordInversion::named(name, inversion), shown);
    }
};

// Runs without creating an application object, so cases added here cannot use widgets or rely on
// an event loop.
QTEST_APPLESS_MAIN(TestCatalogueLogic)
#include "test_catalogue_logic.moc"
