/*
 * Checks, without a window, a device or a clock, how played or sung notes become an answer.
 * Scripts of timed key events go through NoteGrouper to show where one group ends and the next
 * begins. Plain note lists then go to the interval, chord, scale and degree recognisers, and
 * through SungOctaves first where a voice is meant. pickPlayedRow() settles which of several
 * matching rows counts. Each test takes its rows from the _data slot of the same name, except
 * deadlines(), which drives its groupers directly. The slots share no state, so each can run
 * alone.
 */
#include "Lists.h"
#include "exercise/NoteGrouper.h"
#include "exercise/PitchClassSet.h"
#include "exercise/SungOctaves.h"
#include "exercises/chords/ChordCatalogue.h"
#include "exercises/chords/ChordRecogniser.h"
#include "exercises/chords/ChordTables.h"
#include "exercises/harmony/DegreeRecogniser.h"
#include "exercises/intervals/IntervalRecogniser.h"
#include "exercises/scales/ScaleCatalogue.h"
#include "exercises/scales/ScaleRecogniser.h"

#include <QTest>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// The recognisers take std::vector while the test columns hold IntList, so rows pass through here
// on the way in and through toList() on the way out.
std::vector<int> toVector(const IntList &values) { return {values.begin(), values.end()}; }

// One step of a played script: a key down (note > 0) or up (note < 0) at ms,
// or a new question drawn at ms (newQuestion).
struct Key {
    // The time handed to the grouper, not a wait. Steps run in list order, and a time may lie
    // before that of the step above it, as in the row with a note handed in late.
    int ms;
    int note;
};
// Zero is neither a key down nor a key up, so it is free to serve as the marker; in return no
// script can play note 0.
constexpr int newQuestion = 0;

// Plays a script into a grouper, expiring at every step as the window's
// timer would, and lists every group closed, the last one by expiry after
// the script.
QList<IntList> groupsOf(NoteGrouper::Rule rule, const std::vector<Key> &script)
{
    NoteGrouper grouper(rule);
    QList<IntList> groups;
    // The grouper returns nothing while a group is still open, so only closed groups are listed.
    auto keep = [&](const std::optional<NoteGrouper::Group> &group) {
        if (group)
            groups << toList(*group);
    };
    for (const Key &key : script) {
        const NoteGrouper::Time now = std::chrono::milliseconds(key.ms);
        // Expiry comes before the key, so a key at or after the deadline starts the next group.
        // The deadline itself is passed rather than now, as if the timer had fired on time. For a
        // chord last struck at 109 the deadline is 169, and a key at 170 finds that group already
        // closed.
        if (const auto due = grouper.deadline(); due && *due <= now)
            keep(grouper.expire(*due));
        // This test must come before the one on the sign, or the marker would be taken for a
        // release of note 0.
        if (key.note == newQuestion)
            grouper.startOver(now);
        else
            keep(key.note > 0 ? grouper.noteOn(key.note, now) : grouper.noteOff(-key.note, now));
    }
    // Without this last expiry a group still open at the end of the script would be missing from
    // the list.
    if (const auto due = grouper.deadline())
        keep(grouper.expire(*due));
    return groups;
}

// Note-ons one millisecond apart, keys held, cycling through notes from
// first: what a sequencer's flood plays into one group.
std::vector<Key> flood(int from, int count, const std::vector<int> &notes)
{
    // The list of notes must not be empty, as its size is the divisor below. A negative entry
    // plays a key up, so {60, -60} strikes and releases the same key in turn.
    std::vector<Key> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back({from + i, notes[static_cast<std::size_t>(i) % notes.size()]});
    return keys;
}

// The left side is taken by value and extended, so a flood kept in a variable stays as it was.
// Since + binds tighter than <<, the rows below can join scripts without parentheses.
std::vector<Key> operator+(std::vector<Key> keys, const std::vector<Key> &more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// The notes a full group should hold. Count must not exceed the number of keys, and the keys
// copied must all be note-ons, since a key up would be copied as a negative note.
IntList firstOf(const std::vector<Key> &keys, std::size_t count)
{
    IntList notes;
    for (std::size_t i = 0; i < count; ++i)
        notes << keys[i].note;
    return notes;
}

// Looks a row up by its text, so the chord tests survive a reordered catalogue. A name that is not
// there gives the size of the catalogue, not -1.
int rowNamed(const char *name)
{
    const auto &all = ChordCatalogue::all();
    return int(std::find_if(all.begin(), all.end(), [&](const ChordType &t) { return QByteArray(t.name) == name; })
        - all.begin());
}

} // namespace

// Qt Test finds the slots by name: a slot ending in _data fills the table, and its partner runs
// once for each row of it.
class TestPlayedLogic : public QObject {
    Q_OBJECT

private slots:
    void grouping_data();
    void grouping();
    void deadlines();
    void intervals_data();
    void intervals();
    void sungOctaves_data();
    void sungOctaves();
    void everyChordRow_data();
    void everyChordRow();
    void chordSets_data();
    void chordSets();
    void scales_data();
    void scales();
    void degrees_data();
    void degrees();
    void pickedRow_data();
    void pickedRow();
};

// Rules travel through the table as int and are cast back in grouping(). The expected groups list
// the notes in the order played, and a group dropped by a new question does not appear at all.
void TestPlayedLogic::grouping_data()
{
    // clang-format off
    QTest::addColumn<int>("rule");
    QTest::addColumn<std::vector<Key>>("script");
    QTest::addColumn<QList<IntList>>("groups");

    const int single = int(NoteGrouper::Rule::Single);
    const int pair = int(NoteGrouper::Rule::Pair);
    const int chord = int(NoteGrouper::Rule::Chord);
    const int sequence = int(NoteGrouper::Rule::Sequence);
    QTest::newRow("single notes, each its own")
        << single << std::vector<Key> {{0, 60}, {10, 64}, {11, -60}} << QList<IntList> {{60}, {64}};
    // The last note-on at 59 sets the deadline to 119, so by the step at 300 the group is expired
    // before the key ups are handed in.
    QTest::newRow("chord within 60 ms, closed when every key is up")
        << chord << std::vector<Key> {{0, 64}, {20, 67}, {59, 72}, {300, -64}, {310, -67}, {320, -72}}
        << QList<IntList> {{64, 67, 72}};
    // Each note-on moves the deadline: 0 gives 60, 50 gives 110, and 109 comes just in time and
    // gives 169. The note at 170 is therefore a group of its own.
    QTest::newRow("chord held: closed 60 ms after its last note-on")
        << chord << std::vector<Key> {{0, 60}, {50, 64}, {109, 67}, {170, 72}} << QList<IntList> {{60, 64, 67}, {72}};
    // The last key up at 31 closes the chord ahead of its deadline at 65. Otherwise the 67 at 40
    // would still have joined it.
    QTest::newRow("chord released early")
        << chord << std::vector<Key> {{0, 60}, {5, 64}, {30, -60}, {31, -64}, {40, 67}}
        << QList<IntList> {{60, 64}, {67}};
    QTest::newRow("chord with a doubled note")
        << chord << std::vector<Key> {{0, 48}, {10, 60}, {15, 64}, {20, 67}} << QList<IntList> {{48, 60, 64, 67}};
    QTest::newRow("pair together") << pair << std::vector<Key> {{0, 60}, {10, 67}, {200, -60}, {201, -67}}
                                   << QList<IntList> {{60, 67}};
    // For a pair, all keys being up closes nothing while the second note is missing: the release
    // at 300 leaves the 60 waiting for the 64 at 900.
    QTest::newRow("pair one after the other")
        << pair << std::vector<Key> {{0, 60}, {300, -60}, {900, 64}, {1200, -64}} << QList<IntList> {{60, 64}};
    QTest::newRow("pair: a lone note waits 2 s, then is dropped as a group of one")
        << pair << std::vector<Key> {{0, 60}, {100, -60}, {2100, 64}, {2200, 67}} << QList<IntList> {{60}, {64, 67}};
    // 72 is 12 above the first note, which closes the sequence at once. The 74 only 50 ms later
    // already belongs to the next one.
    QTest::newRow("sequence up to the octave")
        << sequence << std::vector<Key> {{0, 60}, {300, 62}, {600, 64}, {900, 72}, {950, 74}}
        << QList<IntList> {{60, 62, 64, 72}, {74}};
    QTest::newRow("sequence down to the octave")
        << sequence << std::vector<Key> {{0, 72}, {300, 71}, {600, 60}} << QList<IntList> {{72, 71, 60}};
    // The 2 s run from the latest note-on: 500 gives 2500, which 2499 just meets, and that gives
    // 4499, which 4500 misses.
    QTest::newRow("sequence cut short by 2 s without a key")
        << sequence << std::vector<Key> {{0, 60}, {500, 62}, {2499, 64}, {4500, 65}}
        << QList<IntList> {{60, 62, 64}, {65}};
    QTest::newRow("key up ends no sequence")
        << sequence << std::vector<Key> {{0, 60}, {100, -60}, {200, 62}, {300, -62}} << QList<IntList> {{60, 62}};
    QTest::newRow("note-off without its note-on is harmless")
        << chord << std::vector<Key> {{0, -60}, {10, 62}, {20, -62}} << QList<IntList> {{62}};
    // A new question: what was played for the one before answers nothing.
    const int next = newQuestion;
    QTest::newRow("new question with nothing played holds nothing back")
        << chord << std::vector<Key> {{0, next}, {0, 60}, {5, 64}} << QList<IntList> {{60, 64}};
    QTest::newRow("pair: a stray note before a new question waits for no second")
        << pair << std::vector<Key> {{0, 60}, {100, -60}, {500, next}, {900, 64}, {1200, 67}}
        << QList<IntList> {{64, 67}};
    QTest::newRow("sequence: a new question starts it over")
        << sequence << std::vector<Key> {{0, 60}, {300, 62}, {1000, next}, {1200, 64}, {1500, 65}}
        << QList<IntList> {{64, 65}};
    // The 67 at 70 comes more than 60 ms after the first note and is still left out, so the
    // chord's tail is not measured from its first note alone. The 62 at 300, with the old keys up,
    // counts again.
    QTest::newRow("chord under way as the question is drawn: the rest of it answers nothing either")
        << chord << std::vector<Key> {{0, 60}, {20, next}, {40, 64}, {70, 67}, {200, -60}, {210, -64}, {220, -67},
                                      {300, 62}}
        << QList<IntList> {{62}};
    // The 60 was a closed group before the question came, so it stays in the list. The 64 and 67
    // that follow while it is held give no group.
    QTest::newRow("single: a chord struck as the question is drawn answers it with no note")
        << single << std::vector<Key> {{0, 60}, {10, next}, {30, 64}, {45, 67}, {500, 62}}
        << QList<IntList> {{60}, {62}};
    // Differs from the row above in the release at 5: with no key down when the question is drawn,
    // a note only 20 ms later counts.
    QTest::newRow("single: a key let go before the question: the next note answers it however soon")
        << single << std::vector<Key> {{0, 60}, {5, -60}, {10, next}, {30, 62}} << QList<IntList> {{60}, {62}};
    // What matters is the time a note was played, not when it is handed in: 990 lies before the
    // question at 1000, so the note is dropped.
    QTest::newRow("single: a note played before the question, handed in after it")
        << single << std::vector<Key> {{1000, next}, {990, 60}, {1100, 62}} << QList<IntList> {{62}};
    // A flood keeps one group open: it holds its first notes only, closes as
    // the rule says, and the next group is whole again.
    const std::vector<Key> chordFlood = flood(0, 5000, {48, 52, 55, 60, 64, 67});
    // The flood runs from 0 to 4999. Notes past the bound are not kept but must still move the
    // deadline, or the group would close during the flood and the rest would form further groups.
    QTest::newRow("chord: a flood past the bound keeps its first notes")
        << chord << chordFlood + std::vector<Key> {{5100, 60}, {5110, 64}}
        << QList<IntList> {firstOf(chordFlood, NoteGrouper::tooMany), {60, 64}};
    // Keys must be counted even when their notes are no longer kept. The 48 stays down until 301,
    // so no release of 60 closes the group, and the 62 at 302 starts a new one. The 300 steps
    // strike 60 only 150 times, so the expected list fits only while tooMany is at most 151.
    QTest::newRow("chord: keys struck over a held one, all up at last, close it")
        << chord << std::vector<Key> {{0, 48}} + flood(1, 300, {60, -60}) + std::vector<Key> {{301, -48}, {302, 62}}
        << QList<IntList> {IntList {48} + IntList(qsizetype(NoteGrouper::tooMany - 1), 60), {62}};
    // No note from 60 to 62 is an octave from the first, so only the 72 at the end is. It comes
    // after the bound and is not among the notes expected.
    const std::vector<Key> sequenceFlood = flood(0, 400, {60, 61, 62}) + std::vector<Key> {{400, 72}};
    QTest::newRow("sequence: a flood past the bound still closes at the octave")
        << sequence << sequenceFlood << QList<IntList> {firstOf(sequenceFlood, NoteGrouper::tooMany)};
    QTest::newRow("a new question drops the flood's group")
        << chord << flood(0, 300, {60, 64}) + std::vector<Key> {{300, next}, {400, 67}}
        << QList<IntList> {{67}};
    // The 64 sets the deadline to 260. Letting the old 60 go at 250 leaves the 64 down, so the
    // chord stays open and the 67 at 255 joins it.
    QTest::newRow("a key held over a new question still holds the chord after it open")
        << chord << std::vector<Key> {{0, 60}, {10, next}, {200, 64}, {250, -60}, {255, 67}}
        << QList<IntList> {{64, 67}};
    // A voice sings a pair in turn and a chord as an arpeggio.
    const int sungPair = int(NoteGrouper::sungRule(NoteGrouper::Rule::Pair));
    const int sungChord = int(NoteGrouper::sungRule(NoteGrouper::Rule::Chord));
    // The second note closes a sung pair at once. A played pair would stay open for another 60 ms,
    // and the 67 at 740, only 40 ms after the 64, would fall inside that time.
    QTest::newRow("sung pair: closed on the second note, a quick third begins the next")
        << sungPair << std::vector<Key> {{0, 60}, {400, -60}, {700, 64}, {720, -64}, {740, 67}}
        << QList<IntList> {{60, 64}, {67}};
    QTest::newRow("sung pair: a lone note waits 2 s")
        << sungPair << std::vector<Key> {{0, 60}, {300, -60}, {2100, 64}, {2400, -64}, {2500, 67}}
        << QList<IntList> {{60}, {64, 67}};
    // Releases between the notes do not close it, as they would a played chord. The last note at
    // 800 gives a deadline of 2800, so 3200 begins anew.
    QTest::newRow("sung chord: the arpeggio up to a pause")
        << sungChord << std::vector<Key> {{0, 60}, {300, -60}, {400, 64}, {700, -64}, {800, 67}, {1100, -67},
                                          {3200, 62}}
        << QList<IntList> {{60, 64, 67}, {62}};
    QTest::newRow("sung chord: closed with the octave of its first note")
        << sungChord << std::vector<Key> {{0, 60}, {400, 64}, {800, 67}, {1200, 72}, {1300, 74}}
        << QList<IntList> {{60, 64, 67, 72}, {74}};
    QTest::newRow("sung single notes stay single")
        << int(NoteGrouper::sungRule(NoteGrouper::Rule::Single)) << std::vector<Key> {{0, 60}, {100, -60}, {150, 64}}
        << QList<IntList> {{60}, {64}};
    // clang-format on
}

void TestPlayedLogic::grouping()
{
    QFETCH(int, rule);
    QFETCH(std::vector<Key>, script);
    QFETCH(QList<IntList>, groups);
    QCOMPARE(groupsOf(NoteGrouper::Rule(rule), script), groups);
}

// The window's timer is set from deadline(): it must move with each
// note-on and be gone once the group has closed.
void TestPlayedLogic::deadlines()
{
    NoteGrouper chord(NoteGrouper::Rule::Chord);
    // With no group open there is no deadline, so the optional must be checked before it is read.
    QVERIFY(!chord.deadline());
    QVERIFY(!chord.noteOn(60, 1000ms));
    QCOMPARE(*chord.deadline(), NoteGrouper::Time(1060ms));
    QVERIFY(!chord.noteOn(64, 1030ms));
    QCOMPARE(*chord.deadline(), NoteGrouper::Time(1090ms));
    // Expiring a millisecond early must return nothing and leave the group whole; the deadline
    // itself already counts as expired.
    QVERIFY(!chord.expire(1089ms));
    QCOMPARE(toList(*chord.expire(1090ms)), (IntList {60, 64}));
    QVERIFY(!chord.deadline());

    NoteGrouper pair(NoteGrouper::Rule::Pair);
    pair.noteOn(60, 0ms);
    QCOMPARE(*pair.deadline(), NoteGrouper::Time(2s));
    pair.noteOn(67, 500ms);
    // The second note brings the deadline forward from 2000 to 500 + 60 = 560, so a timer set for
    // the first note has to be set again.
    QCOMPARE(*pair.deadline(), NoteGrouper::Time(560ms));
}

// Direction does not matter and whole octaves are taken off, with one exception: 24 semitones give
// 12, not 0, as 0 is kept for the same note twice. Two octaves and a 5th are 67 - 36 = 31, and 31
// - 24 = 7.
void TestPlayedLogic::intervals_data()
{
    // clang-format off
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<int>("semitones"); // -1: no interval

    QTest::newRow("unison") << IntList {60, 60} << 0;
    QTest::newRow("3rd major up") << IntList {60, 64} << 4;
    QTest::newRow("3rd major down") << IntList {64, 60} << 4;
    QTest::newRow("tenth is a 3rd major") << IntList {60, 76} << 4;
    QTest::newRow("octave") << IntList {60, 72} << 12;
    QTest::newRow("double octave is an octave") << IntList {84, 60} << 12;
    QTest::newRow("two octaves and a 5th") << IntList {36, 67} << 7;
    QTest::newRow("one note") << IntList {60} << -1;
    QTest::newRow("three notes") << IntList {60, 64, 67} << -1;
    // clang-format on
}

void TestPlayedLogic::intervals()
{
    QFETCH(IntList, notes);
    QFETCH(int, semitones);
    // A unison is 0, so a missing answer needs a value of its own, here -1.
    QCOMPARE(IntervalRecogniser::recognise(toVector(notes)).value_or(-1), semitones);
}

// Sung notes with their octaves folded as each window folds them, read by
// that window's recogniser: the singer's octave, or one note heard an
// octave off, leaves the answer as it was meant.
void TestPlayedLogic::sungOctaves_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("fold");
    QTest::addColumn<IntList>("sung");
    QTest::addColumn<IntList>("answer"); // semitones, or rows

    const int above = int(SungOctaves::Fold::AboveFirst);
    const int below = int(SungOctaves::Fold::BelowFirst);
    const int stepwise = int(SungOctaves::Fold::Stepwise);
    const int asSung = int(SungOctaves::Fold::AsSung);
    // The 52 counts as the 64 an octave higher, 4 above the first note. The same two notes left as
    // sung are 8 apart, which a row below checks.
    QTest::newRow("rising 3rd major, second note an octave low") << "intervals" << above << IntList {60, 52} << IntList {4};
    QTest::newRow("rising 3rd major as sung") << "intervals" << above << IntList {60, 64} << IntList {4};
    QTest::newRow("rising 3rd major two octaves high") << "intervals" << above << IntList {48, 76} << IntList {4};
    QTest::newRow("not folded, the low note is a 6th") << "intervals" << asSung << IntList {60, 52} << IntList {8};
    // The fold goes the other way for a falling question: 72 counts as 60, and 67 - 60 = 7.
    QTest::newRow("falling 5th, second note an octave high") << "intervals" << below << IntList {67, 72} << IntList {7};
    QTest::newRow("octave sung up") << "intervals" << above << IntList {60, 72} << IntList {12};
    // Folding must not turn an octave into a unison: 48 against 60 still has to answer 12, while
    // 60 twice answers 0.
    QTest::newRow("octave sung down, rising question") << "intervals" << above << IntList {60, 48} << IntList {12};
    QTest::newRow("unison stays a unison") << "intervals" << above << IntList {60, 60} << IntList {0};
    QTest::newRow("C major up, one note an octave off")
        << "scales" << stepwise << IntList {60, 62, 76, 65, 67, 69, 71, 72} << IntList {0};
    // The last note is sung as the first one again. Read as the step up from 71 it becomes 72,
    // which completes the octave the scale recogniser needs.
    QTest::newRow("C major up, ending an octave low")
        << "scales" << stepwise << IntList {60, 62, 64, 65, 67, 69, 71, 60} << IntList {0};
    QTest::newRow("A minor down, begun an octave low")
        << "scales" << stepwise << IntList {57, 67, 65, 64, 62, 60, 59, 57} << IntList {1};
    QTest::newRow("C major down, an octave error in the middle")
        << "scales" << stepwise << IntList {72, 71, 69, 55, 65, 64, 62, 60} << IntList {0};
    QTest::newRow("arpeggio with its third an octave low: root position")
        << "chords" << above << IntList {60, 52, 67} << IntList {rowNamed("maj")};
    QTest::newRow("min7 arpeggio, fifth and seventh an octave high")
        << "chords" << above << IntList {57, 60, 76, 79} << IntList {rowNamed("min7")};
    // clang-format on
}

void TestPlayedLogic::sungOctaves()
{
    QFETCH(QString, window);
    QFETCH(int, fold);
    QFETCH(IntList, sung);
    QFETCH(IntList, answer);
    const std::vector<int> notes = SungOctaves::fold(toVector(sung), SungOctaves::Fold(fold));
    QCOMPARE(notes.size(), std::size_t(sung.size()));
    // Folding may move a note only by whole octaves. The remainder of a negative multiple of 12 is
    // 0 too, so this holds for notes moved down as well as up.
    for (std::size_t i = 0; i < notes.size(); ++i)
        QCOMPARE((notes[i] - sung[qsizetype(i)]) % 12, 0);
    if (window == "intervals") {
        const std::optional<int> semitones = IntervalRecogniser::recognise(notes);
        // No interval becomes an empty list, so all three windows can share one answer column.
        QCOMPARE(semitones ? IntList {*semitones} : IntList {}, answer);
    } else if (window == "scales") {
        QCOMPARE(toList(ScaleRecogniser::recognise(notes)), answer);
    } else {
        QCOMPARE(toList(ChordRecogniser::recognise(notes)), answer);
    }
}

// Every row as the window plays it, then in its first inversion spread over
// two octaves with the new bass doubled on top. A min7's first inversion is
// a 6 in root position, and the lowest note decides.
void TestPlayedLogic::everyChordRow_data()
{
    // clang-format off
    QTest::addColumn<int>("row");
    // Rows come from the catalogue itself, so a chord type added there is tested without a change
    // here.
    for (int row = 0; row < ChordCatalogue::count; ++row)
        QTest::newRow(ChordCatalogue::of(row).name) << row;
    // clang-format on
}

void TestPlayedLogic::everyChordRow()
{
    QFETCH(int, row);
    const std::vector<int> root = ChordTables::filled().notes(row, 60);
    // In root position just one row may match, so two catalogue rows with the same notes over the
    // root would fail here.
    QVERIFY(ChordRecogniser::recognise(root) == std::vector<int> {row});

    // Drops the root from the bottom, puts it back an octave up and adds the third-to-be bass two
    // octaves up. A min7 of 57 60 64 67 becomes 60 64 67 69 84, which over its lowest note 60 is a
    // 6.
    std::vector<int> inversion(root.begin() + 1, root.end());
    inversion.push_back(root.front() + 12);
    inversion.push_back(root[1] + 24);
    const std::vector<int> rows = ChordRecogniser::recognise(inversion);
    const int expected = QByteArray(ChordCatalogue::of(row).name) == "min7" ? rowNamed("6") : row;
    // An inversion may match several rows, and then the drawn one is picked. For min7 only the 6
    // is found, and a lone row is returned even though another was drawn.
    QCOMPARE(pickPlayedRow(rows, row), expected);
}

void TestPlayedLogic::chordSets_data()
{
    // clang-format off
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<IntList>("rows");

    const auto rowOf = rowNamed;
    QTest::newRow("E G C: maj, first inversion") << IntList {64, 67, 72} << IntList {rowOf("maj")};
    QTest::newRow("G C E: maj, second inversion") << IntList {55, 60, 64} << IntList {rowOf("maj")};
    QTest::newRow("doublings in several octaves") << IntList {36, 48, 52, 55, 64, 72} << IntList {rowOf("maj")};
    // C E G A is a 6 over C and an A min7 over A: the lowest note decides.
    QTest::newRow("C E G A: root position wins") << IntList {60, 64, 67, 69} << IntList {rowOf("6")};
    QTest::newRow("A C E G: min7") << IntList {57, 60, 64, 67} << IntList {rowOf("min7")};
    // E G A C has no root position row: over C a 6, over A a min7.
    QTest::newRow("E G A C: ambiguous inversion") << IntList {64, 67, 69, 72} << IntList {rowOf("min7"), rowOf("6")};
    // The notes lie 4 semitones apart all the way round the octave, so each of the three is a
    // root. The row must still be listed once.
    QTest::newRow("augmented is the same over every note") << IntList {64, 68, 72} << IntList {rowOf("aug")};
    QTest::newRow("C D E: nothing") << IntList {60, 62, 64} << IntList {};
    QTest::newRow("one note: nothing") << IntList {60} << IntList {};
    QTest::newRow("an octave: nothing") << IntList {60, 72} << IntList {};
    // clang-format on
}

void TestPlayedLogic::chordSets()
{
    QFETCH(IntList, notes);
    QFETCH(IntList, rows);
    IntList got = toList(ChordRecogniser::recognise(toVector(notes)));
    // Only the expected rows are sorted, since rows looked up by name come in no set order. The
    // recogniser must return its own in ascending order.
    std::sort(rows.begin(), rows.end());
    QCOMPARE(got, rows);
}

// The rows are plain indexes into the scale catalogue, so reordering it means changing the numbers
// here. A scale counts in either direction and from any tonic, but must run straight from a note
// to its octave.
void TestPlayedLogic::scales_data()
{
    // clang-format off
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<IntList>("rows");

    QTest::newRow("C major up") << IntList {60, 62, 64, 65, 67, 69, 71, 72} << IntList {0};
    QTest::newRow("C major down") << IntList {72, 71, 69, 67, 65, 64, 62, 60} << IntList {0};
    QTest::newRow("A minor down") << IntList {69, 67, 65, 64, 62, 60, 59, 57} << IntList {1};
    QTest::newRow("major pentatonic on F#") << IntList {66, 68, 70, 73, 75, 78} << IntList {4};
    QTest::newRow("whole tone") << IntList {60, 62, 64, 66, 68, 70, 72} << IntList {7};
    QTest::newRow("cut short before the octave") << IntList {60, 62, 64, 65, 67} << IntList {};
    QTest::newRow("a wrong step") << IntList {60, 61, 64, 65, 67, 69, 71, 72} << IntList {};
    // Ends on the note it began with and not on its octave, so no row matches.
    QTest::newRow("up and down") << IntList {60, 62, 64, 62, 60} << IntList {};
    QTest::newRow("one note") << IntList {60} << IntList {};
    // clang-format on
}

void TestPlayedLogic::scales()
{
    QFETCH(IntList, notes);
    QFETCH(IntList, rows);
    QCOMPARE(toList(ScaleRecogniser::recognise(toVector(notes))), rows);
}

// Degrees count from 0, so V is 4. Inversions and doublings do not matter: 53 57 62 65 is F A D F,
// the triad on D and so degree 1 in C major.
void TestPlayedLogic::degrees_data()
{
    // clang-format off
    QTest::addColumn<int>("tonicEntry");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<int>("degree"); // -1: none

    QTest::newRow("C major: I") << 0 << false << IntList {60, 64, 67} << 0;
    QTest::newRow("C major: II inverted, doubled") << 0 << false << IntList {53, 57, 62, 65} << 1;
    QTest::newRow("C major: V in second inversion") << 0 << false << IntList {62, 67, 71} << 4;
    QTest::newRow("C major: VII dim") << 0 << false << IntList {59, 62, 65} << 6;
    QTest::newRow("C major: E major is no degree") << 0 << false << IntList {64, 68, 71} << -1;
    QTest::newRow("A minor: I") << 9 << true << IntList {57, 60, 64} << 0;
    QTest::newRow("A minor: III, C major") << 9 << true << IntList {64, 67, 72} << 2;
    QTest::newRow("A minor: VII, G major") << 9 << true << IntList {55, 59, 62} << 6;
    // The 56 is a G sharp, while the minor key here has G natural, as its VII on 55 59 62 shows.
    // The major chord on the fifth note is therefore no degree.
    QTest::newRow("A minor: E major is no degree") << 9 << true << IntList {52, 56, 59} << -1;
    QTest::newRow("F# major: IV, B major") << 6 << false << IntList {59, 63, 66} << 3;
    // The first three notes alone would be V; the added 65 must rule the chord out rather than be
    // ignored.
    QTest::newRow("a 7th chord is no triad") << 0 << false << IntList {55, 59, 62, 65} << -1;
    // clang-format on
}

void TestPlayedLogic::degrees()
{
    QFETCH(int, tonicEntry);
    QFETCH(bool, minor);
    QFETCH(IntList, notes);
    QFETCH(int, degree);
    KeySteps steps;
    // The steps are filled before the recogniser reads them through its last argument.
    steps.FillKeySteps();
    const HarmonyKey key = HarmonyKey::chosen(tonicEntry, minor ? KeyMode::Minor : KeyMode::Major);
    QCOMPARE(DegreeRecogniser::recognise(toVector(notes), key, steps).value_or(-1), degree);
}

void TestPlayedLogic::pickedRow_data()
{
    // clang-format off
    QTest::addColumn<IntList>("rows");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("picked");

    // A lone row is returned even when it is not the one drawn, so a clear but wrong answer can be
    // told from none at all.
    QTest::newRow("one row") << IntList {3} << 5 << 3;
    QTest::newRow("the question's among several") << IntList {4, 7} << 7 << 7;
    // With several candidates and none of them drawn there is no ground for choosing, so the
    // result is -1, as for an empty list.
    QTest::newRow("several, none the question's") << IntList {4, 7} << 1 << -1;
    QTest::newRow("none") << IntList {} << 1 << -1;
    // clang-format on
}

void TestPlayedLogic::pickedRow()
{
    QFETCH(IntList, rows);
    QFETCH(int, drawn);
    QFETCH(int, picked);
    QCOMPARE(pickPlayedRow(toVector(rows), drawn), picked);
}

// No application object is created, which is enough because the tests pass times in and wait for
// no timer. The moc file is included after it because the Q_OBJECT class is defined in a source
// file.
QTEST_APPLESS_MAIN(TestPlayedLogic)
#include "test_played_logic.moc"
