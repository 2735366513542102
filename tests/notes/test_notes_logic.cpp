/*
 * Tests the parts of the notes exercise that need no MIDI output: the pool of notes and the draw
 * from it, the revealed names, the grouping of answers, the shortcut table and the geometry of the
 * piano keyboard. Most tests are tables, filled by a _data slot and read by its partner. Tick
 * boxes are given as lists of zero-based indices and turned into the pool's arrays by small
 * helpers, and random draws are scripted so that their results are exact. The note naming system
 * is program-wide state, so the test that changes it puts it back.
 */
#include "Lists.h"
#include "ScriptedRandom.h"
#include "exercises/notes/AnswerGroup.h"
#include "exercises/notes/NoteNames.h"
#include "exercises/notes/NotePool.h"
#include "exercises/notes/NoteShortcuts.h"
#include "exercises/notes/PianoKey.h"
#include "exercises/notes/PianoKeyboard.h"
#include "midi/NoteNaming.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <set>

using Action = NoteShortcuts::Action;
using Command = NoteShortcuts::Command;
using System = NoteNaming::System;
// Lets QTest store an Action in a table column. The macro specialises a Qt template, so it stands
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(NotePool::OctaveTicks)
Q_DECLARE_METATYPE(NotePool::PitchClassTicks)

namespace {

// Boxes left out of the list stay false through the empty braces. An index has to be from 0 to
// count - 1, since it is used without a check; order and repeats make no difference.
template <std::size_t count> std::array<bool, count> ticked(const IntList &boxes)
{
    std::array<bool, count> ticks {};
    for (int box : boxes)
        ticks[static_cast<std::size_t>(box)] = true;
    return ticks;
}

NotePool::OctaveTicks octaves(const IntList &boxes) { return ticked<NotePool::octaveCount>(boxes); }

NotePool::PitchClassTicks pitchClasses(const IntList &boxes) { return ticked<NotePool::pitchClassCount>(boxes); }

// Both ends are included, so range(3, 6) gives 3, 4, 5, 6. A last below first gives an empty list.
IntList range(int first, int last)
{
    IntList values;
    for (int v = first; v <= last; ++v)
        values << v;
    return values;
}

const IntList whitePitchClasses {0, 2, 4, 5, 7, 9, 11};

// Takes octave numbers, not box indices: octave n starts at note 12 * n, so 4 to 7 runs from 48 to
// 95. Box i stands for octave i + 1, which is why the same pool is written range(3, 6) as boxes.
IntList whiteKeysOf(int firstOctave, int lastOctave)
{
    IntList notes;
    for (int octave = firstOctave; octave <= lastOctave; ++octave)
        for (int p : whitePitchClasses)
            notes << 12 * octave + p;
    return notes;
}

std::vector<int> toVector(const IntList &values) { return std::vector<int>(values.begin(), values.end()); }

// Values of r that pick each entry of an n-entry list: the bottom, middle
// and top of its share of [0, 1).
std::vector<double> rsPicking(int entry, int n)
{
    // Entries count from 1. Entry 2 of 4 owns [0.25, 0.5), so bottom is 0.25 and the middle about
    // 0.375. The 1e-9 keeps top just under 0.5, which already belongs to entry 3.
    const double bottom = static_cast<double>(entry - 1) / n;
    const double top = (entry - 1e-9) / n;
    return {bottom, (bottom + top) / 2, top};
}

} // namespace

class TestNotesLogic : public QObject {
    Q_OBJECT

private slots:
    void poolNotes_data();
    void poolNotes();
    void drawTakesOctaveThenPitchClass_data();
    void drawTakesOctaveThenPitchClass();
    void everyNoteOfAPoolCanBeDrawn_data();
    void everyNoteOfAPoolCanBeDrawn();
    void emptyPools_data();
    void emptyPools();
    void revealNames_data();
    void revealNames();
    void revealText_data();
    void revealText();
    void revealPointSize_data();
    void revealPointSize();
    void groups_data();
    void groups();
    void clearedGroupStartsAfresh();
    void withoutAQuestionEveryKeyCompletesAGroup();
    void shortcuts_data();
    void shortcuts();
    void modifierMask_data();
    void modifierMask();
    void keyboardLooksLikeAPiano_data();
    void keyboardLooksLikeAPiano();
};

void TestNotesLogic::poolNotes_data()
{
    // clang-format off
    QTest::addColumn<IntList>("octaveBoxes");
    QTest::addColumn<IntList>("pitchClassBoxes");
    QTest::addColumn<IntList>("notes");

    QTest::newRow("starting pool: white keys of 4th to 7th") << range(3, 6) << whitePitchClasses << whiteKeysOf(4, 7);
    QTest::newRow("C with 5th is 60") << IntList{4} << IntList{0} << IntList{60};
    QTest::newRow("1st holds 12..23") << IntList{0} << range(0, 11) << range(12, 23);
    // Box 9 is octave 10, so G is 12 * 10 + 7 = 127, the highest note number MIDI has and the last
    // one that needs no lowering.
    QTest::newRow("G with 10th is 127, the top of MIDI") << IntList{9} << IntList{7} << IntList{127};
    // B would be 12 * 10 + 11 = 131, beyond 127, so it drops by 12 to 119.
    QTest::newRow("B with 10th sounds 119") << IntList{9} << IntList{11} << IntList{119};
    QTest::newRow("G# to B of 10th sound an octave lower") << IntList{9} << range(8, 11) << range(116, 119);
    // G# and B of the 9th are 116 and 119, and those of the 10th, 128 and 131, are lowered onto
    // them. The four ticked pairs give two notes, so the pool's list holds no repeats.
    QTest::newRow("9th and 10th share the lowered notes") << IntList{8, 9} << IntList{8, 11} << IntList{116, 119};
    QTest::newRow("Guitar octaves, all notes: 48..95") << range(3, 6) << range(0, 11) << range(48, 95);
    QTest::newRow("Piano octaves, all notes: 36..107") << range(2, 7) << range(0, 11) << range(36, 107);
    QTest::newRow("everything: 12..127") << range(0, 9) << range(0, 11) << range(12, 127);
    // clang-format on
}

void TestNotesLogic::poolNotes()
{
    QFETCH(IntList, octaveBoxes);
    QFETCH(IntList, pitchClassBoxes);
    QFETCH(IntList, notes);
    const NotePool pool(octaves(octaveBoxes), pitchClasses(pitchClassBoxes));
    QVERIFY(!pool.isEmpty());
    // Lists are compared in order, so the pool has to report its notes ascending.
    QCOMPARE(toList(pool.notes()), notes);
}

void TestNotesLogic::drawTakesOctaveThenPitchClass_data()
{
    // clang-format off
    QTest::addColumn<IntList>("octaveBoxes");
    QTest::addColumn<IntList>("pitchClassBoxes");
    QTest::addColumn<double>("octaveR");
    QTest::addColumn<double>("pitchClassR");
    QTest::addColumn<int>("note");

    // Octaves 4..7 and the white keys: entry floor(r * 4) + 1, then floor(r * 7) + 1.
    QTest::newRow("both at 0: C of the 4th") << range(3, 6) << whitePitchClasses << 0.0 << 0.0 << 48;
    // floor(0.5 * 4) + 1 = 3, the third ticked box, index 5, which is octave 6 and starts at 72.
    // The double just below 0.5 in the next row gives 2 and so 60; the two rows pin the border
    // from both sides.
    QTest::newRow("0.5 of four octaves is the third, the 6th") << range(3, 6) << whitePitchClasses << 0.5 << 0.0 << 72;
    QTest::newRow("just below 0.5 is the second, the 5th")
        << range(3, 6) << whitePitchClasses << std::nextafter(0.5, 0.0) << 0.0 << 60;
    // floor(3/7 * 7) + 1 = 4 picks the fourth white key, pitch class 5, so the note is 48 + 5 =
    // 53.
    QTest::newRow("3/7 of seven notes is the fourth, F") << range(3, 6) << whitePitchClasses << 0.0 << 3.0 / 7 << 53;
    QTest::newRow("the top of r picks the last of each")
        << range(3, 6) << whitePitchClasses << std::nextafter(1.0, 0.0) << std::nextafter(1.0, 0.0) << 95;
    // Positions count ticked boxes only. 0.75 of two octaves is the second, box 8, so octave 9
    // starting at 108; 0.25 of two notes is the first, pitch class 3. Together they make 111.
    QTest::newRow("the pools skip unticked boxes") << IntList{1, 8} << IntList{3, 10} << 0.75 << 0.25 << 111;
    QTest::newRow("B of the 10th comes out as 119") << IntList{9} << IntList{11} << 0.3 << 0.6 << 119;
    // clang-format on
}

void TestNotesLogic::drawTakesOctaveThenPitchClass()
{
    QFETCH(IntList, octaveBoxes);
    QFETCH(IntList, pitchClassBoxes);
    QFETCH(double, octaveR);
    QFETCH(double, pitchClassR);
    QFETCH(int, note);
    ScriptedRandom random({octaveR, pitchClassR});
    QCOMPARE(NotePool(octaves(octaveBoxes), pitchClasses(pitchClassBoxes)).draw(random), note);
    // Two numbers are used even where a pool has a single octave or note, as in the last row. A
    // change in this count would shift the numbers of later draws in a scripted sequence.
    QCOMPARE(random.draws, 2);
}

void TestNotesLogic::everyNoteOfAPoolCanBeDrawn_data()
{
    // clang-format off
    QTest::addColumn<IntList>("octaveBoxes");
    QTest::addColumn<IntList>("pitchClassBoxes");
    QTest::newRow("starting pool") << range(3, 6) << whitePitchClasses;
    QTest::newRow("everything") << range(0, 9) << range(0, 11);
    // Nine pairs, among them octave 10 with B, which has to be drawn as 119 instead of 131.
    QTest::newRow("scattered boxes") << IntList{0, 4, 9} << IntList{1, 6, 11};
    QTest::newRow("one note") << IntList{4} << IntList{0};
    // clang-format on
}

void TestNotesLogic::everyNoteOfAPoolCanBeDrawn()
{
    QFETCH(IntList, octaveBoxes);
    QFETCH(IntList, pitchClassBoxes);
    const NotePool pool(octaves(octaveBoxes), pitchClasses(pitchClassBoxes));
    const int octaveCount = static_cast<int>(octaveBoxes.size());
    const int pitchClassCount = static_cast<int>(pitchClassBoxes.size());
    // A set, because different pairs can sound the same note. With all boxes ticked, 120 pairs
    // make 116 notes, as four of the 10th octave fall onto the 9th. It also sorts them, ready for
    // the comparison with the pool's ascending list.
    std::set<int> drawn;
    // o and p are one-based entries, as rsPicking() expects, hence the - 1 when they index the
    // boxes. Three values for each draw make nine draws per pair.
    for (int o = 1; o <= octaveCount; ++o) {
        for (int p = 1; p <= pitchClassCount; ++p) {
            // Every r of an entry's share picks that entry, and only it.
            const int expected
                = NotePool::soundedNote(NotePool::noteNumber(octaveBoxes[o - 1] + 1, pitchClassBoxes[p - 1]));
            for (double octaveR : rsPicking(o, octaveCount)) {
                for (double pitchClassR : rsPicking(p, pitchClassCount)) {
                    ScriptedRandom random({octaveR, pitchClassR});
                    const int note = pool.draw(random);
                    QCOMPARE(note, expected);
                    drawn.insert(note);
                }
            }
        }
    }
    QCOMPARE(toList(std::vector<int>(drawn.begin(), drawn.end())), toList(pool.notes()));
}

void TestNotesLogic::emptyPools_data()
{
    // clang-format off
    QTest::addColumn<IntList>("octaveBoxes");
    QTest::addColumn<IntList>("pitchClassBoxes");
    // One empty side is enough to empty the pool, however many boxes are ticked on the other,
    // since a note needs both an octave and a pitch class.
    QTest::newRow("no octave") << IntList{} << range(0, 11);
    QTest::newRow("no note") << range(0, 9) << IntList{};
    QTest::newRow("nothing") << IntList{} << IntList{};
    // clang-format on
}

void TestNotesLogic::emptyPools()
{
    QFETCH(IntList, octaveBoxes);
    QFETCH(IntList, pitchClassBoxes);
    const NotePool pool(octaves(octaveBoxes), pitchClasses(pitchClassBoxes));
    QVERIFY(pool.isEmpty());
    QVERIFY(pool.notes().empty());
}

void TestNotesLogic::revealNames_data()
{
    // clang-format off
    QTest::addColumn<System>("system");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("name");
    // The spacing is uneven and has to match exactly: four sharps have a blank before the sign, A#
    // has none. The Do Re Mi rows keep the same pattern with "Sol #" and "La#".
    const QStringList names{"C", "C #", "D", "D #", "E", "F", "F #", "G", "G #", "A", "A#", "B"};
    for (int p = 0; p < 12; ++p)
        QTest::addRow("pitch class %d", p) << System::Letters << p << names[p];
    // 61 + 36 = 97 lies three octaves above 61 and has the same remainder by 12, which is 1.
    QTest::newRow("an octave does not change the name") << System::Letters << 61 + 36 << QStringLiteral("C #");
    QTest::newRow("A# of the 9th") << System::Letters << 118 << QStringLiteral("A#");
    QTest::newRow("Do Re Mi: C#")  << System::FixedDo << 61 << QStringLiteral("Do #");
    QTest::newRow("Do Re Mi: G#")  << System::FixedDo << 68 << QStringLiteral("Sol #");
    QTest::newRow("Do Re Mi: A#")  << System::FixedDo << 70 << QStringLiteral("La#");
    QTest::newRow("Do Re Mi: B")   << System::FixedDo << 71 << QStringLiteral("Si");
    QTest::newRow("German: C#")    << System::German  << 61 << QStringLiteral("Cis");
    QTest::newRow("German: A#")    << System::German  << 70 << QStringLiteral("Ais");
    QTest::newRow("German: B")     << System::German  << 71 << QStringLiteral("H");
    // clang-format on
}

void TestNotesLogic::revealNames()
{
    QFETCH(System, system);
    QFETCH(int, note);
    QFETCH(QString, name);
    NoteNaming::program().setSystem(system);
    // A failing QCOMPARE returns from the slot at once, so the reset hangs on a scope guard.
    // Without it a German or Do Re Mi row would leak its names into revealText(), whose rows
    // expect letters.
    const auto restore = qScopeGuard([] { NoteNaming::program().setSystem(System::Letters); });
    QCOMPARE(NoteNames::revealName(note), name);
}

void TestNotesLogic::revealText_data()
{
    // clang-format off
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<QString>("text");
    QTest::newRow("one note ends with a blank") << IntList{64} << QStringLiteral("E ");
    QTest::newRow("C#, E, G") << IntList{61, 64, 67} << QStringLiteral("C # E G ");
    // The remainders by 12 are 11, 0, 10 and 6, giving B, C, A# and F #. Each name is followed by
    // a blank, the last one too.
    QTest::newRow("in the order played, octaves ignored") << IntList{83, 48, 118, 66}
                                                          << QStringLiteral("B C A# F # ");
    QTest::newRow("no notes") << IntList{} << QString();
    // clang-format on
}

void TestNotesLogic::revealText()
{
    QFETCH(IntList, notes);
    QFETCH(QString, text);
    QCOMPARE(NoteNames::revealText(toVector(notes)), text);
}

void TestNotesLogic::revealPointSize_data()
{
    // clang-format off
    QTest::addColumn<int>("notecount");
    QTest::addColumn<double>("points");
    // The size changes between five notes, still 18 points, and six, which get 10. Both are
    // written as doubles because the column's type is double.
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("%d notes", n) << n << (n > 5 ? 10.0 : 18.0);
    // clang-format on
}

void TestNotesLogic::revealPointSize()
{
    QFETCH(int, notecount);
    QFETCH(double, points);
    QCOMPARE(NoteNames::revealPointSize(notecount), points);
}

void TestNotesLogic::groups_data()
{
    // clang-format off
    QTest::addColumn<IntList>("questnotes");
    QTest::addColumn<int>("notecount");
    QTest::addColumn<IntList>("keys");
    QTest::addColumn<bool>("right");

    QTest::newRow("E of the 4th by key 4") << IntList{52} << 1 << IntList{4} << true;
    QTest::newRow("E of the 5th by key 4") << IntList{64} << 1 << IntList{4} << true;
    QTest::newRow("E of the 6th by key 4") << IntList{76} << 1 << IntList{4} << true;
    QTest::newRow("E by key 5") << IntList{64} << 1 << IntList{5} << false;
    QTest::newRow("C E G as C E G") << IntList{60, 64, 67} << 3 << IntList{0, 4, 7} << true;
    QTest::newRow("C E G as E C G: order matters") << IntList{60, 64, 67} << 3 << IntList{4, 0, 7} << false;
    QTest::newRow("one wrong key of three") << IntList{60, 64, 67} << 3 << IntList{0, 4, 8} << false;
    // Both sides are compared as pitch classes: 48, 100 and 19 leave 0, 4 and 7 when divided by
    // 12.
    QTest::newRow("octaves do not matter") << IntList{48, 100, 19} << 3 << IntList{0, 4, 7} << true;
    QTest::newRow("a repeated note") << IntList{62, 62} << 2 << IntList{2, 2} << true;
    QTest::newRow("lowered notes keep their pitch class") << IntList{116, 119} << 2 << IntList{8, 11} << true;
    QTest::newRow("ten notes") << range(60, 69) << 10 << range(0, 9) << true;
    // The brackets append 0 to the list of keys, making nine right keys and a wrong tenth, where
    // 69 wants 9. Without them the 0 would go into the row as a value of its own.
    QTest::newRow("the last of ten wrong") << range(60, 69) << 10 << (range(0, 8) << 0) << false;
    // The question holds one note while the group takes three. Its first key is right, but the
    // positions with no note behind them count as wrong.
    QTest::newRow("notes not played yet cannot be named") << IntList{60} << 3 << IntList{0, 0, 0} << false;
    // clang-format on
}

void TestNotesLogic::groups()
{
    QFETCH(IntList, questnotes);
    QFETCH(int, notecount);
    QFETCH(IntList, keys);
    QFETCH(bool, right);
    AnswerGroup group;
    for (int i = 0; i < keys.size(); ++i) {
        const bool complete = group.enter(keys[i], notecount);
        // Only the last key may complete the group, so a row needs exactly as many keys as its
        // notecount.
        QCOMPARE(complete, i == keys.size() - 1);
        // The position is back at 0 as soon as the group is complete, ready for the next one.
        QCOMPARE(group.answerpos, complete ? 0 : i + 1);
    }
    // Called after the position has gone back to 0, so the entered keys have to outlast completion
    // until the next group overwrites them.
    QCOMPARE(group.matches(toVector(questnotes), notecount), right);
}

void TestNotesLogic::clearedGroupStartsAfresh()
{
    AnswerGroup group;
    QVERIFY(!group.enter(4, 3));
    QVERIFY(!group.enter(4, 3));
    // Two of three keys are in. If clear() left them there, the next key would complete the group
    // and the following check for false would fail.
    group.clear();
    QVERIFY(!group.enter(0, 3));
    QVERIFY(!group.enter(4, 3));
    QVERIFY(group.enter(7, 3));
    QVERIFY(group.matches({60, 64, 67}, 3));
}

// A notecount of 0 is the case without a question. A key then completes its group immediately and
// the position stays at 0, so it cannot run on as keys keep coming.
void TestNotesLogic::withoutAQuestionEveryKeyCompletesAGroup()
{
    AnswerGroup group;
    for (int key : {0, 5, 11})
        QVERIFY(group.enter(key, 0));
    QCOMPARE(group.answerpos, 0);
}

void TestNotesLogic::shortcuts_data()
{
    // clang-format off
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<Action>("action");

    // Masks are single bits that combine with |. Ctrl on its own raises C, D, F, G and A by a
    // semitone; E and B have no sharp and stay as they are. With Shift or Alt held as well, the
    // plain note is meant. The command letters give the same command with Ctrl as without.
    const int shift = NoteShortcuts::shiftMask;
    const int ctrl = NoteShortcuts::ctrlMask;
    const int alt = NoteShortcuts::altMask;
    const auto key = [](int index) { return Action{Command::Key, index}; };

    struct Row {
        const char *name;
        int code;
        int mask;
        Action action;
    };
    // Codes are those of capital letters, 78 for N, so 110, the lower-case n, finds nothing. Empty
    // braces make an Action without a command, and a command given alone leaves the index at its
    // default.
    const Row rows[] = {
        {"N", 78, 0, {Command::New}},
        {"Ctrl+N", 78, ctrl, {Command::New}},
        {"Shift+N", 78, shift, {Command::New}},
        {"Alt+N", 78, alt, {Command::New}},
        {"R", 82, 0, {Command::Repeat}},
        {"Ctrl+R", 82, ctrl, {Command::Repeat}},
        {"V", 86, 0, {Command::Reveal}},
        {"Ctrl+V", 86, ctrl, {Command::Reveal}},
        {"S", 83, 0, {Command::Reset}},
        {"Ctrl+S", 83, ctrl, {Command::Reset}},
        {"T", 84, 0, {Command::Statistics}},
        {"Ctrl+T", 84, ctrl, {Command::Statistics}},
        {"C", 67, 0, key(0)},
        {"Ctrl+C", 67, ctrl, key(1)},
        {"Ctrl+Shift+C is C", 67, ctrl | shift, key(0)},
        {"Ctrl+Alt+C is C", 67, ctrl | alt, key(0)},
        {"Shift+C is C", 67, shift, key(0)},
        {"D", 68, 0, key(2)},
        {"Ctrl+D", 68, ctrl, key(3)},
        {"E", 69, 0, key(4)},
        {"Ctrl+E is E", 69, ctrl, key(4)},
        {"F", 70, 0, key(5)},
        {"Ctrl+F", 70, ctrl, key(6)},
        {"Ctrl+Shift+F is F", 70, ctrl | shift, key(5)},
        {"G", 71, 0, key(7)},
        {"Ctrl+G", 71, ctrl, key(8)},
        {"A", 65, 0, key(9)},
        {"Ctrl+A", 65, ctrl, key(10)},
        {"Alt+A is A", 65, alt, key(9)},
        {"B", 66, 0, key(11)},
        {"Ctrl+B is B", 66, ctrl, key(11)},
        {"H is no shortcut", 72, 0, {}},
        {"Ctrl+X is no shortcut", 88, ctrl, {}},
        {"a lower-case code is no shortcut", 110, 0, {}},
        {"a digit is no shortcut", 49, 0, {}},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.code << row.mask << row.action;
    // clang-format on
}

void TestNotesLogic::shortcuts()
{
    QFETCH(int, keyCode);
    QFETCH(int, mask);
    QFETCH(Action, action);
    QCOMPARE(NoteShortcuts::action(keyCode, mask), action);
    // handles() sees the key code but not the modifiers, so a code has to be a shortcut under all
    // the masks listed for it or under none.
    QCOMPARE(NoteShortcuts::handles(keyCode), action.command != Command::None);
}

void TestNotesLogic::modifierMask_data()
{
    // clang-format off
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("mask");
    QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
    // A single modifier is an enum value and has to be wrapped to fit the column's type; joining
    // two with | already yields the flags type.
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
    QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << 3;
    QTest::newRow("all three") << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << 7;
    // Only Shift, Ctrl and Alt count. Other flags, like the keypad's, are dropped, otherwise they
    // would change the mask the shortcut table is asked with.
    QTest::newRow("Ctrl on the keypad is Ctrl") << (Qt::ControlModifier | Qt::KeypadModifier) << 2;
    // clang-format on
}

void TestNotesLogic::modifierMask()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, mask);
    QCOMPARE(NoteShortcuts::modifierMask(modifiers), mask);
}

void TestNotesLogic::keyboardLooksLikeAPiano_data()
{
    // clang-format off
    QTest::addColumn<QSize>("size");
    // Builds a widget while the table is being filled, which needs a running QApplication;
    // QTEST_MAIN supplies it.
    QTest::newRow("its own size") << PianoKeyboard().sizeHint();
    // 281 is 7 * 40 + 1, so the white keys cannot all be equally wide and the spare pixel has to
    // go to one of them for the row to fill the width.
    QTest::newRow("uneven width") << QSize(281, 97);
    QTest::newRow("small") << QSize(168, 80);
    // clang-format on
}

void TestNotesLogic::keyboardLooksLikeAPiano()
{
    QFETCH(QSize, size);
    PianoKeyboard keyboard;
    keyboard.resize(size);
    // Qt holds back the resize event of a hidden widget until it is shown, so the key geometry is
    // read after this.
    keyboard.show();

    const IntList whites = whitePitchClasses;
    int right = 0;
    for (int p : whites) {
        const QRect key = keyboard.key(p)->geometry();
        QCOMPARE(key.left(), right); // side by side, no gaps
        QCOMPARE(key.top(), 0);
        QCOMPARE(key.height(), size.height());
        QVERIFY(keyboard.key(p)->text().isEmpty());
        // QRect::right() is the last column inside the rectangle, left + width - 1, so the next
        // key starts one further on. After the last key this is the total width.
        right = key.right() + 1;
    }
    QCOMPARE(right, size.width());

    // Each black key stands over the border between the white keys either
    // side of it, narrower and shorter than they are.
    const QStringList captions {"C#", "D#", "F#", "G#", "A#"};
    // The neighbours p - 1 and p + 1 of each of these are white keys, which the checks below rely
    // on.
    const IntList blacks {1, 3, 6, 8, 10};
    for (int i = 0; i < blacks.size(); ++i) {
        const int p = blacks[i];
        const QRect key = keyboard.key(p)->geometry();
        const QRect below = keyboard.key(p - 1)->geometry();
        const QRect above = keyboard.key(p + 1)->geometry();
        QCOMPARE(keyboard.key(p)->text(), captions[i]);
        QVERIFY(key.left() > below.left() && key.left() < below.right());
        QVERIFY(key.right() > above.left() && key.right() < above.right());
        // One pixel of play, because a key's centre is a whole number and cannot always fall
        // exactly on the border.
        QVERIFY(std::abs(key.center().x() - above.left()) <= 1);
        QVERIFY(key.width() < below.width());
        QCOMPARE(key.top(), 0);
        // With a height of 80 the black key has to be taller than 40 and shorter than 60.
        QVERIFY(key.height() < size.height() * 3 / 4);
        QVERIFY(key.height() > size.height() / 2);
        // Drawn over the white keys.
        const QList<QObject *> order = keyboard.children();
        // Siblings are painted in the order of the child list, so a later child covers an earlier
        // one where they overlap.
        QVERIFY(order.indexOf(keyboard.key(p)) > order.indexOf(keyboard.key(p + 1)));
    }
}

QTEST_MAIN(TestNotesLogic)
#include "test_notes_logic.moc"
