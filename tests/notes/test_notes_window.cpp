/*
 * Drives the notes exercise window through its controls and checks the notes it sends, its score
 * labels and the question state held by the application object. init gives a test, or one data row
 * of it, a new NotesApp and window with Auto NEW unticked, and cleanup drops them, so no question
 * or score carries over. A typical test narrows the pool or scripts the random draws, clicks New,
 * answers with piano keys and compares. The draws must be scripted before New is clicked. New
 * waits out its pauses inside the click, so interruptions are queued as timers beforehand and the
 * results can be compared once the click returns.
 */
#include "Controls.h"
#include "Lists.h"
#include "NotesApp.h"
#include "ShortcutTable.h"
#include "exercises/notes/formmelody.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

using controls::click;
using controls::find;
using controls::score;
using controls::setTicked;
using controls::text;
using controls::ticked;
using controls::tickedBoxes;
using controls::untickAutoNew;

// The index is a pitch class from 0 for C to 11 for B, so a key carries no octave. The same click
// answers in Test mode and plays a note in practice mode.
void pressKey(QWidget *window, int index) { click(window, QStringLiteral("tasto_%1").arg(index)); }

// Clicks in list order, which matters because a group is judged note by note. Where Auto NEW is
// ticked, the click that completes a group returns after the next group has been played.
void pressKeys(QWidget *window, const IntList &keys)
{
    for (int key : keys)
        pressKey(window, key);
}

// Leaves exactly these note and octave boxes ticked.
void choosePool(QWidget *window, const IntList &pitchClasses, const IntList &octaveBoxes)
{
    // Boxes missing from the list are unticked as well, so the result does not depend on what was
    // ticked before.
    for (int p = 0; p < 12; ++p)
        setTicked(window, QStringLiteral("Nota_%1").arg(p), pitchClasses.contains(p));
    for (int k = 0; k < 10; ++k)
        setTicked(window, QStringLiteral("octave_%1").arg(k), octaveBoxes.contains(k));
}

// Takes 1 to 10. The combo lists the numbers from 1, so 3 notes is index 2.
void setNotesPerQuestion(QWidget *window, int notes)
{
    find<QComboBox>(window, QStringLiteral("nnotescombo"))->setCurrentIndex(notes - 1);
}

// Setting the value from code works even while the slider is greyed out, as it is with one note
// per question. QSlider clamps the value to its range, 0 to 3000 here.
void setDelay(QWidget *window, int ms) { find<QSlider>(window, QStringLiteral("slidermultinotes"))->setValue(ms); }

// Both the pitch classes ticked at opening and the result of the C major preset. The ascending
// order matters: tickedBoxes results are compared with it, and drawsFor turns a position in it
// into a draw.
const IntList whiteKeys {0, 2, 4, 5, 7, 9, 11};
// Box numbers, not octave numbers of notes: box k holds the notes from 12 * (k + 1), so boxes 3 to
// 6 span 48 to 95.
const IntList startingOctaves {3, 4, 5, 6};

// The draws that make New play these notes from a pool of the given boxes:
// for each note the middle of its octave's share, then of its pitch class's.
std::vector<double> drawsFor(const IntList &notes, const IntList &pitchClasses, const IntList &octaveBoxes)
{
    // With the starting pool, note 64 gives octave box 4, at index 1 of 4, so 1.5 / 4 = 0.375. Its
    // pitch class 4 is at index 2 of 7, so 2.5 / 7 = 0.357. Multiplied back by the list sizes
    // these are 1.5 and 2.5, whose floors are the two indexes.
    std::vector<double> draws;
    for (int note : notes) {
        // Inverts note = 12 * (box + 1) + pitch class. For 95 that is 95 / 12 - 1 = 6, with pitch
        // class 11 left over.
        const int octave = std::min(note / 12, 10) - 1;
        // The note must belong to the pool. For a missing entry indexOf returns -1 and the draw
        // would come out negative. The octave draw has to precede the pitch class draw, because
        // New consumes them in that order, two per note.
        draws.push_back((octaveBoxes.indexOf(octave) + 0.5) / octaveBoxes.size());
        draws.push_back((pitchClasses.indexOf(note % 12) + 0.5) / pitchClasses.size());
    }
    return draws;
}

} // namespace

// Qt Test runs the private slots as tests in the order of declaration. A slot ending in _data
// fills the table for the slot of the same name without the suffix, which then runs once per row.
class TestNotesWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before a test function, and again before the next row of a data-driven
    // one, so rows cannot influence one another.
    void init();
    // Qt Test calls this even after a failed check has made the test return early.
    void cleanup();

    void openingState();
    void delaySliderOnlyForGroups_data();
    void delaySliderOnlyForGroups();
    void poolsAndPresets_data();
    void poolsAndPresets();
    void groupCountsOneQuestionPerNote();
    void groupVerdicts_data();
    void groupVerdicts();
    void oneNoteAnsweredInAnyOctave_data();
    void oneNoteAnsweredInAnyOctave();
    void newStartsAFreshAnswerGroup();
    void emptyPoolKeepsTheQuestion();
    void groupCutShortAsksWhatItPlayed();
    void newDuringAPauseReplacesTheQuestion();
    void repeatPlaysTheGroupAndCountsNothing();
    void practiceKeysPlayTheFifthOctave_data();
    void practiceKeysPlayTheFifthOctave();
    void practiceNewCountsNothing();
    void pianoKeySoundsWhenReleasedOverIt();
    void shortcuts_data();
    void shortcuts();
    void shortcutsByState_data();
    void shortcutsByState();
    void otherKeysReachTheFocusedControl();
    void keysOutsideTheWindowAreNotTaken();
    void revealTextAndFont_data();
    void revealTextAndFont();
    void hiddenAnswersLeaveTheLabel();
    void revealDuringAnOpenQuestionKeepsItOpen();
    void autoNewFollowsAGroup();
    void pausesFollowTheirSliders();
    void closingDuringAPauseStopsTheGroup();
    void reopeningKeepsTheQuestion();
    void everyControlHasAName();

private:
    // Holds the application side of the test: the random source, the recorded notes, the window
    // host and the question state. The state outlives a closed window, which the closing and
    // reopening tests rely on.
    std::unique_ptr<NotesApp> app;
    // A borrowed pointer handed out by app->open(). A test that closes and reopens the window has
    // to assign it again before going on.
    formmelody *window = nullptr;
};

void TestNotesWindow::init()
{
    app = std::make_unique<NotesApp>();
    window = app->open();
    // With Auto NEW left ticked, completing an answer would ask another question and clear the
    // verdict before a test could read it. The tests about automatic questions tick it again
    // themselves.
    untickAutoNew(window);
}

void TestNotesWindow::cleanup()
{
    app.reset();
    // Cleared together with the app, so that no pointer to the old window stays behind until the
    // next init.
    window = nullptr;
}

void TestNotesWindow::openingState()
{
    // A fresh window, Auto NEW as it opens.
    NotesApp fresh;
    // init has already unticked Auto NEW in the shared window, so the opening defaults can be
    // checked only on a second one.
    formmelody *w = fresh.open();
    QCOMPARE(w->objectName(), QStringLiteral("formmelody"));
    QCOMPARE(fresh.host.window(0), w);

    QCOMPARE(find<QGroupBox>(w, "frame2")->title(), QStringLiteral("Notes"));
    QCOMPARE(find<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Octaves"));
    QCOMPARE(find<QGroupBox>(w, "delayframe")->title(), QStringLiteral("Multiple notes delay [ms]"));
    QCOMPARE(text(w, "nnoteslabel"), QStringLiteral("N° of notes"));
    const QStringList noteCaptions {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int p = 0; p < 12; ++p)
        QCOMPARE(find<QCheckBox>(w, QStringLiteral("Nota_%1").arg(p))->text(), noteCaptions[p]);
    const QStringList octaveCaptions {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    for (int k = 0; k < 10; ++k)
        QCOMPARE(find<QCheckBox>(w, QStringLiteral("octave_%1").arg(k))->text(), octaveCaptions[k]);
    const QStringList presetCaptions {"ALL", "C major", "NONE", "ALL", "NONE", "Guitar", "Piano"};
    // The buttons run from Command13 to Command19. The first three act on the note boxes and the
    // last four on the octave boxes, hence two pairs of ALL and NONE; the preset tests refer to
    // them by these numbers.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(find<QPushButton>(w, QStringLiteral("Command%1").arg(13 + i))->text(), presetCaptions[i]);
    QVERIFY(find(w, "Picture1")->isAncestorOf(find(w, "Command16")));

    auto *combo = find<QComboBox>(w, "nnotescombo");
    QCOMPARE(combo->count(), 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(combo->itemText(i), QString::number(i + 1));
    QCOMPARE(combo->currentIndex(), 0);

    // The starting pool: the white keys of octaves 4th to 7th.
    QCOMPARE(tickedBoxes(w, "Nota", 12), whiteKeys);
    QCOMPARE(tickedBoxes(w, "octave", 10), startingOctaves);

    auto *slider = find<QSlider>(w, "slidermultinotes");
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 3000);
    QCOMPARE(slider->singleStep(), 100);
    QCOMPARE(slider->pageStep(), 100);
    QCOMPARE(slider->tickInterval(), 250);
    QCOMPARE(slider->value(), 1250);
    QCOMPARE(text(w, "slidermultinoteslabel"), QStringLiteral("1250"));
    // One note per question has no gap to space out, so the slider and its label start greyed out
    // although they already hold a value.
    QVERIFY(!slider->isEnabled());
    QVERIFY(!find(w, "slidermultinoteslabel")->isEnabled());
    QCOMPARE(find<QSlider>(w, "sliderautonew")->value(), 1250);
    QCOMPARE(text(w, "sliderautonewlabel"), QStringLiteral("1250"));

    QVERIFY(!find(w, "Repeat")->isEnabled());
    QVERIFY(!find(w, "Reveal")->isEnabled());
    QVERIFY(find(w, "New")->isEnabled());
    QVERIFY(find<QRadioButton>(w, "Test")->isChecked());
    QVERIFY(ticked(w, "autonewcheck"));
    QVERIFY(!ticked(w, "noanswers"));
    QCOMPARE(score(w), QStringLiteral("0/0/0/0"));
    // No question is open at the start, and the state says so by being marked as answered.
    QVERIFY(fresh.state.answered);

    for (int p = 0; p < 12; ++p) {
        auto *key = find<QPushButton>(w, QStringLiteral("tasto_%1").arg(p));
        // The white keys have empty captions, while the five black ones show their sharp.
        // everyControlHasAName checks the names that stand in for the missing captions.
        QCOMPARE(key->text(), QStringList({"", "C#", "", "D#", "", "", "F#", "", "G#", "", "A#", ""})[p]);
    }
    // Opening the notes window closes the other four.
    QCOMPARE(QList<int>(fresh.host.closeRequests.begin(), fresh.host.closeRequests.end()), (IntList {1, 2, 3, 4}));
}

void TestNotesWindow::delaySliderOnlyForGroups_data()
{
    // clang-format off
    QTest::addColumn<int>("notes");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("1 note") << 1 << false;
    QTest::newRow("2 notes") << 2 << true;
    QTest::newRow("10 notes") << 10 << true;
    // clang-format on
}

void TestNotesWindow::delaySliderOnlyForGroups()
{
    QFETCH(int, notes);
    QFETCH(bool, enabled);
    // Goes through 5 first so that the 1 note row makes a real change. The combo opens at 1, and
    // setting the same index again emits no signal, so the greying out would go untested.
    setNotesPerQuestion(window, 5);
    setNotesPerQuestion(window, notes);
    QCOMPARE(find(window, "slidermultinotes")->isEnabled(), enabled);
    QCOMPARE(find(window, "slidermultinoteslabel")->isEnabled(), enabled);
}

void TestNotesWindow::poolsAndPresets_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<IntList>("pitchClasses");
    QTest::addColumn<IntList>("octaveBoxes");
    QTest::addColumn<IntList>("notes");

    // Drawing through every entry of the pool in order must give these
    // notes: the draw picks floor(r * n) + 1 of each list.
    IntList starting;
    // Counts octaves as multiples of 12 rather than as box numbers: 4 to 7 correspond to boxes 3
    // to 6. The octave is the outer loop, matching the order in which the test builds its draws.
    for (int octave = 4; octave <= 7; ++octave)
        for (int p : whiteKeys)
            starting << 12 * octave + p;
    QTest::newRow("starting pool: white keys 48..95") << QStringList{} << whiteKeys << startingOctaves << starting;
    // The two NONE buttons come first because a click toggles a box. From an empty pool, one click
    // on Nota_0 and one on octave_4 leave exactly those two ticked, and 12 * (4 + 1) + 0 is 60.
    QTest::newRow("C with 5th is 60")
        << QStringList{"Command15", "Command17", "Nota_0", "octave_4"} << IntList{0} << IntList{4} << IntList{60};
    // The usual sum would give 12 * (9 + 1) + 11 = 131, but the expected note is 119, one octave
    // lower.
    QTest::newRow("B with 10th sounds 119")
        << QStringList{"Command15", "Command17", "Nota_11", "octave_9"} << IntList{11} << IntList{9} << IntList{119};
    // Starts from all twelve notes, so the preset has to untick the five sharps and not merely
    // tick the white keys.
    QTest::newRow("C major after ALL")
        << QStringList{"Command13", "Command14", "Command17", "octave_4"} << whiteKeys << IntList{4}
        << IntList{60, 62, 64, 65, 67, 69, 71};
    QTest::newRow("ALL notes in the 5th")
        << QStringList{"Command15", "Command13", "Command17", "octave_4"} << IntList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
        << IntList{4} << IntList{60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
    // ALL is clicked first to show that the preset removes octaves too: the six boxes outside 3 to
    // 6 must end up unticked. With C alone, the four remaining octaves give 48, 60, 72 and 84.
    QTest::newRow("Guitar after ALL")
        << QStringList{"Command16", "Command18", "Command15", "Nota_0"} << IntList{0} << startingOctaves
        << IntList{48, 60, 72, 84};
    QTest::newRow("Piano after ALL")
        << QStringList{"Command16", "Command19", "Command15", "Nota_0"} << IntList{0} << IntList{2, 3, 4, 5, 6, 7}
        << IntList{36, 48, 60, 72, 84, 96};
    // The note 119 comes twice: box 8 reaches it directly as 12 * 9 + 11, and box 9 comes down to
    // it from 131.
    QTest::newRow("ALL octaves, B: the 10th sounds 119")
        << QStringList{"Command16", "Command15", "Nota_11"} << IntList{11} << IntList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
        << IntList{23, 35, 47, 59, 71, 83, 95, 107, 119, 119};
    QTest::newRow("NONE after ALL unticks every octave box")
        << QStringList{"Command16", "Command17", "octave_1"} << whiteKeys << IntList{1}
        << IntList{24, 26, 28, 29, 31, 33, 35};
    // clang-format on
}

void TestNotesWindow::poolsAndPresets()
{
    QFETCH(QStringList, clicks);
    QFETCH(IntList, pitchClasses);
    QFETCH(IntList, octaveBoxes);
    QFETCH(IntList, notes);
    // The clicks must run in the listed order, since a preset overwrites what earlier clicks
    // ticked.
    for (const QString &name : clicks)
        click(window, name);
    QCOMPARE(tickedBoxes(window, "Nota", 12), pitchClasses);
    QCOMPARE(tickedBoxes(window, "octave", 10), octaveBoxes);

    std::vector<double> draws;
    for (int o = 0; o < octaveBoxes.size(); ++o)
        for (int p = 0; p < pitchClasses.size(); ++p) {
            // Aims at the middle of an entry's share, where rounding cannot tip the draw into a
            // neighbour. For the third of seven, 2.5 / 7 times 7 is about 2.5, with floor 2.
            draws.push_back((o + 0.5) / octaveBoxes.size());
            draws.push_back((p + 0.5) / pitchClasses.size());
        }
    // The script holds two draws per expected note, and the window still asks one note per
    // question, so one click on New uses up one pair.
    app->random.setScript(draws);
    for (int i = 0; i < notes.size(); ++i)
        click(window, "New");
    QCOMPARE(toList(app->notesSent()), notes);
    QVERIFY(app->boxes.boxes.empty());
}

void TestNotesWindow::groupCountsOneQuestionPerNote()
{
    setNotesPerQuestion(window, 3);
    // Long enough for the 1 ms sampler to fire several times in a pause, so that the states after
    // the first and the second note are both seen.
    setDelay(window, 30);
    // What the score shows whenever New lets events through, against the
    // notes played by then.
    QList<QPair<int, QString>> seen;
    QTimer sampler;
    sampler.setInterval(1);
    // The timer can fire only while events are processed. As sampling stops right after the click,
    // the samples come from inside New's own waiting.
    connect(&sampler, &QTimer::timeout, this, [&] {
        seen.append({static_cast<int>(app->notesSent().size()), text(window, "questlabel")});
    });
    sampler.start();
    click(window, "New");
    sampler.stop();

    QCOMPARE(app->notesSent().size(), std::size_t(3));
    QCOMPARE(text(window, "questlabel"), QStringLiteral("3"));
    bool sawFirst = false, sawSecond = false;
    for (const auto &[sent, questions] : seen) {
        // The question count must match the notes played at that very moment, so it grows as a
        // note goes out and is not raised by 3 at the start or end of the group.
        QCOMPARE(questions, QString::number(sent));
        sawFirst |= sent == 1;
        sawSecond |= sent == 2;
    }
    // Guards against an empty or one-sided sample list, with which the loop above would pass
    // without having checked a pause.
    QVERIFY(sawFirst && sawSecond);
    QVERIFY(!app->state.answered);
    // In Test mode an open question keeps Reveal greyed out, while Repeat is available once
    // something has been played.
    QVERIFY(!find(window, "Reveal")->isEnabled());
    QVERIFY(find(window, "Repeat")->isEnabled());
}

void TestNotesWindow::groupVerdicts_data()
{
    // clang-format off
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<IntList>("keys");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");

    // The score reads questions, judged groups, right notes and percentage. Three notes asked in
    // one group and answered correctly give 3, 1, 3 and 3 * 100 / 3 = 100.
    QTest::newRow("C E G answered C E G") << IntList{60, 64, 67} << IntList{0, 4, 7} << "Right!" << "3/1/3/100";
    QTest::newRow("C E G answered E C G: order matters")
        << IntList{60, 64, 67} << IntList{4, 0, 7} << "Wrong!" << "3/1/0/0";
    // The first two keys are right, yet the right count stays 0: a group earns its notes together
    // or not at all.
    QTest::newRow("one wrong key makes it all wrong") << IntList{60, 64, 67} << IntList{0, 4, 9} << "Wrong!"
                                                      << "3/1/0/0";
    // Reduced modulo 12, the notes 48, 76 and 91 are 0, 4 and 7, the very keys pressed.
    QTest::newRow("octaves do not matter") << IntList{48, 76, 91} << IntList{0, 4, 7} << "Right!" << "3/1/3/100";
    QTest::newRow("a repeated note") << IntList{50, 50} << IntList{2, 2} << "Right!" << "2/1/2/100";
    QTest::newRow("five notes") << IntList{95, 48, 65, 71, 86} << IntList{11, 0, 5, 11, 2} << "Right!"
                                << "5/1/5/100";
    // clang-format on
}

void TestNotesWindow::groupVerdicts()
{
    QFETCH(IntList, notes);
    QFETCH(IntList, keys);
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    // The combo must match the length of the row's list, because New draws as many notes as the
    // combo says and the script holds draws for just those.
    setNotesPerQuestion(window, static_cast<int>(notes.size()));
    setDelay(window, 0);
    app->random.setScript(drawsFor(notes, whiteKeys, startingOctaves));
    click(window, "New");
    QCOMPARE(toList(app->notesSent()), notes);

    // Every key but the last. An unfinished group must show no verdict and add nothing to the
    // answer count, even when a key already pressed was wrong.
    pressKeys(window, keys.mid(0, keys.size() - 1));
    QCOMPARE(text(window, "rightwronglabel"), QString());
    QCOMPARE(text(window, "anslabel"), QStringLiteral("0"));
    pressKey(window, keys.last());
    QCOMPARE(text(window, "rightwronglabel"), verdict);
    // The leading colons are needed: QFETCH has declared a local variable named score, which hides
    // the helper function of the same name.
    QCOMPARE(::score(window), score);
    QVERIFY(app->state.answered);
    // Keys make no sound in Test mode.
    QCOMPARE(toList(app->notesSent()), notes);

    // The question is closed: another full group changes nothing.
    pressKeys(window, keys);
    QCOMPARE(::score(window), score);
}

void TestNotesWindow::oneNoteAnsweredInAnyOctave_data()
{
    // clang-format off
    QTest::addColumn<int>("note");
    QTest::addColumn<bool>("byLetter");
    for (int note : {52, 64, 76}) {
        QTest::addRow("%d by key 4", note) << note << false;
        QTest::addRow("%d by the letter E", note) << note << true;
    }
    // clang-format on
}

void TestNotesWindow::oneNoteAnsweredInAnyOctave()
{
    QFETCH(int, note);
    QFETCH(bool, byLetter);
    app->random.setScript(drawsFor({note}, whiteKeys, startingOctaves));
    click(window, "New");
    QCOMPARE(toList(app->notesSent()), IntList {note});
    // The letter goes to the window as a key press and has to lead to the same verdict as the
    // button. 52, 64 and 76 are all E, so key 4 is right for each of them.
    if (byLetter)
        QTest::keyClick(window, Qt::Key_E);
    else
        pressKey(window, 4);
    QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(score(window), QStringLiteral("1/1/1/100"));
}

void TestNotesWindow::newStartsAFreshAnswerGroup()
{
    setNotesPerQuestion(window, 3);
    setDelay(window, 0);
    // Six notes scripted for two groups of three. The second New goes on reading where the first
    // one stopped.
    app->random.setScript(drawsFor({60, 64, 67, 62, 65, 69}, whiteKeys, startingOctaves));
    click(window, "New");
    pressKeys(window, {0, 4}); // two keys of three, then a new question
    click(window, "New");
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67, 62, 65, 69}));

    // This is the third key press since the first New. Had the two earlier keys been kept, it
    // would complete a group and bring up a verdict here.
    pressKey(window, 2);
    QCOMPARE(text(window, "anslabel"), QStringLiteral("0"));
    QCOMPARE(text(window, "rightwronglabel"), QString());
    // Keys 2, 5 and 9 answer 62, 65 and 69. Six notes have been asked by now and three answered
    // correctly, so the percentage is 3 * 100 / 6 = 50.
    pressKeys(window, {5, 9});
    QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(score(window), QStringLiteral("6/1/3/50"));
}

void TestNotesWindow::emptyPoolKeepsTheQuestion()
{
    setNotesPerQuestion(window, 3);
    setDelay(window, 0);
    app->random.setScript(drawsFor({60, 64, 67}, whiteKeys, startingOctaves));
    click(window, "New");
    // One key of the answer is given before the failed New, to check later that this New does not
    // throw away the beginning of the answer.
    pressKey(window, 0);
    app->service.clear();

    // No octave ticked and more notes asked for: New plays and counts nothing.
    click(window, "Command17");
    setNotesPerQuestion(window, 5);
    // A verdict is planted by hand because none has been given yet. Without it, the check that New
    // clears the label would pass on a label that was empty anyway.
    find<QLabel>(window, "rightwronglabel")->setText(QStringLiteral("Right!"));
    click(window, "New");
    QVERIFY(app->notesSent().empty());
    QCOMPARE(text(window, "rightwronglabel"), QString());
    QCOMPARE(text(window, "questlabel"), QStringLiteral("3"));
    QVERIFY(find(window, "Repeat")->isEnabled());

    // The old question is whole: Repeat plays its three notes, and its
    // answer, begun before, is completed and judged.
    click(window, "Repeat");
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67}));
    // Two more keys complete the answer begun with key 0. The group is judged at three notes
    // although the combo now says 5, so its length comes from the question and not from the
    // control.
    pressKeys(window, {4, 7});
    QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(score(window), QStringLiteral("3/1/3/100"));

    // Nothing ticked at all before any question: nothing to repeat either.
    NotesApp fresh;
    formmelody *w = fresh.open();
    click(w, "Command15");
    click(w, "New");
    // The key is used because the Repeat button is disabled here and would ignore a click. The
    // shortcut runs regardless and must cope with having no notes to play.
    QTest::keyClick(w, Qt::Key_R);
    QVERIFY(fresh.notesSent().empty());
    QVERIFY(!find(w, "Repeat")->isEnabled());
    QVERIFY(fresh.boxes.boxes.empty());
}

void TestNotesWindow::groupCutShortAsksWhatItPlayed()
{
    // Three notes are requested but the script has draws for one. Once the octaves are gone, no
    // second note is chosen.
    setNotesPerQuestion(window, 3);
    setDelay(window, 20);
    app->random.setScript(drawsFor({64}, whiteKeys, startingOctaves));
    // The user unticks every octave in the pause after the first note.
    QTimer::singleShot(0, this, [this] { click(window, "Command17"); });
    click(window, "New");
    QCOMPARE(toList(app->notesSent()), IntList {64});
    QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));

    click(window, "Repeat");
    QCOMPARE(toList(app->notesSent()), (IntList {64, 64}));
    // A single key completes the answer, so the question has shrunk to the one note that was
    // heard. Waiting for three keys would leave it open with no verdict.
    pressKey(window, 4);
    QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(score(window), QStringLiteral("1/1/1/100"));
    QCOMPARE(text(window, "showlabel"), QStringLiteral("E "));
}

void TestNotesWindow::newDuringAPauseReplacesTheQuestion()
{
    setNotesPerQuestion(window, 3);
    setDelay(window, 20);
    // The interrupted group takes the first pair of draws, for 60. The group started by the N key
    // takes the next three, for 62, 64 and 65.
    app->random.setScript(drawsFor({60, 62, 64, 65}, whiteKeys, startingOctaves));
    QTimer::singleShot(0, this, [this] { QTest::keyClick(window, Qt::Key_N); });
    click(window, "New");
    // The group interrupted after its first note stops; the new one is whole.
    QCOMPARE(toList(app->notesSent()), (IntList {60, 62, 64, 65}));
    // The note that was heard before the interruption stays counted: 1 + 3 = 4. It is no longer
    // part of the question, as Repeat and the answer below show.
    QCOMPARE(text(window, "questlabel"), QStringLiteral("4"));
    app->service.clear();
    setDelay(window, 0);
    click(window, "Repeat");
    QCOMPARE(toList(app->notesSent()), (IntList {62, 64, 65}));
    pressKeys(window, {2, 4, 5});
    QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
}

void TestNotesWindow::repeatPlaysTheGroupAndCountsNothing()
{
    setNotesPerQuestion(window, 4);
    setDelay(window, 0);
    app->random.setScript(drawsFor({95, 48, 71, 60}, whiteKeys, startingOctaves));
    click(window, "New");
    // Both ways of repeating, the button and the R key, are compared with this one snapshot of the
    // score.
    const QString before = score(window);
    app->service.clear();
    click(window, "Repeat");
    QTest::keyClick(window, Qt::Key_R);
    QCOMPARE(toList(app->notesSent()), (IntList {95, 48, 71, 60, 95, 48, 71, 60}));
    QCOMPARE(score(window), before);
    // Repeating must not close the question, which can still be answered afterwards.
    QVERIFY(!app->state.answered);
}

void TestNotesWindow::practiceKeysPlayTheFifthOctave_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    for (int key = 0; key < 12; ++key)
        QTest::addRow("key %d", key) << key;
    // clang-format on
}

void TestNotesWindow::practiceKeysPlayTheFifthOctave()
{
    QFETCH(int, key);
    // The question is 67, a G, so the revealed text differs from what most of the tried keys stand
    // for, and a key that overwrote the label would show up.
    app->random.setScript(drawsFor({67}, whiteKeys, startingOctaves));
    click(window, "New");
    click(window, "Notest");
    click(window, "Reveal");
    QCOMPARE(text(window, "showlabel"), QStringLiteral("G "));
    app->service.clear();

    pressKey(window, key);
    // Practice keys sound from 60 upwards whatever octave the question was in: key 0 plays 60 and
    // key 11 plays 71.
    QCOMPARE(toList(app->notesSent()), IntList {60 + key});
    // The 1 comes from the New clicked while still in Test mode. Pressing a key in practice adds
    // neither a question nor an answer.
    QCOMPARE(score(window), QStringLiteral("1/0/0/0"));
    QCOMPARE(text(window, "showlabel"), QStringLiteral("G "));
    QCOMPARE(text(window, "rightwronglabel"), QString());
    // The press must not be stored as part of an answer either, or it would count towards the next
    // group.
    QCOMPARE(app->state.answer.answerpos, 0);
}

void TestNotesWindow::practiceNewCountsNothing()
{
    click(window, "Notest");
    setNotesPerQuestion(window, 2);
    setDelay(window, 0);
    click(window, "New");
    QCOMPARE(app->notesSent().size(), std::size_t(2));
    QCOMPARE(score(window), QStringLiteral("0/0/0/0"));
    QVERIFY(find(window, "Reveal")->isEnabled());
    // A question asked in practice is not opened for answering, although its notes are played and
    // can be revealed.
    QVERIFY(app->state.answered);
}

void TestNotesWindow::pianoKeySoundsWhenReleasedOverIt()
{
    click(window, "Notest");
    auto *key = find<QPushButton>(window, "tasto_6");
    QTest::mousePress(key, Qt::LeftButton);
    QVERIFY(key->isDown());
    QVERIFY(app->notesSent().empty());
    QTest::mouseRelease(key, Qt::LeftButton);
    QVERIFY(!key->isDown());
    QCOMPARE(toList(app->notesSent()), IntList {66});

    // Pressed, then let go somewhere else: no note.
    QTest::mousePress(key, Qt::LeftButton);
    // The point is relative to the key, so it lies above and to the left of it. The release still
    // goes to the pressed key but falls outside it, which in Qt means no click.
    QTest::mouseRelease(key, Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(-5, -5));
    QVERIFY(!key->isDown());
    QCOMPARE(toList(app->notesSent()), IntList {66});
}

void TestNotesWindow::shortcuts_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("practice");
    // What follows the key press, after a New has asked the note E 64.
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<QString>("questions");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("verdict");

    // A default-constructed flag set means that no modifier is held.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const QString combo = QStringLiteral("nnotescombo");
    const QString box = QStringLiteral("Nota_3");

    // Test mode.
    QTest::newRow("N") << int(Qt::Key_N) << none << combo << false << IntList{64} << "2" << "" << "";
    // The test narrows the pool to a single note, so a second New plays 64 again, and the count
    // going from 1 to 2 is what proves that a question was asked.
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << combo << false << IntList{64} << "2" << "" << "";
    // The focus is on a check box here. A count of 3 would mean that the key press had been
    // handled twice.
    QTest::newRow("Alt+N asks once") << int(Qt::Key_N) << alt << box << false << IntList{64} << "2" << "" << "";
    QTest::newRow("R") << int(Qt::Key_R) << none << combo << false << IntList{64} << "1" << "" << "";
    QTest::newRow("V during an open question") << int(Qt::Key_V) << none << combo << false << IntList{} << "1"
                                               << "E " << "";
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << box << false << IntList{} << "1" << "E " << "";
    QTest::newRow("S") << int(Qt::Key_S) << none << combo << false << IntList{} << "0" << "" << "";
    QTest::newRow("E answers") << int(Qt::Key_E) << none << combo << false << IntList{} << "1" << "E " << "Right!";
    // E has no sharp key of its own, so Ctrl leaves it unchanged. The same holds for B in the
    // practice rows.
    QTest::newRow("Ctrl+E answers E") << int(Qt::Key_E) << ctrl << combo << false << IntList{} << "1" << "E "
                                      << "Right!";
    QTest::newRow("F answers wrong") << int(Qt::Key_F) << none << box << false << IntList{} << "1" << "E "
                                     << "Wrong!";
    QTest::newRow("H is ignored") << int(Qt::Key_H) << none << combo << false << IntList{} << "1" << "" << "";
    // Where the focus is does not matter.
    for (const char *focus : {"octave_0", "New", "sliderautonew", "Test", "Reset", "noanswers"})
        QTest::addRow("N with the focus on %s", focus)
            << int(Qt::Key_N) << none << QString::fromLatin1(focus) << false << IntList{64} << "2" << "" << "";

    // Practice mode: the key plays what it stands for.
    struct Row {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int note;
    };
    // Ctrl alone raises C, D, F, G and A by a semitone, as from 60 to 61 for C. Together with
    // Shift or Alt it has no such effect, and Shift or Alt alone changes nothing.
    const Row keys[] = {
        {"C", Qt::Key_C, none, 60},
        {"Ctrl+C", Qt::Key_C, ctrl, 61},
        {"Ctrl+Shift+C", Qt::Key_C, ctrl | shift, 60},
        {"Ctrl+Alt+C", Qt::Key_C, ctrl | alt, 60},
        {"D", Qt::Key_D, none, 62},
        {"Ctrl+D", Qt::Key_D, ctrl, 63},
        {"E", Qt::Key_E, none, 64},
        {"Ctrl+E", Qt::Key_E, ctrl, 64},
        {"F", Qt::Key_F, none, 65},
        {"Ctrl+F", Qt::Key_F, ctrl, 66},
        {"Shift+F", Qt::Key_F, shift, 65},
        {"G", Qt::Key_G, none, 67},
        {"Ctrl+G", Qt::Key_G, ctrl, 68},
        {"A", Qt::Key_A, none, 69},
        {"Ctrl+A", Qt::Key_A, ctrl, 70},
        {"Alt+A", Qt::Key_A, alt, 69},
        {"B", Qt::Key_B, none, 71},
        {"Ctrl+B", Qt::Key_B, ctrl, 71},
    };
    // The question count stays at 1, from the New clicked before the switch to practice. The note
    // 64 of that New is cleared from the record, so the list holds just what the key played.
    for (const Row &row : keys)
        QTest::addRow("practice %s", row.name)
            << int(row.key) << row.modifiers << combo << true << IntList{row.note} << "1" << "" << "";
    QTest::newRow("practice V") << int(Qt::Key_V) << none << box << true << IntList{} << "1" << "E " << "";
    QTest::newRow("practice N") << int(Qt::Key_N) << none << box << true << IntList{64} << "1" << "" << "";
    // clang-format on
}

void TestNotesWindow::shortcuts()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, focus);
    QFETCH(bool, practice);
    QFETCH(IntList, notes);
    QFETCH(QString, questions);
    QFETCH(QString, shown);
    QFETCH(QString, verdict);

    // One pitch class and one octave leave 12 * (4 + 1) + 4 = 64 as the only possible note, so no
    // draws need scripting.
    choosePool(window, {4}, {4});
    click(window, "New");
    if (practice)
        click(window, "Notest");
    // Confirms the starting point: in the Test rows Reveal is disabled, so a V that shows the
    // answer there cannot have gone through an enabled button.
    QCOMPARE(find(window, "Reveal")->isEnabled(), practice);
    // Drops the note of the setup question, so that only sounds caused by the key press are
    // compared.
    app->service.clear();

    QWidget *target = find(window, focus);
    target->setFocus();
    // Sent to the focused control rather than to the window, because the window has to catch the
    // key before that control can use it.
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(toList(app->notesSent()), notes);
    QCOMPARE(text(window, "questlabel"), questions);
    QCOMPARE(text(window, "showlabel"), shown);
    QCOMPARE(text(window, "rightwronglabel"), verdict);
    // The focused control must not have reacted as well: the combo keeps its entry, and Nota_3 is
    // not ticked by a key meant for the window.
    QCOMPARE(find<QComboBox>(window, "nnotescombo")->currentIndex(), 0);
    QCOMPARE(tickedBoxes(window, "Nota", 12), IntList {4});
}

// The notes window's keys call their handlers, greyed-out buttons or not: V
// shows the answer of an open Test question, S resets in practice mode.
void TestNotesWindow::shortcutsByState_data()
{
    // clang-format off
    using enum shortcuts::State;
    // This class has a slot that is also called shortcuts, but a name in front of :: is looked up
    // among namespaces and types only, so this means the namespace.
    shortcuts::addColumns();
    // After the state, a row gives the expected score, whether notes are played, and the text in
    // the answer label.
    shortcuts::addRow("N before any question asks", Qt::Key_N, BeforeQuestion, "1/0/0/0", true, "");
    shortcuts::addRow("R before any question plays nothing", Qt::Key_R, BeforeQuestion, "0/0/0/0", false, "");
    shortcuts::addRow("S before any question resets", Qt::Key_S, BeforeQuestion, "0/0/0/0", false, "");
    shortcuts::addRow("N during an open question asks again", Qt::Key_N, OpenQuestion, "2/0/0/0", true, "");
    shortcuts::addRow("R during an open question repeats", Qt::Key_R, OpenQuestion, "1/0/0/0", true, "");
    shortcuts::addRow("V during an open question shows it", Qt::Key_V, OpenQuestion, "1/0/0/0", false, "E ");
    shortcuts::addRow("S during an open question resets", Qt::Key_S, OpenQuestion, "0/0/0/0", false, "");
    // The percentage stays at 100 although two questions have now been asked with one right: it is
    // worked out when a group is judged, not when a new one is asked.
    shortcuts::addRow("N after the answer asks", Qt::Key_N, Answered, "2/1/1/100", true, "");
    shortcuts::addRow("R after the answer repeats", Qt::Key_R, Answered, "1/1/1/100", true, "E ");
    shortcuts::addRow("V after the answer shows it", Qt::Key_V, Answered, "1/1/1/100", false, "E ");
    shortcuts::addRow("S after the answer resets", Qt::Key_S, Answered, "0/0/0/0", false, "");
    shortcuts::addRow("N in practice asks uncounted", Qt::Key_N, Practice, "1/0/0/0", true, "");
    shortcuts::addRow("R in practice repeats", Qt::Key_R, Practice, "1/0/0/0", true, "");
    shortcuts::addRow("V in practice reveals", Qt::Key_V, Practice, "1/0/0/0", false, "E ");
    shortcuts::addRow("S in practice resets", Qt::Key_S, Practice, "0/0/0/0", false, "");
    // clang-format on
}

void TestNotesWindow::shortcutsByState()
{
    choosePool(window, {4}, {4});
    // Key 4 is the right answer to the one note the pool allows, which fits the 100 percent
    // expected in the answered rows.
    shortcuts::check(window, *app, QStringLiteral("tasto_4"));
}

void TestNotesWindow::otherKeysReachTheFocusedControl()
{
    auto *combo = find<QComboBox>(window, "nnotescombo");
    combo->setFocus();
    // Down is not one of the window's shortcuts, so it must reach the combo and move it from 1 to
    // 2 notes. The delay slider becoming enabled shows that the change took its normal effect.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(find(window, "slidermultinotes")->isEnabled());
    auto *box = find<QCheckBox>(window, "Nota_1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QVERIFY(app->notesSent().empty());
}

void TestNotesWindow::keysOutsideTheWindowAreNotTaken()
{
    // A separate top-level widget in the same application. A filter that caught keys throughout
    // the application would react to this N.
    QWidget elsewhere;
    elsewhere.show();
    QTest::keyClick(&elsewhere, Qt::Key_N);
    QVERIFY(app->notesSent().empty());
    QCOMPARE(text(window, "questlabel"), QStringLiteral("0"));
}

void TestNotesWindow::revealTextAndFont_data()
{
    // clang-format off
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("points");
    QTest::newRow("one note") << IntList{64} << "E " << 18.0;
    // The text keeps a space before the sharp sign except in A#, and a space follows every note.
    QTest::newRow("C# E G") << IntList{61, 64, 67} << "C # E G " << 18.0;
    QTest::newRow("five notes") << IntList{61, 63, 66, 68, 70} << "C # D # F # G # A# " << 18.0;
    // Together with the five-note row this pins down where the font shrinks: five notes still use
    // 18 points and six already use 10.
    QTest::newRow("six notes") << IntList{60, 61, 62, 63, 64, 65} << "C C # D D # E F " << 10.0;
    QTest::newRow("ten notes") << IntList{71, 70, 69, 68, 67, 66, 65, 64, 63, 62} << "B A# A G # G F # F E D # D "
                               << 10.0;
    // clang-format on
}

void TestNotesWindow::revealTextAndFont()
{
    QFETCH(IntList, notes);
    QFETCH(QString, shown);
    QFETCH(double, points);
    const IntList all {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Sharps are needed here, so all twelve pitch classes are ticked. The same two lists must go
    // to drawsFor, whose draws depend on the positions in them.
    choosePool(window, all, {4});
    setNotesPerQuestion(window, static_cast<int>(notes.size()));
    setDelay(window, 0);
    app->random.setScript(drawsFor(notes, all, {4}));
    click(window, "New");
    QCOMPARE(toList(app->notesSent()), notes);

    // After a verdict, right or wrong.
    for (int i = 0; i < notes.size(); ++i)
        pressKey(window, 0);
    auto *label = find<QLabel>(window, "showlabel");
    QCOMPARE(label->text(), shown);
    QCOMPARE(label->font().pointSizeF(), points);

    // On request in practice mode.
    click(window, "Notest");
    // Switching to practice empties the label, so the text checked after Reveal is newly written
    // and not left over from the verdict.
    QCOMPARE(label->text(), QString());
    click(window, "Reveal");
    QCOMPARE(label->text(), shown);
    QCOMPARE(label->font().pointSizeF(), points);
}

void TestNotesWindow::hiddenAnswersLeaveTheLabel()
{
    // Hiding is then tried on three routes to the answer text: the V key, a verdict and the Reveal
    // button. The verdict itself still has to appear.
    click(window, "noanswers");
    choosePool(window, {4}, {4});
    click(window, "New");
    QTest::keyClick(window, Qt::Key_V);
    QCOMPARE(text(window, "showlabel"), QString());
    pressKey(window, 4);
    QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(text(window, "showlabel"), QString());
    click(window, "Notest");
    click(window, "Reveal");
    QCOMPARE(text(window, "showlabel"), QString());
}

void TestNotesWindow::revealDuringAnOpenQuestionKeepsItOpen()
{
    choosePool(window, {4}, {4});
    click(window, "New");
    QTest::keyClick(window, Qt::Key_V);
    QCOMPARE(text(window, "showlabel"), QStringLiteral("E "));
    QVERIFY(!app->state.answered);
    QCOMPARE(score(window), QStringLiteral("1/0/0/0"));
    // The answer is still judged and counted as right after the notes have been shown, since
    // revealing neither closes the question nor costs points.
    QTest::keyClick(window, Qt::Key_E);
    QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(score(window), QStringLiteral("1/1/1/100"));
}

void TestNotesWindow::autoNewFollowsAGroup()
{
    click(window, "autonewcheck");
    // With no pause the next group is played inside the click on the second key, which is why its
    // notes can be checked directly afterwards.
    find<QSlider>(window, "sliderautonew")->setValue(0);
    setNotesPerQuestion(window, 2);
    setDelay(window, 0);
    app->random.setScript(drawsFor({60, 62, 64, 65}, whiteKeys, startingOctaves));
    click(window, "New");
    pressKeys(window, {0, 2});
    // The percentage of the judged group; the next group is asked at once
    // and clears the verdict.
    QCOMPARE(score(window), QStringLiteral("4/1/2/100"));
    QCOMPARE(toList(app->notesSent()), (IntList {60, 62, 64, 65}));
    QCOMPARE(text(window, "rightwronglabel"), QString());
    QVERIFY(!app->state.answered);
}

// The notes of a group are spaced by the delay slider and nothing waits
// after the last; the next group follows the Auto NEW pause.
void TestNotesWindow::pausesFollowTheirSliders()
{
    click(window, "autonewcheck");
    find<QSlider>(window, "sliderautonew")->setValue(300);
    setNotesPerQuestion(window, 3);
    setDelay(window, 100);
    app->random.setScript(drawsFor({60, 62, 64, 65, 67, 69}, whiteKeys, startingOctaves));
    click(window, "New");
    QCOMPARE(toList(app->notesSent()), (IntList {60, 62, 64}));
    // A wait after the last note would take the full 100 ms of the slider before the click
    // returned, so less than that shows there was none.
    QVERIFY(controls::msSinceLastMessage(app->service) < 100);
    // Leaves just the second group in the record, so event k below is note k of that group and the
    // gap between the groups is not measured.
    app->service.clear();
    // Taken before the first key, hence slightly before the verdict that starts the pause. The
    // measured times can therefore only be longer than the real waits.
    const auto answered = std::chrono::steady_clock::now();
    pressKeys(window, {0, 2, 4});
    QCOMPARE(toList(app->notesSent()), (IntList {65, 67, 69}));
    // The waits keep a beat (a late note does not delay the next), so each
    // note is checked against its time counted from the answer.
    const auto &events = app->service.events;
    for (std::size_t k = 0; k < events.size(); ++k) {
        const double at = std::chrono::duration<double, std::milli>(events[k].time - answered).count();
        // The earliest allowed times are 300, 400 and 500 ms for the three notes, less half a
        // millisecond of tolerance. Being late is not a failure here.
        QVERIFY2(at >= 300 + 100 * static_cast<double>(k) - 0.5, qPrintable(QString::number(at)));
    }
    for (double gap : controls::noteGapsMs(app->service))
        QVERIFY2(gap < 300, qPrintable(QString::number(gap)));
}

void TestNotesWindow::closingDuringAPauseStopsTheGroup()
{
    setNotesPerQuestion(window, 3);
    setDelay(window, 20);
    // Runs during the pause after the first note, so New resumes after its own window has been
    // closed and has to stop there without sounding the next note.
    QTimer::singleShot(0, this, [this] { app->host.closeExercise(formmelody::exercise); });
    click(window, "New");
    QVERIFY(!app->host.window(formmelody::exercise));
    QCOMPARE(app->notesSent().size(), std::size_t(1));
    // The state belongs to the application, so it can still be read. It holds the one note that
    // was played, not the three requested.
    QCOMPARE(app->state.questnotes.size(), std::size_t(1));
}

void TestNotesWindow::reopeningKeepsTheQuestion()
{
    setNotesPerQuestion(window, 2);
    setDelay(window, 0);
    app->random.setScript(drawsFor({83, 50}, whiteKeys, startingOctaves));
    click(window, "New");
    // Changes the pool before closing, so that the white keys found later show that the boxes
    // start afresh with a new window.
    click(window, "Command13");
    app->host.closeExercise(formmelody::exercise);
    app->service.clear();

    // Replaces the pointer to the closed window; the helpers below must work on the new one.
    window = app->open();
    QCOMPARE(score(window), QStringLiteral("0/0/0/0"));
    QCOMPARE(tickedBoxes(window, "Nota", 12), whiteKeys);
    QVERIFY(!find(window, "Repeat")->isEnabled());
    // The question was open at closing but is marked as answered after reopening, so its notes can
    // be heard and revealed but no longer answered for points.
    QVERIFY(app->state.answered);
    // R works while Repeat is greyed out.
    setDelay(window, 0);
    // The notes 83 and 50 come from the kept state. The delay is set to 0 again beforehand because
    // the new window opens at 1250 ms.
    QTest::keyClick(window, Qt::Key_R);
    QCOMPARE(toList(app->notesSent()), (IntList {83, 50}));
    click(window, "Notest");
    click(window, "Reveal");
    QCOMPARE(text(window, "showlabel"), QStringLiteral("B D "));
}

// Screen readers can name every control, the white keys and the sliders
// included.
void TestNotesWindow::everyControlHasAName()
{
    // Comparing with an empty list rather than testing for emptiness makes a failure report the
    // difference between the lists.
    QCOMPARE(controls::unnamedControls(window), QStringList {});
    QCOMPARE(find(window, "tasto_0")->accessibleName(), QStringLiteral("Answer C"));
    QCOMPARE(find(window, "tasto_6")->accessibleName(), QStringLiteral("Answer F#"));
}

// Supplies a main function that creates the QApplication the widgets need. The moc output is
// included below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestNotesWindow)
#include "test_notes_window.moc"
