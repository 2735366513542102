// What the harmony window does unlike the other catalogue windows: its keys
// and degree chords, "2 roots", a practice press that becomes the question,
// the key named in the reveal. What the catalogue windows share is tested
// over all four in tests/exercise.
#include "Controls.h"
#include "HarmonyApp.h"
#include "Lists.h"
#include "QueuedInput.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

using controls::click;
using controls::find;
using controls::score;
using controls::setTicked;
using controls::text;

namespace {

// Degrees count from 0, as they do in state.drawn and in the widget names: V is 4, its box chord_4
// and its button playchord_4.
constexpr int I = 0, II = 1, III = 2, IV = 3, V = 4, VI = 5, VII = 6;
// Tonic list entries.
constexpr int fixedC = 0, fixedD = 2, fixedF = 5, fixedFsharp = 6, fixedG = 7, fixedA = 9, fixedB = 11;
// Entries of the inversions list.
constexpr int rootPosition = 0, anyInversion = 1;

QString boxName(int degree) { return QStringLiteral("chord_%1").arg(degree); }

QString buttonName(int degree) { return QStringLiteral("playchord_%1").arg(degree); }

QCheckBox *box(QWidget *window, int degree) { return find<QCheckBox>(window, boxName(degree)); }

QPushButton *answerButton(QWidget *window, int degree) { return find<QPushButton>(window, buttonName(degree)); }

// Leaves exactly these degrees ticked, clicking the boxes as the user would.
void tickOnly(QWidget *window, const IntList &degrees) { controls::tickOnly(window, "chord", 7, degrees); }

// Tonic and mode are separate controls, so a key takes both steps. Entries follow the tonic list,
// not note numbers: 9 with minor is A minor.
void chooseKey(QWidget *window, int entry, bool minor)
{
    find<QComboBox>(window, "Combo1")->setCurrentIndex(entry);
    click(window, minor ? "optminor" : "optmajor");
}

// Affects questions drawn from now on; one already asked keeps its inversion.
void chooseInversions(QWidget *window, int entry) { find<QComboBox>(window, "inversions")->setCurrentIndex(entry); }

// The time matters for arpeggios only; a block chord ignores it.
void setPause(QWidget *window, int ms) { controls::setSlider(window, "sliderintervals", ms); }

// Sends the click directly, so in practice the call returns only when the notes, and an arpeggio's
// pauses, are over. QueuedInput is used where a click has to arrive while notes are playing.
void pressAnswer(QWidget *window, int degree) { QTest::mouseClick(answerButton(window, degree), Qt::LeftButton); }

// The value of r that draws entry k (from 1) of an n-entry list.
double drawing(int entry, int n) { return ScriptedRandom::picking(entry - 1, n); }

// The gaps in milliseconds between the note-ons sent, and from the last one
// to the given moment.
QList<double> gapsAfterNoteOns(const RecordingMidiService &service, std::chrono::steady_clock::time_point end)
{
    // The end moment is added as a last time stamp, so n notes give n gaps and the pause after the
    // final note is measured too. Without any note the list stays empty.
    std::vector<std::chrono::steady_clock::time_point> times = controls::noteOnTimes(service);
    times.push_back(end);
    QList<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i)
        gaps << controls::msBetween(times[i - 1], times[i]);
    return gaps;
}

// A pause of about ms after each of count notes. The waits keep to a beat
// (a pause that follows a late one is shorter), so only the whole is held
// to the sum; each gap must still be a pause.
void expectPausesAfterEach(const QList<double> &gaps, int count, double ms)
{
    // A failed check leaves only this helper; the test is marked as failed, but its caller goes
    // on.
    QCOMPARE(gaps.size(), qsizetype(count));
    double total = 0;
    for (double gap : gaps) {
        // Half the pause is the least a single gap may last: 20 ms when 40 are set.
        QVERIFY2(gap >= ms / 2, qPrintable(QStringLiteral("gap of %1 ms").arg(gap)));
        total += gap;
    }
    // One millisecond of slack on the sum: three notes at 40 ms must take at least 119 ms. There
    // is no upper bound, so a slow machine does not fail the test.
    QVERIFY2(total >= count * ms - 1, qPrintable(QStringLiteral("%1 ms in all").arg(total)));
}

} // namespace

// Drives the real form through its widgets and looks at the results from three sides: the notes
// recorded by app->service, the question held in app->state and the labels on screen. Random
// choices come from app->random, whose script must be set before the click on New that uses it.
class TestHarmonyWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row as well, so no row sees the score, ticks
    // or key of the one before.
    void init();
    void cleanup();

    void startingState();
    void sequenceOptions();
    void newPlaysTheDrawnDegree_data();
    void newPlaysTheDrawnDegree();
    void verdictAndReveal_data();
    void verdictAndReveal();
    void revealNamesTheKeyOfTheQuestion_data();
    void revealNamesTheKeyOfTheQuestion();
    void practicePressBecomesTheQuestion();
    void anyAsksAnInversionOfTheDegree_data();
    void anyAsksAnInversionOfTheDegree();
    void practicePressKeepsTheInversion();
    void practiceArpeggio();
    void repeatPlaysStoredNotesInTheSequenceChosenNow();
    void answerDuringTheArpeggioIsJudgedAfterIt();
    void arrowsSwitchTheKeysMode();

private:
    // Owns the application around the form, with its recorders and state.
    std::unique_ptr<HarmonyApp> app;
    // Borrowed from app and valid only until app is reset.
    formarmonia *window = nullptr;
};

void TestHarmonyWindow::init()
{
    app = std::make_unique<HarmonyApp>();
    window = app->open();
    // Simulated clicks need a window that is really on screen. If it does not appear, this check
    // fails and Qt Test skips the test itself.
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
}

void TestHarmonyWindow::cleanup()
{
    QVERIFY(app->boxes.boxes.empty());
    // Cleared before the application goes, so that the pointer never outlives the form.
    window = nullptr;
    app.reset();
}

// Besides the captions this fixes the defaults that later tests build on without setting them: C
// major, block chord, "2 roots" ticked, root position.
void TestHarmonyWindow::startingState()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Armony"));
    QCOMPARE(box(window, VII)->text(), QStringLiteral("VII"));
    // No preset buttons: the chord frame holds the boxes and their buttons only.
    QCOMPARE(find<QGroupBox>(window, "Frame1")->findChildren<QPushButton *>().size(), qsizetype(7));
    QCOMPARE(find<QGroupBox>(window, "Frame1")->title(), QStringLiteral("Chord"));
    QCOMPARE(find<QGroupBox>(window, "Frame7")->title(), QStringLiteral("Key"));
    QCOMPARE(find<QGroupBox>(window, "Frame2")->title(), QStringLiteral("Sequence"));
    QCOMPARE(text(window, "Label1"), QStringLiteral("Key"));

    auto *combo = find<QComboBox>(window, "Combo1");
    QCOMPARE(combo->count(), 12);
    QCOMPARE(combo->itemText(0), QStringLiteral("Fixed C"));
    QCOMPARE(combo->itemText(6), QStringLiteral("Fixed F#"));
    QCOMPARE(combo->itemText(11), QStringLiteral("Fixed B"));
    QVERIFY(find<QRadioButton>(window, "optmajor")->isChecked());
    QCOMPARE(find<QRadioButton>(window, "optminor")->text(), QStringLiteral("Minor"));

    QVERIFY(find<QRadioButton>(window, "Chordoption")->isChecked());
    QCOMPARE(find<QRadioButton>(window, "Arpeggiooption")->text(), QStringLiteral("Arpeggio"));
    auto *tworoots = find<QCheckBox>(window, "tworoots");
    QCOMPARE(tworoots->text(), QStringLiteral("2 roots"));
    QVERIFY(tworoots->isChecked() && tworoots->isEnabled());

    auto *timing = find<QGroupBox>(window, "Frame3");
    QCOMPARE(timing->title(), QStringLiteral("Arpeggio time [ms]"));
    // The slider already holds its 250 ms, but stays locked while block chords are chosen.
    QVERIFY(!timing->isEnabled());
    QCOMPARE(find<QSlider>(window, "sliderintervals")->value(), 250);
    QCOMPARE(text(window, "sliderintervalslabel"), QStringLiteral("250"));

    QCOMPARE(text(window, "inversionsLabel"), QStringLiteral("Inversions:"));
    auto *inversions = find<QComboBox>(window, "inversions");
    QCOMPARE(inversions->currentText(), QStringLiteral("Root position"));
    QCOMPARE(inversions->itemText(anyInversion), QStringLiteral("Any"));
    // Beside the key.
    QWidget *key = find(window, "Frame7");
    // The two widgets may have different parents, so both positions are converted to the window's
    // coordinates before they are compared.
    const QRect keyAt(key->mapTo(window, QPoint()), key->size());
    const QPoint at = inversions->mapTo(window, QPoint());
    // The list must start to the right of the key frame, with its top edge within the frame's
    // height.
    QVERIFY(at.x() > keyAt.right() && at.y() >= keyAt.top() && at.y() < keyAt.bottom());
}

// An arpeggio has no lower root, so choosing it both clears and locks "2 roots". Going back
// unlocks the box but does not restore the tick: a test that wants the doubled root afterwards has
// to tick it again.
void TestHarmonyWindow::sequenceOptions()
{
    auto *tworoots = find<QCheckBox>(window, "tworoots");
    auto *timing = find<QGroupBox>(window, "Frame3");
    click(window, "Arpeggiooption");
    QVERIFY(!tworoots->isChecked());
    QVERIFY(!tworoots->isEnabled());
    QVERIFY(timing->isEnabled());

    click(window, "Chordoption");
    QVERIFY(tworoots->isEnabled());
    QVERIFY(!tworoots->isChecked());
    QVERIFY(!timing->isEnabled());
}

// The drawn column is a position among the ticked degrees, not a degree: with II, IV and VI
// ticked, 3 means VI. In D major that is 62 + 9 = 71, giving 71, 74, 78. The rows for the lowest
// and highest note reach 42 and 82.
void TestHarmonyWindow::newPlaysTheDrawnDegree_data()
{
    // clang-format off
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<bool>("twoRoots");
    QTest::addColumn<IntList>("ticked");
    QTest::addColumn<int>("drawn"); // entry of the ticked list, from 1
    QTest::addColumn<int>("degree");
    QTest::addColumn<IntList>("notes");

    QTest::newRow("Fixed C Major, only V, 2 roots")
        << fixedC << false << true << IntList {V} << 1 << V << IntList {67, 71, 74, 55};
    QTest::newRow("Fixed A Minor I") << fixedA << true << false << IntList {I, VII} << 1 << I << IntList {57, 60, 64};
    QTest::newRow("Fixed A Minor VII") << fixedA << true << false << IntList {I, VII} << 2 << VII
                                       << IntList {67, 71, 74};
    QTest::newRow("Fixed B Major VII, diminished")
        << fixedB << false << false << IntList {VII} << 1 << VII << IntList {70, 73, 76};
    QTest::newRow("Fixed F# Minor II") << fixedFsharp << true << false << IntList {II, III, VI} << 1 << II
                                       << IntList {56, 59, 62};
    QTest::newRow("lowest note: Fixed F# I, 2 roots")
        << fixedFsharp << false << true << IntList {I, II, III, IV, V, VI, VII} << 1 << I << IntList {54, 58, 61, 42};
    QTest::newRow("highest note: Fixed F Minor VII")
        << fixedF << true << false << IntList {I, II, III, IV, V, VI, VII} << 7 << VII << IntList {75, 79, 82};
    QTest::newRow("third of three ticked")
        << fixedD << false << false << IntList {II, IV, VI} << 3 << VI << IntList {71, 74, 78};
    // clang-format on
}

void TestHarmonyWindow::newPlaysTheDrawnDegree()
{
    QFETCH(int, entry);
    QFETCH(bool, minor);
    QFETCH(bool, twoRoots);
    QFETCH(IntList, ticked);
    QFETCH(int, drawn);
    QFETCH(int, degree);
    QFETCH(IntList, notes);
    chooseKey(window, entry, minor);
    setTicked(window, QStringLiteral("tworoots"), twoRoots);
    tickOnly(window, ticked);
    // The script depends on how many degrees are ticked, since the same random value picks
    // different entries from lists of different length.
    app->random.setScript({drawing(drawn, static_cast<int>(ticked.size()))});

    click(window, "New");
    QCOMPARE(toList(app->notesSent()), notes);
    QCOMPARE(app->state.drawn, degree);
    // One draw, for the degree: in root position, the default, no second one is made for the
    // inversion.
    QCOMPARE(app->random.draws, 1);
    // Counted once played: the question is open.
    QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
    QVERIFY(!app->state.answered);
    QVERIFY(find(window, "Repeat")->isEnabled());
    // In test mode the solution stays locked while the question is open; practice mode allows
    // Reveal at this point.
    QVERIFY(!find(window, "Reveal")->isEnabled());

    // The key and "2 roots" act at New only.
    chooseKey(window, (entry + 1) % 12, !minor);
    setTicked(window, QStringLiteral("tworoots"), !twoRoots);
    // Drops the notes of New, so that the next comparison sees those of Repeat alone.
    app->service.clear();
    click(window, "Repeat");
    QCOMPARE(toList(app->notesSent()), notes);
    QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
}

// The last two numbers of the score are the right answers and their percentage, so a wrong answer
// ends in 0/0. The wrong row answers V to a question on VI and expects VI to be shown: the reveal
// names the question, not the answer.
void TestHarmonyWindow::verdictAndReveal_data()
{
    // clang-format off
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("score");

    QTest::newRow("Fixed C Major II, right") << fixedC << false << II << II << "Right!"
                                             << "D min (II)"
                                             << "1/1/1/100";
    QTest::newRow("Fixed A Minor VI, wrong") << fixedA << true << VI << V << "Wrong!"
                                             << "F mag (VI)"
                                             << "1/1/0/0";
    QTest::newRow("Fixed A Minor II") << fixedA << true << II << II << "Right!"
                                      << "B dim (II)"
                                      << "1/1/1/100";
    QTest::newRow("Fixed G Major I, lowered tonic") << fixedG << false << I << I << "Right!"
                                                    << "G maj (I)"
                                                    << "1/1/1/100";
    // clang-format on
}

void TestHarmonyWindow::verdictAndReveal()
{
    QFETCH(int, entry);
    QFETCH(bool, minor);
    QFETCH(int, degree);
    QFETCH(int, answer);
    QFETCH(QString, verdict);
    QFETCH(QString, shown);
    // This local variable hides the score() helper, which is why the calls below are written
    // controls::score().
    QFETCH(QString, score);
    // The checks below need the answered question to stay in place: a new one following by itself
    // would raise the count and send notes.
    click(window, "autonewcheck");
    chooseKey(window, entry, minor);
    tickOnly(window, {degree});
    click(window, "New");
    // From here on the record must stay empty, which is checked at the end.
    app->service.clear();

    pressAnswer(window, answer);
    QCOMPARE(text(window, "rightwronglabel"), verdict);
    QCOMPARE(text(window, "showlabel"), shown);
    QCOMPARE(controls::score(window), score);
    // Test-mode presses play nothing; a second one is not judged.
    pressAnswer(window, degree);
    QCOMPARE(controls::score(window), score);
    QVERIFY(app->notesSent().empty());
}

// The solution can appear in two ways, by answering in test mode and by Reveal in practice. Both
// must use the key stored with the question, not the one the controls show.
void TestHarmonyWindow::revealNamesTheKeyOfTheQuestion_data()
{
    // clang-format off
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("entryAfter");
    QTest::addColumn<bool>("minorAfter");
    // E minor, degree III of C major; in F major E is the root of VII
    // (" dim"), in C minor of nothing at all.
    QTest::newRow("answer after choosing F major") << false << fixedF << false;
    QTest::newRow("answer after choosing C minor") << false << fixedC << true;
    QTest::newRow("practice Reveal after choosing F major") << true << fixedF << false;
    // clang-format on
}

void TestHarmonyWindow::revealNamesTheKeyOfTheQuestion()
{
    QFETCH(bool, practice);
    QFETCH(int, entryAfter);
    QFETCH(bool, minorAfter);
    click(window, "autonewcheck");
    tickOnly(window, {III});
    if (practice)
        click(window, "Notest");
    click(window, "New");
    // No key has been chosen yet, so this is III of the default C major: 60 + 4 = 64, then 67 and
    // 71, with the lower root 52 from the ticked "2 roots".
    QCOMPARE(toList(app->notesSent()), (IntList {64, 67, 71, 52}));

    // Changed while the question is open: only the label may be tempted to follow, as the notes
    // have already been sounded.
    chooseKey(window, entryAfter, minorAfter);
    if (practice)
        click(window, "Reveal");
    else
        pressAnswer(window, III);
    QCOMPARE(text(window, "showlabel"), QStringLiteral("E min (III)"));
}

// In practice the answer buttons play instead of being judged, and what they play replaces the
// open question for Repeat and Reveal.
void TestHarmonyWindow::practicePressBecomesTheQuestion()
{
    click(window, "Notest");
    tickOnly(window, {I});
    click(window, "New");
    chooseKey(window, fixedD, false);
    app->service.clear();

    // IV is not ticked: the ticks limit what New draws, not what can be pressed. In D major its
    // root is 62 + 5 = 67.
    pressAnswer(window, IV);
    QCOMPARE(toList(app->notesSent()), (IntList {67, 71, 74, 55}));
    QCOMPARE(app->state.drawn, IV);
    click(window, "Repeat");
    // The record was not cleared in between, so it holds the press followed by its repeat.
    QCOMPARE(toList(app->notesSent()), (IntList {67, 71, 74, 55, 67, 71, 74, 55}));
    click(window, "Reveal");
    QCOMPARE(text(window, "showlabel"), QStringLiteral("G maj (IV)"));

    // Each press builds in the key chosen at that moment.
    chooseKey(window, fixedA, true);
    app->service.clear();
    pressAnswer(window, VI);
    // VI of A minor: 57 + 8 = 65, with the lower root at 53.
    QCOMPARE(toList(app->notesSent()), (IntList {65, 69, 72, 53}));
    click(window, "Reveal");
    QCOMPARE(text(window, "showlabel"), QStringLiteral("F mag (VI)"));
    // Neither New, the presses nor Reveal count in practice.
    QCOMPARE(score(window), QStringLiteral("0/0/0/0"));
}

// With a single degree ticked the first random value cannot change the outcome; the second picks
// the inversion, entry 1 being root position, 2 the first and 3 the second. V of C major in the
// second is 74, 79, 83, and "2 roots" doubles the bass, 74 - 12 = 62, not the root. Root position
// adds nothing to the text shown.
void TestHarmonyWindow::anyAsksAnInversionOfTheDegree_data()
{
    // clang-format off
    QTest::addColumn<int>("inversions"); // the list's entry
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("twoRoots");
    QTest::addColumn<int>("degree");
    QTest::addColumn<double>("draw"); // of the inversion, after the degree's
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Fixed C II, 1st") << anyInversion << fixedC << false << II << drawing(2, 3)
                                     << IntList {65, 69, 74} << "D min (II), 1st inversion";
    QTest::newRow("Fixed C V, 2nd, 2 roots: the bass doubled") << anyInversion << fixedC << true << V << drawing(3, 3)
                                                               << IntList {74, 79, 83, 62} << "G maj (V), 2nd inversion";
    QTest::newRow("Fixed C I, root position drawn, 2 roots") << anyInversion << fixedC << true << I << drawing(1, 3)
                                                             << IntList {60, 64, 67, 48} << "C maj (I)";
    QTest::newRow("Fixed B VII, 2nd") << anyInversion << fixedB << false << VII << drawing(3, 3)
                                      << IntList {76, 82, 85} << "A# dim (VII), 2nd inversion";
    // 0.99 would pick the last inversion if it were used, so the plain triad shows that it was
    // not.
    QTest::newRow("Root position draws none") << rootPosition << fixedC << false << II << 0.99
                                              << IntList {62, 65, 69} << "D min (II)";
    // clang-format on
}

// With "Any" the inversion is drawn after the degree; the chord sounds in
// it, the reveal names it, and the degree alone is the answer.
void TestHarmonyWindow::anyAsksAnInversionOfTheDegree()
{
    QFETCH(int, inversions);
    QFETCH(int, entry);
    QFETCH(bool, twoRoots);
    QFETCH(int, degree);
    QFETCH(double, draw);
    QFETCH(IntList, notes);
    QFETCH(QString, shown);
    click(window, "autonewcheck");
    chooseKey(window, entry, false);
    setTicked(window, QStringLiteral("tworoots"), twoRoots);
    chooseInversions(window, inversions);
    tickOnly(window, {degree});
    app->random.setScript({0.5, draw});
    click(window, "New");
    QCOMPARE(toList(app->notesSent()), notes);
    // The count catches a draw that is made and then thrown away, which the notes alone would not
    // show.
    QCOMPARE(app->random.draws, inversions == anyInversion ? 2 : 1);
    // The inversion is not part of the answer: the button of the degree is right for all three.
    pressAnswer(window, degree);
    QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(text(window, "showlabel"), shown);
    QCOMPARE(score(window), QStringLiteral("1/1/1/100"));
}

// A practice press makes its degree the question in the inversion of the one
// before, whatever the list shows now.
void TestHarmonyWindow::practicePressKeepsTheInversion()
{
    click(window, "Notest");
    tickOnly(window, {I});
    chooseInversions(window, anyInversion);
    // The first value goes to the degree, the second to the inversion: entry 2 of 3, the first
    // inversion. C major I, 60, 64, 67, thus sounds as 64, 67, 72 over 52.
    app->random.setScript({0.5, drawing(2, 3)});
    click(window, "New");
    QCOMPARE(toList(app->notesSent()), (IntList {64, 67, 72, 52}));
    // Set against the question's inversion on purpose: a press that read the list would now play
    // 65, 69, 72.
    chooseInversions(window, rootPosition);
    app->service.clear();

    pressAnswer(window, IV);
    // IV of C major in the first inversion: 65 moves up to 77, and the bass 69 is doubled at 57.
    QCOMPARE(toList(app->notesSent()), (IntList {69, 72, 77, 57}));
    click(window, "Repeat");
    QCOMPARE(toList(app->notesSent()), (IntList {69, 72, 77, 57, 69, 72, 77, 57}));
    click(window, "Reveal");
    QCOMPARE(text(window, "showlabel"), QStringLiteral("F maj (IV), 1st inversion"));
}

void TestHarmonyWindow::practiceArpeggio()
{
    click(window, "Notest");
    tickOnly(window, {I});
    // The first question is played as a block chord, before the switch, so only the press below is
    // timed. The switch also clears "2 roots", which leaves three notes.
    click(window, "New");
    click(window, "Arpeggiooption");
    setPause(window, 40);
    app->service.clear();
    pressAnswer(window, V);
    // Taken directly after the press returns; anything placed in between would lengthen the last
    // gap and could hide a missing final pause.
    const auto end = std::chrono::steady_clock::now();
    QCOMPARE(toList(app->notesSent()), (IntList {67, 71, 74}));
    // A pause after every note, the last one included, before the press
    // returns.
    expectPausesAfterEach(gapsAfterNoteOns(app->service, end), 3, 40);

    app->service.clear();
    click(window, "Repeat");
    QCOMPARE(toList(app->notesSent()), (IntList {67, 71, 74}));
    click(window, "Reveal");
    QCOMPARE(text(window, "showlabel"), QStringLiteral("G maj (V)"));
}

// The notes are fixed when the question is made, the way of playing them when Repeat is pressed.
// The arpeggio clears "2 roots", yet all four stored notes sound, the lower root 50 last as in the
// stored order.
void TestHarmonyWindow::repeatPlaysStoredNotesInTheSequenceChosenNow()
{
    tickOnly(window, {II});
    click(window, "New");
    QCOMPARE(toList(app->notesSent()), (IntList {62, 65, 69, 50}));
    click(window, "Arpeggiooption");
    setPause(window, 20);
    app->service.clear();
    click(window, "Repeat");
    const auto end = std::chrono::steady_clock::now();
    QCOMPARE(toList(app->notesSent()), (IntList {62, 65, 69, 50}));
    // Four notes, the doubled root included, so four pauses: at least 79 ms in all.
    expectPausesAfterEach(gapsAfterNoteOns(app->service, end), 4, 20);
}

// The arpeggio's pauses take no input: an answer clicked while a question
// plays is handled after New has opened that question, and judged against it.
void TestHarmonyWindow::answerDuringTheArpeggioIsJudgedAfterIt()
{
    click(window, "autonewcheck");
    click(window, "Arpeggiooption");
    setPause(window, 60);
    tickOnly(window, {VI});
    // Timers still run in the pauses: the question is counted only once
    // its notes have sounded.
    QString questionsWhilePlaying;
    // 20 ms falls within the first of three 60 ms pauses. The click on New below returns only
    // after the arpeggio, so the local variable captured by reference still exists when the timer
    // fires.
    QTimer::singleShot(20, window, [&] {
        questionsWhilePlaying = text(window, "questlabel");
        // Queued rather than sent directly, so that the click has to wait as a user's would; a
        // direct one could reach the button in the middle of the pause.
        QueuedInput::click(answerButton(window, VI));
    });
    click(window, "New");
    QCOMPARE(questionsWhilePlaying, QStringLiteral("0"));
    QCOMPARE(text(window, "questlabel"), QStringLiteral("1"));
    QCOMPARE(app->notesSent().size(), std::size_t(3));
    // New has returned, but the queued click has not been handled yet: the question is counted and
    // still unanswered.
    QCOMPARE(text(window, "anslabel"), QStringLiteral("0"));
    // Keeps the event loop running until the waiting click is delivered and judged; a plain
    // comparison would still read 0.
    QTRY_COMPARE(text(window, "anslabel"), QStringLiteral("1"));
    QCOMPARE(text(window, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(text(window, "showlabel"), QStringLiteral("A min (VI)"));
}

// The arrows switch the key's mode.
void TestHarmonyWindow::arrowsSwitchTheKeysMode()
{
    // Key focus works only in an active window. The form may sit inside another widget, so the
    // wait below is for its top-level window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->window()));
    find(window, "optmajor")->setFocus();
    // Down moves the choice to the next radio button of the group, which checks it at once,
    // without a click.
    QTest::keyClick(find(window, "optmajor"), Qt::Key_Down);
    QVERIFY(find<QRadioButton>(window, "optminor")->isChecked());
}

// Widgets need a full QApplication, which this main provides, unlike the guiless one of the logic
// tests.
QTEST_MAIN(TestHarmonyWindow)
#include "test_harmony_window.moc"
