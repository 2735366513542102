/*
 * Qt Test checks, most of them table-driven, on note numbers where 60 is C4 and on tonics counted
 * 0 to 11 from C. Fixed rows pin exact voicings, while a sweep over all twelve tonics checks the
 * harmony by pitch class, so octave placement and doubling are judged separately from chord
 * content. Cadence and drone are tied together by a shared bass note. The timing rule is stateful,
 * so its events are replayed in order through one object.
 */
#include "Lists.h"
#include "exercise/KeyContext.h"

#include <QTest>

#include <algorithm>
#include <set>

using KeyContext::Key;
using KeyContext::When;

// Lets When travel through the QVariant-based test data columns; the macro has to stand at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(When)

namespace {

using ChordList = QList<IntList>;

// Gives the cadence the same list type as the data column, so one QCOMPARE covers chord order and
// every note.
ChordList toChords(const std::vector<KeyContext::Chord> &chords)
{
    ChordList out;
    for (const KeyContext::Chord &chord : chords)
        out << toList(chord);
    return out;
}

// Folds octaves and doublings together: 45, 57, 60, 64 become {0, 4, 9}. Notes must not be
// negative, since % would then give negative classes.
std::set<int> pitchClasses(const KeyContext::Chord &chord)
{
    std::set<int> classes;
    for (int note : chord)
        classes.insert(note % 12);
    return classes;
}

// Steps are semitones above the tonic and wrap at the octave: for tonic 9, {7, 11, 2, 5} gives {4,
// 8, 11, 2}.
std::set<int> shifted(std::initializer_list<int> steps, int tonic)
{
    std::set<int> classes;
    for (int step : steps)
        classes.insert((tonic + step) % 12);
    return classes;
}

} // namespace

// The cadence and the drone that set a question's key, and the rule of
// when they sound.
class TestKeyContext : public QObject {
    Q_OBJECT

private slots:
    // The bass is the tonic in the octave that leaves the whole cadence under lowest, if one does.
    // A minor on 45 peaks at 65, which fits under 69 but not under 60, so the second A minor row
    // drops to 33. The last row still peaks at 49, above its limit of 40.
    void cadenceNotes_data()
    {
        QTest::addColumn<int>("tonic");
        QTest::addColumn<bool>("minor");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<ChordList>("chords");
        // clang-format off
        QTest::newRow("C major under C4") << 0 << false << 60
            << ChordList{{36, 48, 52, 55}, {41, 48, 53, 57}, {43, 47, 50, 53}, {36, 48, 52, 55}};
        QTest::newRow("A minor under A4") << 9 << true << 69
            << ChordList{{45, 57, 60, 64}, {50, 57, 62, 65}, {52, 56, 59, 62}, {45, 57, 60, 64}};
        QTest::newRow("A minor under C4, an octave lower") << 9 << true << 60
            << ChordList{{33, 45, 48, 52}, {38, 45, 50, 53}, {40, 44, 47, 50}, {33, 45, 48, 52}};
        QTest::newRow("F# major under F#3") << 6 << false << 54
            << ChordList{{30, 42, 46, 49}, {35, 42, 47, 51}, {37, 41, 44, 47}, {30, 42, 46, 49}};
        QTest::newRow("E major too low to fit under") << 4 << false << 40
            << ChordList{{28, 40, 44, 47}, {33, 40, 45, 49}, {35, 39, 42, 45}, {28, 40, 44, 47}};
        // clang-format on
    }
    void cadenceNotes()
    {
        QFETCH(int, tonic);
        QFETCH(bool, minor);
        QFETCH(int, lowest);
        QFETCH(ChordList, chords);
        QCOMPARE(toChords(KeyContext::cadence(Key {tonic, minor}, lowest)), chords);
    }

    // Whatever the key and the question's register: I (i), IV (iv), V7, I
    // (i) of the key, each over its own root, the bass in range, and the
    // whole cadence below the question wherever the range allows.
    void cadenceInEveryKey_data()
    {
        QTest::addColumn<bool>("minor");
        QTest::addColumn<int>("lowest");
        // clang-format off
        for (bool minor : {false, true})
            for (int lowest : {42, 54, 60, 66, 71, 84})
                QTest::addRow("%s under %d", minor ? "minor" : "major", lowest) << minor << lowest;
        // clang-format on
    }
    void cadenceInEveryKey()
    {
        QFETCH(bool, minor);
        QFETCH(int, lowest);
        const int third = minor ? 3 : 4;
        // The third of IV lies 5 + 4 semitones above the tonic in major and 5 + 3 in minor. V7
        // keeps step 11 in both modes, so the minor key has a major dominant.
        const int fourthsThird = minor ? 8 : 9;
        for (int tonic = 0; tonic < 12; ++tonic) {
            const QByteArray where = QByteArray::number(tonic);
            const std::vector<KeyContext::Chord> chords = KeyContext::cadence(Key {tonic, minor}, lowest);
            // QCOMPARE leaves the test function on failure, so the indexing of expected and roots
            // below relies on this check.
            QCOMPARE(chords.size(), 4u);
            const int bass = chords.front().front();
            QVERIFY2(bass >= KeyContext::lowestBass && bass <= KeyContext::highestBass, where);
            QCOMPARE(bass % 12, tonic);
            const std::set<int> expected[] = {shifted({0, third, 7}, tonic), shifted({5, fourthsThird, 0}, tonic),
                shifted({7, 11, 2, 5}, tonic), shifted({0, third, 7}, tonic)};
            const int roots[] = {0, 5, 7, 0};
            int top = 0;
            for (std::size_t c = 0; c < chords.size(); ++c) {
                // A triad has only three pitch classes, so four notes mean one is doubled; the set
                // comparison alone would not notice a missing doubling.
                QCOMPARE(chords[c].size(), 4u);
                QVERIFY2(pitchClasses(chords[c]) == expected[c], where);
                QCOMPARE(chords[c].front(), bass + roots[c]);
                QCOMPARE(*std::min_element(chords[c].begin(), chords[c].end()), chords[c].front());
                top = std::max(top, *std::max_element(chords[c].begin(), chords[c].end()));
            }
            // Some octave of any tonic lies within 11 semitones above lowestBass. If even that
            // bass plus the span stays under lowest, a fit exists for every key and is demanded;
            // otherwise overlap is allowed.
            if (KeyContext::lowestBass + 11 + KeyContext::cadenceSpan < lowest)
                QVERIFY2(top < lowest, where);
        }
    }

    // Root and fifth, the same in both modes. The octave follows the cadence, not the drone's own
    // height: 48 and 55 would also fit under 60, yet 36 and 43 are expected.
    void droneNotes_data()
    {
        QTest::addColumn<int>("tonic");
        QTest::addColumn<bool>("minor");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<IntList>("notes");
        // clang-format off
        QTest::newRow("C under C4") << 0 << false << 60 << IntList{36, 43};
        QTest::newRow("C minor under C4") << 0 << true << 60 << IntList{36, 43};
        QTest::newRow("G under G4") << 7 << false << 67 << IntList{43, 50};
        QTest::newRow("B under B3") << 11 << false << 59 << IntList{35, 42};
        QTest::newRow("E under E2") << 4 << false << 40 << IntList{28, 35};
        // clang-format on
    }
    void droneNotes()
    {
        QFETCH(int, tonic);
        QFETCH(bool, minor);
        QFETCH(int, lowest);
        QFETCH(IntList, notes);
        QCOMPARE(toList(KeyContext::drone(Key {tonic, minor}, lowest)), notes);
        // The drone's tonic is the cadence's bass.
        QCOMPARE(notes.front(), KeyContext::cadence(Key {tonic, minor}, lowest).front().front());
    }

    // A sequence of events: "C" a New in C major, "c" in C minor, "R" a
    // Repeat; what sounds: 1 where the context does.
    void whenRule_data()
    {
        QTest::addColumn<When>("when");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("sounds");
        // clang-format off
        QTest::newRow("every question")            << When::EveryQuestion << "C C R G R c" << "1 1 1 1 1 1";
        // KeyChanges compares with the previous question's key, not with all keys heard so far, so
        // returning to C after G sounds again. The first question has no predecessor and sounds
        // too.
        QTest::newRow("key changes: first")        << When::KeyChanges    << "C"           << "1";
        QTest::newRow("key changes: same key")     << When::KeyChanges    << "C C C R"     << "1 0 0 0";
        QTest::newRow("key changes: new tonic")    << When::KeyChanges    << "C G G C"     << "1 1 0 1";
        QTest::newRow("key changes: mode counts")  << When::KeyChanges    << "C c c C R"   << "1 1 0 1 0";
        QTest::newRow("repeat only")               << When::RepeatOnly    << "C R R G G R" << "0 1 1 0 0 1";
        QTest::newRow("repeat only: key ignored")  << When::RepeatOnly    << "C G c"       << "0 0 0";
        // clang-format on
    }
    void whenRule()
    {
        QFETCH(When, when);
        QFETCH(QString, events);
        QFETCH(QString, sounds);
        // One rule serves the whole row because its answer can depend on earlier events; a fresh
        // one per event would make every New look like the first.
        KeyContext::Rule rule(when);
        QStringList heard;
        Key key;
        for (const QString &event : events.split(QLatin1Char(' '))) {
            using Event = KeyContext::Rule::Event;
            const QChar c = event.at(0);
            // A letter's index in the string is its tonic, with spaces holding the places of the
            // sharps: G is at 7, B at 11. A Repeat leaves key as the last question set it, so rows
            // begin with a letter.
            if (c != QLatin1Char('R'))
                key = Key {static_cast<int>(QStringLiteral("C D EF G A B").indexOf(c.toUpper())), c.isLower()};
            const Event kind = c == QLatin1Char('R') ? Event::Repeat : Event::New;
            heard << (rule.sounds(kind, key) ? QStringLiteral("1") : QStringLiteral("0"));
        }
        QCOMPARE(heard.join(QLatin1Char(' ')), sounds);
    }
};

// These checks need no application object or event loop. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestKeyContext)
#include "test_key_context.moc"
