/*
 * Checks the harmony calculations without opening a window: tonics, keynotes, triads with their
 * inversions, chord qualities and the texts that name them. The path is the same almost
 * throughout: a tonic entry and a mode give a HarmonyKey, which reads its notes from a KeySteps
 * table that has to be filled first. Expected notes are written as semitones above the tonic, so
 * that one list serves twelve keys, or spelled out as note numbers for a few named keys. The tests
 * share no state; each builds the keys and tables it needs.
 */
#include "Lists.h"
#include "exercise/PitchClassSet.h"
#include "exercises/harmony/DegreeRecogniser.h"
#include "exercises/harmony/HarmonyKey.h"
#include "exercises/harmony/HarmonyNames.h"
#include "exercises/harmony/KeySteps.h"

#include <QTest>

#include <algorithm>

// Test data columns store their values through Qt's meta-type system, so KeyMode is declared to it
// here, outside any namespace as the macro requires.
Q_DECLARE_METATYPE(KeyMode)

namespace {

// Returned by value, so a test can keep one table for its loops or use a temporary within a single
// expression.
KeySteps filledSteps()
{
    KeySteps steps;
    steps.FillKeySteps();
    return steps;
}

} // namespace

// Qt Test pairs the slots by name: a slot with a _data partner runs once for each row that partner
// adds, the others run once.
class TestHarmonyLogic : public QObject {
    Q_OBJECT

private slots:
    void tonicFollowsTheOctaveRule_data();
    void tonicFollowsTheOctaveRule();
    void keynotesSpanOneAndAHalfOctaves_data();
    void keynotesSpanOneAndAHalfOctaves();
    void stepsAreZeroUntilFilled();
    void degreeChordsInEveryKey_data();
    void degreeChordsInEveryKey();
    void chordsOfNamedKeys_data();
    void chordsOfNamedKeys();
    void questionsStayWithinTheirRange();
    void qualityByDistanceFromTheTonic_data();
    void qualityByDistanceFromTheTonic();
    void revealTexts_data();
    void revealTexts();
    void captions();
};

// Entries up to 5 count up from 60, those from 6 on from 48: F is 60 + 5 = 65, but F# is 48 + 6 =
// 54. The rows stand at both ends of the list and on either side of that break.
void TestHarmonyLogic::tonicFollowsTheOctaveRule_data()
{
    // clang-format off
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("tonic");
    QTest::newRow("Fixed C") << 0 << 60;
    QTest::newRow("Fixed F") << 5 << 65;
    QTest::newRow("Fixed F# lowered") << 6 << 54;
    QTest::newRow("Fixed G lowered") << 7 << 55;
    QTest::newRow("Fixed B lowered") << 11 << 59;
    // clang-format on
}

void TestHarmonyLogic::tonicFollowsTheOctaveRule()
{
    QFETCH(int, entry);
    QFETCH(int, tonic);
    QCOMPARE(HarmonyKey::chosen(entry, KeyMode::Major).tonic, tonic);
    // Compares the whole key, so the mode must be kept too, and minor must follow the same octave
    // rule as major.
    QCOMPARE(HarmonyKey::chosen(entry, KeyMode::Minor), (HarmonyKey {tonic, KeyMode::Minor}));
}

// Eleven notes are just enough for a triad on VII, which takes the 7th, 9th and 11th of them: 11,
// 14 and 17 semitones above the tonic in major.
void TestHarmonyLogic::keynotesSpanOneAndAHalfOctaves_data()
{
    // clang-format off
    QTest::addColumn<KeyMode>("mode");
    QTest::addColumn<IntList>("aboveTonic");
    QTest::newRow("major") << KeyMode::Major << IntList {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17};
    QTest::newRow("natural minor") << KeyMode::Minor << IntList {0, 2, 3, 5, 7, 8, 10, 12, 14, 15, 17};
    // clang-format on
}

void TestHarmonyLogic::keynotesSpanOneAndAHalfOctaves()
{
    QFETCH(KeyMode, mode);
    QFETCH(IntList, aboveTonic);
    const KeySteps steps = filledSteps();
    for (int entry = 0; entry < HarmonyKey::tonicCount; ++entry) {
        const HarmonyKey key = HarmonyKey::chosen(entry, mode);
        IntList expected;
        for (int offset : aboveTonic)
            expected << key.tonic + offset;
        QCOMPARE(toList(key.keynotes(steps)), expected);
    }
}

void TestHarmonyLogic::stepsAreZeroUntilFilled()
{
    const KeySteps steps;
    // Steps are numbered from 1. An unfilled table answers 0 instead of throwing, so a forgotten
    // FillKeySteps() shows only as wrong notes.
    for (int j = 1; j <= KeySteps::stepCount; ++j) {
        QCOMPARE(steps.step(KeyMode::Major, j), 0);
        QCOMPARE(steps.step(KeyMode::Minor, j), 0);
    }
    // Step 12 lies past the table even when it is filled, and must throw rather than return a
    // number.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, filledSteps().step(KeyMode::Major, 12));
}

void TestHarmonyLogic::degreeChordsInEveryKey_data()
{
    // clang-format off
    QTest::addColumn<KeyMode>("mode");
    QTest::addColumn<int>("degree");
    QTest::addColumn<IntList>("aboveTonic");
    // Each triad takes every other note of the scale, starting on its degree: V in major is 7, 11,
    // 14. Minor is the natural one without a raised seventh, so its V is the minor triad 7, 10,
    // 14.
    const IntList major[] = {{0, 4, 7}, {2, 5, 9}, {4, 7, 11}, {5, 9, 12}, {7, 11, 14}, {9, 12, 16}, {11, 14, 17}};
    const IntList minor[] = {{0, 3, 7}, {2, 5, 8}, {3, 7, 10}, {5, 8, 12}, {7, 10, 14}, {8, 12, 15}, {10, 14, 17}};
    for (int d = 0; d < HarmonyKey::degreeCount; ++d) {
        const QByteArray degree = HarmonyNames::degreeCaption(d).toLatin1();
        QTest::addRow("Major %s", degree.constData()) << KeyMode::Major << d << major[d];
        QTest::addRow("Minor %s", degree.constData()) << KeyMode::Minor << d << minor[d];
    }
    // clang-format on
}

// Every degree of every key, in close position upward from its root, with
// and without the lower root; and in root position and both inversions: the
// bass (doubled an octave below with "2 roots") is the chord's root, third
// or fifth at its own pitch, the pitch classes stay the triad's within an
// octave above the bass, and played on a keyboard it answers its degree.
void TestHarmonyLogic::degreeChordsInEveryKey()
{
    QFETCH(KeyMode, mode);
    QFETCH(int, degree);
    QFETCH(IntList, aboveTonic);
    const KeySteps steps = filledSteps();
    for (int entry = 0; entry < HarmonyKey::tonicCount; ++entry) {
        const HarmonyKey key = HarmonyKey::chosen(entry, mode);
        IntList expected;
        for (int offset : aboveTonic)
            expected << key.tonic + offset;
        QCOMPARE(toList(key.degreeChord(steps, degree, false)), expected);
        // The lower root is appended last, not sorted in: V of C major is 67, 71, 74, then 55.
        // Playback follows this order.
        expected << expected.front() - 12;
        QCOMPARE(toList(key.degreeChord(steps, degree, true)), expected);

        QCOMPARE(toList(key.inversions(steps, degree)), (IntList {0, 1, 2}));
        const std::vector<int> triad = key.degreeChord(steps, degree, false);
        for (int inversion = 0; inversion < 3; ++inversion) {
            // Inverting lifts the lowest notes by an octave. For V of C major, 67, 71, 74 becomes
            // 71, 74, 79 in the first inversion and 74, 79, 83 in the second.
            const std::vector<int> notes = HarmonyKey::voiced(triad, inversion);
            const int bass = key.tonic + aboveTonic[inversion];
            QCOMPARE(notes.front(), bass);
            QCOMPARE(notes.size(), std::size_t(3));
            QVERIFY(std::is_sorted(notes.begin(), notes.end()));
            QVERIFY(notes.back() - bass < 12);
            QVERIFY(PitchClassSet::of(notes, 0) == PitchClassSet::of(triad, 0));
            // Comparing with an optional makes "no degree recognised" a failure as well as a wrong
            // degree.
            QCOMPARE(DegreeRecogniser::recognise(notes, key, steps), std::optional<int>(degree));
            // With four notes the doubled one must follow the new bass: 67, 71, 74, 55 in the
            // first inversion becomes 71, 74, 79, 59, not a chord still resting on the old root.
            IntList doubled = toList(notes);
            doubled << bass - 12;
            QCOMPARE(toList(HarmonyKey::voiced(key.degreeChord(steps, degree, true), inversion)), doubled);
        }
    }
}

// Literal notes guard against a mistake shared by the key and the offsets above. V of C major (60
// + 7) and IV of D major (62 + 5) both start on 67 and must give the same chord.
void TestHarmonyLogic::chordsOfNamedKeys_data()
{
    // clang-format off
    QTest::addColumn<int>("entry");
    QTest::addColumn<KeyMode>("mode");
    QTest::addColumn<int>("degree");
    QTest::addColumn<bool>("twoRoots");
    QTest::addColumn<IntList>("notes");
    QTest::newRow("Fixed C Major V, 2 roots") << 0 << KeyMode::Major << 4 << true << IntList {67, 71, 74, 55};
    QTest::newRow("Fixed A Minor I") << 9 << KeyMode::Minor << 0 << false << IntList {57, 60, 64};
    QTest::newRow("Fixed A Minor VII") << 9 << KeyMode::Minor << 6 << false << IntList {67, 71, 74};
    QTest::newRow("Fixed B Major VII") << 11 << KeyMode::Major << 6 << false << IntList {70, 73, 76};
    QTest::newRow("Fixed F# Minor II") << 6 << KeyMode::Minor << 1 << false << IntList {56, 59, 62};
    QTest::newRow("Fixed D Major IV, 2 roots") << 2 << KeyMode::Major << 3 << true << IntList {67, 71, 74, 55};
    QTest::newRow("lowest: Fixed F# I, 2 roots") << 6 << KeyMode::Major << 0 << true << IntList {54, 58, 61, 42};
    QTest::newRow("highest: Fixed F VII") << 5 << KeyMode::Minor << 6 << false << IntList {75, 79, 82};
    // clang-format on
}

void TestHarmonyLogic::chordsOfNamedKeys()
{
    QFETCH(int, entry);
    QFETCH(KeyMode, mode);
    QFETCH(int, degree);
    QFETCH(bool, twoRoots);
    QFETCH(IntList, notes);
    QCOMPARE(toList(HarmonyKey::chosen(entry, mode).degreeChord(filledSteps(), degree, twoRoots)), notes);
}

// Whatever the key, degree and "2 roots", a question lies within 42..82 and
// both ends are reached.
void TestHarmonyLogic::questionsStayWithinTheirRange()
{
    const KeySteps steps = filledSteps();
    int lowest = 127;
    int highest = 0;
    for (KeyMode mode : {KeyMode::Major, KeyMode::Minor})
        for (int entry = 0; entry < HarmonyKey::tonicCount; ++entry)
            for (int degree = 0; degree < HarmonyKey::degreeCount; ++degree)
                for (bool twoRoots : {false, true}) {
                    const std::vector<int> chord = HarmonyKey::chosen(entry, mode).degreeChord(steps, degree, twoRoots);
                    // The lower root stands at the end of the chord, so the first element is not
                    // always the lowest; both ends have to be searched for.
                    const auto [low, high] = std::minmax_element(chord.begin(), chord.end());
                    lowest = std::min(lowest, *low);
                    highest = std::max(highest, *high);
                }
    // The lowest tonic, F# at 54, doubled an octave below: 54 - 12 = 42.
    QCOMPARE(lowest, 42);
    // The highest tonic, F at 65, with the top note of VII, 17 semitones above it in both modes:
    // 65 + 17 = 82.
    QCOMPARE(highest, 82);
}

// The index in each list is the distance in semitones from the tonic; an empty text marks a note
// that is no degree of the key. The leading space belongs to the text, as it is joined straight
// onto the note name.
void TestHarmonyLogic::qualityByDistanceFromTheTonic_data()
{
    // clang-format off
    QTest::addColumn<KeyMode>("mode");
    QTest::addColumn<QStringList>("qualities");
    QTest::newRow("major") << KeyMode::Major
                           << QStringList {" maj", "", " min", "", " min", " maj", "", " maj", "", " min", "", " dim"};
    QTest::newRow("minor") << KeyMode::Minor
                           << QStringList {" min", "", " dim", " maj", "", " min", "", " min", " mag", "", " mag", ""};
    // clang-format on
}

// Distances 0..11, from tonics in both octaves of the rule, and from roots
// an octave above or below the tonic.
void TestHarmonyLogic::qualityByDistanceFromTheTonic()
{
    QFETCH(KeyMode, mode);
    QFETCH(QStringList, qualities);
    for (int entry : {0, 4, 7, 11}) {
        const HarmonyKey key = HarmonyKey::chosen(entry, mode);
        // Roots below the tonic give negative distances, which must wrap upward: in C major the
        // root 50 is -10 from 60 and has to read as distance 2, " min".
        for (int distance = 0; distance < 12; ++distance)
            for (int octave : {-12, 0, 12})
                QCOMPARE(QString::fromLatin1(key.quality(key.tonic + distance + octave)), qualities[distance]);
    }
}

// A text is made of the root's name without its octave, the quality and the degree. For VI of A
// minor the root is 57 + 8 = 65, hence F. Black keys are named as sharps: VII of B major is 59 +
// 11 = 70, A#.
void TestHarmonyLogic::revealTexts_data()
{
    // clang-format off
    QTest::addColumn<int>("entry");
    QTest::addColumn<KeyMode>("mode");
    QTest::addColumn<int>("degree");
    QTest::addColumn<QString>("text");
    QTest::newRow("Fixed C Major II") << 0 << KeyMode::Major << 1 << "D min (II)";
    QTest::newRow("Fixed A Minor VI") << 9 << KeyMode::Minor << 5 << "F mag (VI)";
    QTest::newRow("Fixed A Minor VII") << 9 << KeyMode::Minor << 6 << "G mag (VII)";
    QTest::newRow("Fixed A Minor II") << 9 << KeyMode::Minor << 1 << "B dim (II)";
    QTest::newRow("Fixed G Major I, lowered tonic") << 7 << KeyMode::Major << 0 << "G maj (I)";
    QTest::newRow("Fixed C# Minor III") << 1 << KeyMode::Minor << 2 << "E maj (III)";
    QTest::newRow("Fixed B Major VII") << 11 << KeyMode::Major << 6 << "A# dim (VII)";
    // clang-format on
}

void TestHarmonyLogic::revealTexts()
{
    QFETCH(int, entry);
    QFETCH(KeyMode, mode);
    QFETCH(int, degree);
    QFETCH(QString, text);
    const HarmonyKey key = HarmonyKey::chosen(entry, mode);
    // In root position the first note is the root; an inverted chord would put its third or fifth
    // here and name the wrong chord.
    const int root = key.degreeChord(filledSteps(), degree, false).front();
    QCOMPARE(HarmonyNames::revealText(root, key, degree), text);
}

void TestHarmonyLogic::captions()
{
    QCOMPARE(HarmonyNames::degreeCaption(0), QStringLiteral("I"));
    QCOMPARE(HarmonyNames::degreeCaption(6), QStringLiteral("VII"));
    QCOMPARE(HarmonyNames::tonicEntry(0), QStringLiteral("Fixed C"));
    QCOMPARE(HarmonyNames::tonicEntry(6), QStringLiteral("Fixed F#"));
    QCOMPARE(HarmonyNames::tonicEntry(11), QStringLiteral("Fixed B"));
    // A root on no degree of the key has no quality.
    QCOMPARE(HarmonyNames::revealText(61, HarmonyKey {60, KeyMode::Major}, 0), QStringLiteral("C# (I)"));
}

// Needs no display: only a QCoreApplication is created, so nothing tested here may use widgets.
QTEST_GUILESS_MAIN(TestHarmonyLogic)
#include "test_harmony_logic.moc"
