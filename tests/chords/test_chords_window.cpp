// What the chords window does unlike the other catalogue windows: its
// twenty types in two columns, block chords and arpeggios, the octave rule of
// its roots. What the catalogue windows share is tested over all four in
// tests/exercise.
#include "ChordsApp.h"
#include "Controls.h"
#include "Lists.h"
#include "QueuedInput.h"
#include "midi/MidiInput.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

using namespace controls;

namespace {

// Indexed by type number, the same number that ends the object names chord_N and playchord_N, so
// the order here must be that of the window's types.
const QStringList typeNames {"maj", "min", "7", "maj7", "min7", "sus4", "7sus4", "6", "min6", "9", "min9", "dim", "aug",
    "maj9", "7-5", "7+5", "7+9", "7-9", "11", "13"};

// Type numbers, equal to the positions in typeNames: min7 is 4, thirteenth is 19. The data rows
// cast them to int because QTest requires a value to have exactly the type of its column.
enum Type { maj = 0, min = 1, seventh = 2, min7 = 4, dim = 11, aug = 12, eleventh = 18, thirteenth = 19 };

// Entries of the inversions list.
constexpr int rootPosition = 0;
constexpr int anyInversion = 1;

// Root list entries.
constexpr int fixedC = 1;
// A fixed root's entry is its distance from C in semitones plus one: D is 2 + 1 = 3, B is 11 + 1 =
// 12. That leaves entry 0 for the random root.
constexpr int fixedD = 3;
constexpr int fixedF = 6;
// From F# upwards a question's root goes down an octave, so that F# sounds at 66 - 12 = 54, A at
// 57 and B at 59.
constexpr int fixedFSharp = 7;
constexpr int fixedA = 10;
constexpr int fixedB = 12;
constexpr int randomRoot = 0;

QString box(int type) { return QStringLiteral("chord_%1").arg(type); }

QString button(int type) { return QStringLiteral("playchord_%1").arg(type); }

} // namespace

// Works the chords window through clicks and reads the outcome from the notes logged by
// app->service, from the labels and from app->state. Draws come from a script in app->random, so a
// test knows its question beforehand. The application is built and dropped around each test and
// each data row, so nothing set in one carries over to the next.
class TestChordsWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startingState();
    void newPlaysTheChordOnTheRoot_data();
    void newPlaysTheChordOnTheRoot();
    void randomRootsKeepToTheOctaveRule();
    void sequenceOptionEnablesTheIntervalTime();
    void playbackBySequenceOption_data();
    void playbackBySequenceOption();
    void arpeggioReadsTheSliderForEveryNote();
    void repeatPlaysTheStoredNotesByTheCurrentOption();
    void practicePlaysTheTypeOnTheRoot_data();
    void practicePlaysTheTypeOnTheRoot();
    void verdict_data();
    void verdict();
    void anyAsksAnInversionOfTheType_data();
    void anyAsksAnInversionOfTheType();
    void practiceKeepsTheQuestionsInversion_data();
    void practiceKeepsTheQuestionsInversion();
    void keyboardAnswersToAnInversion_data();
    void keyboardAnswersToAnInversion();
    void autoNewKeepsTheVerdictWhileTheNextChordPlays();
    void clickDuringAnArpeggioIsJudgedAfterIt();
    void practicePressesDuringAnArpeggioPlayInTurn();
    void closingDuringAnArpeggioStopsIt();
    void stopNoiseEndsAnArpeggioAtOnce();

private:
    // Leaves only these types ticked, with clicks.
    void tickOnly(const IntList &types);
    void chooseRoot(int entry);
    void chooseInversions(int entry);
    // New with the given types ticked and root entry, the draw picking the
    // first type; the log is cleared afterwards.
    void ask(int type, int rootEntry);

    std::unique_ptr<ChordsApp> app;
    // The window that app opened. It is valid only while app lives and the window has not been
    // closed, so a test that closes the window sets it to null.
    Formchords *w = nullptr;
};

void TestChordsWindow::init()
{
    app = std::make_unique<ChordsApp>();
    w = app->open();
    // Switches Auto NEW off, so that an answer does not ask the next question while a test is
    // still reading labels and score. The test about Auto NEW clicks the box once more to get it
    // back.
    click(w, "autonewcheck");
}

void TestChordsWindow::cleanup()
{
    app.reset();
    w = nullptr;
}

void TestChordsWindow::tickOnly(const IntList &types) { controls::tickOnly(w, "chord", Formchords::typeCount, types); }

void TestChordsWindow::chooseRoot(int entry) { controls::chooseRoot(w, entry); }

void TestChordsWindow::chooseInversions(int entry) { find<QComboBox>(w, "inversions")->setCurrentIndex(entry); }

void TestChordsWindow::ask(int type, int rootEntry)
{
    tickOnly({type});
    chooseRoot(rootEntry);
    // With one type ticked, whatever is drawn picks that type. A fixed root and root position take
    // no draw of their own, so one value is enough.
    app->random.setScript({0.5});
    click(w, "New");
    // Drops the question's own notes, so that the caller sees just what its next step sends.
    app->service.clear();
}

void TestChordsWindow::startingState()
{
    // Uses an application of its own because init() has already clicked a control in w.
    ChordsApp fresh;
    Formchords *f = fresh.open();
    QCOMPARE(f->objectName(), QStringLiteral("Formchords"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Chords"));
    QCOMPARE(find<QGroupBox>(f, "Frame1")->title(), QStringLiteral("Chords"));
    QCOMPARE(find<QGroupBox>(f, "Frame2")->title(), QStringLiteral("Sequence"));
    QCOMPARE(find<QGroupBox>(f, "Frame3")->title(), QStringLiteral("Interval time [ms]"));
    QCOMPARE(text(f, "Label9"), QStringLiteral("Root"));
    for (int t = 0; t < Formchords::typeCount; ++t)
        QCOMPARE(find<QCheckBox>(f, box(t))->text(), typeNames[t]);
    // Two columns of ten.
    QCOMPARE(find(f, box(9))->x(), find(f, box(0))->x());
    // The second column must start to the right of the first column's play buttons, not merely of
    // its boxes.
    QVERIFY(find(f, box(10))->x() > find(f, button(0))->x());
    QCOMPARE(find(f, box(10))->y(), find(f, box(0))->y());
    // The presets stacked under the boxes, top to bottom.
    int above = find(f, box(9))->mapTo(f, QPoint()).y();
    // Object name and caption, in the order expected from top to bottom. They differ for the last
    // preset, where mainbutton shows "Main".
    const QList<std::pair<const char *, const char *>> presets {
        {"All", "All"}, {"None", "None"}, {"Triads", "Triads"}, {"mainbutton", "Main"}};
    for (const auto &[name, caption] : presets) {
        auto *preset = find<QPushButton>(f, name);
        QCOMPARE(preset->text(), QString::fromLatin1(caption));
        // Brings the position into the window's coordinates. A plain y() counts from the widget's
        // own parent, so widgets in different frames could not be compared by it.
        const int y = preset->mapTo(f, QPoint()).y();
        QVERIFY2(y > above, name);
        above = y;
    }
    QCOMPARE(find<QRadioButton>(f, "Chordoption")->text(), QStringLiteral("Chord"));
    QCOMPARE(find<QRadioButton>(f, "Arpeggiooption")->text(), QStringLiteral("Arpeggio"));
    QVERIFY(find<QRadioButton>(f, "Chordoption")->isChecked());
    // A block chord has no pauses, so the interval time stays disabled until Arpeggio is chosen.
    QVERIFY(!find(f, "Frame3")->isEnabled());
    QCOMPARE(text(f, "inversionsLabel"), QStringLiteral("Inversions:"));
    auto *inversions = find<QComboBox>(f, "inversions");
    QCOMPARE(inversions->count(), 2);
    QCOMPARE(inversions->itemText(anyInversion), QStringLiteral("Any"));
    QCOMPARE(inversions->currentText(), QStringLiteral("Root position"));
    // Beside the root list.
    QCOMPARE(inversions->mapTo(f, QPoint()).y(), find(f, "Combo1")->mapTo(f, QPoint()).y());

    auto *slider = find<QSlider>(f, "slidermultinotes");
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 2000);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 5);
    QCOMPARE(slider->value(), 1250);
    QCOMPARE(text(f, "slidermultinoteslabel"), QStringLiteral("1250"));
}

void TestChordsWindow::newPlaysTheChordOnTheRoot_data()
{
    // clang-format off
    QTest::addColumn<int>("rootEntry");
    QTest::addColumn<int>("type");
    QTest::addColumn<IntList>("notes");
    QTest::newRow("Fixed C maj") << fixedC << int(maj) << IntList {60, 64, 67};
    // B is 71 in the octave from middle C. Being 66 or above it drops to 59, and the other notes
    // follow it: 59 + 4 = 63, 59 + 7 = 66.
    QTest::newRow("Fixed B maj, an octave lower") << fixedB << int(maj) << IntList {59, 63, 66};
    // F at 65 is the highest root that is not lowered. The steps 0, 4, 7, 10, 14 and 21 above it
    // give these notes.
    QTest::newRow("Fixed F 13") << fixedF << int(thirteenth) << IntList {65, 69, 72, 75, 79, 86};
    QTest::newRow("Fixed F 11") << fixedF << int(eleventh) << IntList {65, 69, 72, 75, 79, 82};
    QTest::newRow("Fixed F# 7, an octave lower") << fixedFSharp << int(seventh) << IntList {54, 58, 61, 64};
    // clang-format on
}

void TestChordsWindow::newPlaysTheChordOnTheRoot()
{
    QFETCH(int, rootEntry);
    QFETCH(int, type);
    QFETCH(IntList, notes);
    tickOnly({type});
    chooseRoot(rootEntry);
    click(w, "New");
    QCOMPARE(toList(app->notesSent()), notes);
    QCOMPARE(app->state.questchord(), type);
    // The stored count includes the root: 3 for maj, 6 for 13.
    QCOMPARE(app->state.notecount(), notes.size());
    QCOMPARE(text(w, "questlabel"), QStringLiteral("1"));
}

// Every root of the list, at both ends of its share of the draw, sounds
// within 54..65; the type is drawn first, then the root.
void TestChordsWindow::randomRootsKeepToTheOctaveRule()
{
    click(w, "All");
    chooseRoot(randomRoot);
    for (int k = 0; k < 12; ++k) {
        const int unlowered = 60 + k;
        const int expected = unlowered >= 66 ? unlowered - 12 : unlowered;
        // Each root owns a twelfth of the draw. For k = 6 that runs from 0.5 to just under 7/12,
        // and both ends must give 66, lowered to 54. The 1e-9 keeps the upper value inside the
        // share, since 7/12 itself is where the next root begins.
        for (double r : {k / 12.0, (k + 1 - 1e-9) / 12.0}) {
            // As 7 and 20 share no factor, the twelve roots meet twelve different types: 0, 7, 14,
            // 1, 8 and so on.
            const int type = (k * 7) % Formchords::typeCount;
            app->random.setScript({ScriptedRandom::picking(type, Formchords::typeCount), r});
            app->service.clear();
            click(w, "New");
            const std::vector<int> sent = app->notesSent();
            QVERIFY(!sent.empty());
            // The first note sent is the root because the inversions list still stands at root
            // position.
            QCOMPARE(sent.front(), expected);
            QCOMPARE(app->state.questchord(), type);
        }
    }
}

void TestChordsWindow::sequenceOptionEnablesTheIntervalTime()
{
    QWidget *frame = find(w, "Frame3");
    click(w, "Arpeggiooption");
    QVERIFY(frame->isEnabled());
    // Qt disables a child together with its parent, so the slider is expected to follow its frame
    // both ways.
    QVERIFY(find(w, "slidermultinotes")->isEnabled());
    click(w, "Chordoption");
    QVERIFY(!frame->isEnabled());
    QVERIFY(!find(w, "slidermultinotes")->isEnabled());
}

// The counter moves only once the playback has ended; a block chord has no
// pause, an arpeggio one after every note, the last included.
void TestChordsWindow::playbackBySequenceOption_data()
{
    // clang-format off
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("pauses");
    QTest::newRow("Chord") << "Chordoption" << false;
    QTest::newRow("Arpeggio") << "Arpeggiooption" << true;
    // clang-format on
}

void TestChordsWindow::playbackBySequenceOption()
{
    QFETCH(QString, option);
    QFETCH(bool, pauses);
    constexpr int pauseMs = 60;
    // No root is chosen here, so the list's starting entry decides, and maj sounds on C: 60, 64,
    // 67.
    tickOnly({maj});
    click(w, option);
    find<QSlider>(w, "slidermultinotes")->setValue(pauseMs);
    QStringList counterDuringPlayback;
    // Timers run during the blocking pauses, input does not.
    QTimer::singleShot(pauseMs / 2, w, [&] { counterDuringPlayback << text(w, "questlabel"); });
    // The click returns when New has finished, so the time around it includes the pauses that New
    // waits through.
    const auto start = std::chrono::steady_clock::now();
    click(w, "New");
    const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67}));
    QCOMPARE(text(w, "questlabel"), QStringLiteral("1"));
    const QList<double> times = noteTimesMs(app->service);
    if (pauses) {
        // The timer fires at about 30 ms, within the first pause of 60 ms, and must still find the
        // count from before this question.
        QCOMPARE(counterDuringPlayback, QStringList {"0"});
        // The pauses keep to a beat: a late note makes the next pause
        // shorter, but no note comes before its time.
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times[i] >= i * pauseMs - 1, qPrintable(QString::number(times[i])));
        // Three notes with a pause after each make 3 * 60 = 180 ms, less 1 ms of tolerance.
        // Without the pause after the last note it would be about 120.
        QVERIFY(took >= 3 * pauseMs - 1);
    } else {
        // New never waited, so no timer could run during it. The timer fires once QTRY_COMPARE
        // processes events, and by then the question has been counted.
        QVERIFY(counterDuringPlayback.isEmpty());
        QVERIFY(times.back() < pauseMs);
        QTRY_COMPARE(counterDuringPlayback, QStringList {"1"});
    }
}

void TestChordsWindow::arpeggioReadsTheSliderForEveryNote()
{
    tickOnly({maj});
    click(w, "Arpeggiooption");
    auto *slider = find<QSlider>(w, "slidermultinotes");
    slider->setValue(40);
    // Fires during the 40 ms pause after the first note, so the new value is in place before the
    // second pause begins.
    QTimer::singleShot(20, w, [slider] { slider->setValue(150); });
    click(w, "New");
    const QList<double> times = noteTimesMs(app->service);
    QCOMPARE(times.size(), 3);
    // Read once, the slider would have put the third note at 80 ms.
    QVERIFY2(times[1] >= 39, qPrintable(QString::number(times[1])));
    // One pause of 40 ms and one of 150 ms put the third note at 190 ms, less 1 ms of tolerance.
    QVERIFY2(times[2] >= 40 + 150 - 1, qPrintable(QString::number(times[2])));
}

void TestChordsWindow::repeatPlaysTheStoredNotesByTheCurrentOption()
{
    // The question is asked as a block chord and the option changed afterwards, which separates
    // what Repeat takes from the question, its notes, from what it takes from the controls, the
    // way of playing.
    ask(min7, fixedD);
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(20);
    click(w, "Repeat");
    QCOMPARE(toList(app->notesSent()), (IntList {62, 65, 69, 72}));
    const QList<double> times = noteTimesMs(app->service);
    // Four notes have three pauses between the first and the last, so the last is due at 60 ms.
    QVERIFY(times.back() >= 3 * 20 - 1);
    // Repeating asks no new question, so the count stays at 1.
    QCOMPARE(text(w, "questlabel"), QStringLiteral("1"));
}

void TestChordsWindow::practicePlaysTheTypeOnTheRoot_data()
{
    // clang-format off
    QTest::addColumn<int>("questionRoot"); // root entry of a question asked first; -1: none
    QTest::addColumn<int>("rootEntry"); // Combo1 at the press
    QTest::addColumn<double>("draw"); // for a "Random" candidate
    QTest::addColumn<int>("type");
    QTest::addColumn<IntList>("notes");
    QTest::newRow("min7 on the question's 62") << fixedD << fixedD << 0.5 << int(min7) << IntList {62, 65, 69, 72};
    QTest::newRow("aug on the question's 62") << fixedD << fixedD << 0.5 << int(aug) << IntList {62, 66, 70};
    QTest::newRow("question's root, whatever the list shows")
        << fixedD << fixedB << 0.5 << int(maj) << IntList {62, 66, 69};
    // The question lowered A from 69 to 57, and practice builds on the root as the question
    // sounded it.
    QTest::newRow("a question on Fixed A starts on 57") << fixedA << fixedA << 0.5 << int(maj) << IntList {57, 61, 64};
    // With no question to follow, the root is the list's own, taken as it stands: 69, where a
    // question on A would start at 57.
    QTest::newRow("before any question, Fixed A: no octave rule")
        << -1 << fixedA << 0.5 << int(maj) << IntList {69, 73, 76};
    // A draw of 0.99 over twelve roots gives 0.99 * 12 = 11.88, so root 11, the B at 71. The dim
    // steps 3 and 6 above it give 74 and 77.
    QTest::newRow("before any question, Random: no octave rule")
        << -1 << randomRoot << 0.99 << int(dim) << IntList {71, 74, 77};
    // clang-format on
}

void TestChordsWindow::practicePlaysTheTypeOnTheRoot()
{
    QFETCH(int, questionRoot);
    QFETCH(int, rootEntry);
    QFETCH(double, draw);
    QFETCH(int, type);
    QFETCH(IntList, notes);
    // Chosen before ask(), so that neither the question nor the press below is counted and the
    // score stays at zeros.
    click(w, "Notest");
    if (questionRoot >= 0)
        ask(maj, questionRoot);
    chooseRoot(rootEntry);
    app->random.setScript({draw});
    // Forgets the draw that ask() used, so that the count below covers the press alone.
    app->random.draws = 0;
    click(w, button(type));
    QCOMPARE(toList(app->notesSent()), notes);
    // The candidate root is drawn on every press, even when unused.
    QCOMPARE(app->random.draws, rootEntry == randomRoot ? 1 : 0);
    QCOMPARE(score(w), QStringLiteral("0/0/0/0"));
}

void TestChordsWindow::verdict_data()
{
    // clang-format off
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("scored");
    QTest::newRow("right") << int(seventh) << "Right!"
                           << "F# 7"
                           << "1/1/1/100";
    QTest::newRow("wrong") << int(maj) << "Wrong!"
                           << "F# 7"
                           << "1/1/0/0";
    // clang-format on
}

// The type is drawn among those ticked; the name shown is the question's
// root (lowered by the octave rule) and type.
void TestChordsWindow::verdict()
{
    QFETCH(int, pressed);
    QFETCH(QString, verdict);
    QFETCH(QString, shown);
    QFETCH(QString, scored);
    tickOnly({maj, seventh});
    chooseRoot(fixedFSharp);
    // Picks the second of the two ticked types, which is the 7. On F# lowered to 54 it sounds as
    // 54, 58, 61, 64.
    app->random.setScript({ScriptedRandom::picking(1, 2)});
    click(w, "New");
    QCOMPARE(toList(app->notesSent()), (IntList {54, 58, 61, 64}));
    QVERIFY(!find(w, "Reveal")->isEnabled());
    app->service.clear();
    click(w, button(pressed));
    QCOMPARE(text(w, "rightwronglabel"), verdict);
    QCOMPARE(text(w, "showlabel"), shown);
    QCOMPARE(score(w), scored);
    // A second press, on the other type, comes after the question has been judged. It must change
    // neither the verdict nor the score.
    click(w, button(pressed == maj ? seventh : maj));
    QCOMPARE(text(w, "rightwronglabel"), verdict);
    QCOMPARE(score(w), scored);
    // The log was cleared before the first press, so this covers both: with Auto NEW off,
    // answering plays nothing.
    QVERIFY(app->notesSent().empty());
}

void TestChordsWindow::anyAsksAnInversionOfTheType_data()
{
    // clang-format off
    QTest::addColumn<int>("inversions"); // the list's entry
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rootEntry");
    QTest::addColumn<double>("draw"); // of the inversion, after the type's
    QTest::addColumn<IntList>("notes");
    QTest::addColumn<QString>("shown");
    // The root moves up an octave and the third becomes the bass: 60, 64, 67 turns into 64, 67,
    // 72.
    QTest::newRow("maj, 1st") << anyInversion << int(maj) << fixedC << ScriptedRandom::picking(1, 3)
                              << IntList {64, 67, 72} << "C maj, 1st inversion";
    QTest::newRow("maj, 2nd") << anyInversion << int(maj) << fixedC << ScriptedRandom::picking(2, 3)
                              << IntList {67, 72, 76} << "C maj, 2nd inversion";
    QTest::newRow("maj, root position drawn") << anyInversion << int(maj) << fixedC << ScriptedRandom::picking(0, 3)
                                              << IntList {60, 64, 67} << "C maj";
    // The seventh, 54 + 10 = 64, is the bass. The three notes below it go up an octave, to 66, 70
    // and 73.
    QTest::newRow("7 on the lowered F#, 3rd") << anyInversion << int(seventh) << fixedFSharp
                                              << ScriptedRandom::picking(3, 4) << IntList {64, 66, 70, 73}
                                              << "F# 7, 3rd inversion";
    // Over its third, D min7 has the notes of F 6, so that inversion is not among the choices.
    // What remains is root position, the 2nd and the 3rd, and index 1 is therefore the 2nd, with A
    // at 69 in the bass.
    QTest::newRow("min7: the second of its three is the 2nd") << anyInversion << int(min7) << fixedD
                                                              << ScriptedRandom::picking(1, 3)
                                                              << IntList {69, 72, 74, 77} << "D min7, 2nd inversion";
    // Just the root moves, from 65 to 77, and lands between 75 and 79. The upper notes stay where
    // they were, so the notes have to be sorted again.
    QTest::newRow("13, 1st") << anyInversion << int(thirteenth) << fixedF << ScriptedRandom::picking(1, 4)
                             << IntList {69, 72, 75, 77, 79, 86} << "F 13, 1st inversion";
    // An inverted augmented triad is another augmented triad in root position, so root position is
    // the single choice and even a draw of 0.99 picks it.
    QTest::newRow("aug has none") << anyInversion << int(aug) << fixedD << 0.99 << IntList {62, 66, 70} << "D aug";
    QTest::newRow("Root position draws none") << rootPosition << int(maj) << fixedC << 0.99
                                              << IntList {60, 64, 67} << "C maj";
    // clang-format on
}

// With "Any" the inversion is drawn after the type and the root; the chord
// sounds in it, Repeat plays it again, the reveal names it, and the type
// alone is the answer.
void TestChordsWindow::anyAsksAnInversionOfTheType()
{
    QFETCH(int, inversions);
    QFETCH(int, type);
    QFETCH(int, rootEntry);
    QFETCH(double, draw);
    QFETCH(IntList, notes);
    QFETCH(QString, shown);
    tickOnly({type});
    chooseRoot(rootEntry);
    chooseInversions(inversions);
    app->random.setScript({0.5, draw});
    app->random.draws = 0;
    click(w, "New");
    QCOMPARE(toList(app->notesSent()), notes);
    // The type takes one draw and "Any" a second one, even for aug with its single choice. The
    // root is fixed in these rows and takes none.
    QCOMPARE(app->random.draws, inversions == anyInversion ? 2 : 1);
    app->service.clear();
    click(w, "Repeat");
    QCOMPARE(toList(app->notesSent()), notes);
    click(w, button(type));
    QCOMPARE(text(w, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(text(w, "showlabel"), shown);
    QCOMPARE(score(w), QStringLiteral("1/1/1/100"));
}

void TestChordsWindow::practiceKeepsTheQuestionsInversion_data()
{
    // clang-format off
    QTest::addColumn<int>("asked");
    QTest::addColumn<double>("draw"); // of the question's inversion
    QTest::addColumn<int>("pressed");
    QTest::addColumn<IntList>("notes");
    // C min is 60, 63, 67. Its 1st inversion raises the root to 72.
    QTest::newRow("maj 1st, min in its 1st") << int(maj) << ScriptedRandom::picking(1, 3) << int(min)
                                             << IntList {63, 67, 72};
    QTest::newRow("maj 1st, 7 in its 1st") << int(maj) << ScriptedRandom::picking(1, 3) << int(seventh)
                                           << IntList {64, 67, 70, 72};
    QTest::newRow("maj 2nd, aug in root position") << int(maj) << ScriptedRandom::picking(2, 3) << int(aug)
                                                   << IntList {60, 64, 68};
    // A triad has no seventh to put in the bass, so maj falls back to root position.
    QTest::newRow("7 3rd, maj lacks it") << int(seventh) << ScriptedRandom::picking(3, 4) << int(maj)
                                         << IntList {60, 64, 67};
    // The 1st inversion of min7 would be a 6 chord and is left out of its list, so min7 falls back
    // to root position as well.
    QTest::newRow("maj 1st, min7 lacks it") << int(maj) << ScriptedRandom::picking(1, 3) << int(min7)
                                            << IntList {60, 63, 67, 70};
    // clang-format on
}

// A candidate sounds in the question's inversion, on the question's root,
// whatever the list shows now; a type without that inversion in root
// position.
void TestChordsWindow::practiceKeepsTheQuestionsInversion()
{
    QFETCH(int, asked);
    QFETCH(double, draw);
    QFETCH(int, pressed);
    QFETCH(IntList, notes);
    click(w, "Notest");
    tickOnly({asked});
    chooseInversions(anyInversion);
    app->random.setScript({0.5, draw});
    click(w, "New");
    // Changes the list after the question was asked: the press has to use the inversion kept with
    // the question, not the one now selected.
    chooseInversions(rootPosition);
    app->service.clear();
    click(w, button(pressed));
    QCOMPARE(toList(app->notesSent()), notes);
    QCOMPARE(score(w), QStringLiteral("0/0/0/0"));
}

void TestChordsWindow::keyboardAnswersToAnInversion_data()
{
    // clang-format off
    QTest::addColumn<IntList>("played");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("in the inversion asked") << IntList {64, 67, 72} << "Right!";
    // The 48 is a C below the chord as asked. It makes the root the bass without adding a pitch
    // class.
    QTest::newRow("in root position") << IntList {48, 64, 67, 72} << "Right!";
    QTest::newRow("in another inversion") << IntList {67, 72, 76} << "Right!";
    // C min over its third, the same inversion as the question but a different type.
    QTest::newRow("another type in that inversion") << IntList {63, 67, 72} << "Wrong!";
    // clang-format on
}

// A chord played on a MIDI keyboard answers a question asked in an
// inversion as a click on the type would: any inversion of the type is
// the type.
void TestChordsWindow::keyboardAnswersToAnInversion()
{
    QFETCH(IntList, played);
    QFETCH(QString, verdict);
    // The window needs a MidiInput that the test can emit from, so it is built here by hand
    // instead of through open(). It is declared last and so destroyed first, while the application
    // and the input it was given still exist.
    ChordsApp keyboardApp;
    MidiInput input(keyboardApp.midi);
    Formchords window(
        keyboardApp.state, {keyboardApp.midi, keyboardApp.random, keyboardApp.host, keyboardApp.clock, &input});
    // Called by the test itself, since open() is not used here, and before any control is touched.
    window.Form_Load();
    controls::untickAutoNew(&window);
    controls::tickOnly(&window, "chord", Formchords::typeCount, {maj, min});
    find<QComboBox>(&window, "inversions")->setCurrentIndex(anyInversion);
    // The first draw picks maj of the two ticked types, the second picks the 1st inversion of
    // maj's three.
    keyboardApp.random.setScript({ScriptedRandom::picking(0, 2), ScriptedRandom::picking(1, 3)});
    click(&window, "New");
    QCOMPARE(toList(keyboardApp.notesSent()), (IntList {64, 67, 72}));

    using std::chrono::nanoseconds;
    // Read after New, so the chord is stamped later than the question. The 300 ms to the release
    // exist only in the stamps; the test does not wait for them.
    const auto at = std::chrono::steady_clock::now();
    const qint64 pressed = std::chrono::duration_cast<nanoseconds>(at.time_since_epoch()).count();
    const qint64 released = pressed + nanoseconds(std::chrono::milliseconds(300)).count();
    // The whole chord is down, with one common time, before any note is released, so the notes
    // overlap as in a chord struck at once.
    for (int note : played)
        emit input.played(ShortMessage::noteOn(0, note, 90), pressed);
    for (int note : played)
        emit input.played(ShortMessage::noteOff(0, note), released);
    QCOMPARE(text(&window, "rightwronglabel"), verdict);
    // The name shown is that of the question, inversion included, whatever was played and whether
    // it was right or wrong.
    QCOMPARE(text(&window, "showlabel"), QStringLiteral("C maj, 1st inversion"));
}

void TestChordsWindow::autoNewKeepsTheVerdictWhileTheNextChordPlays()
{
    // The second click on this box after the one in init(), so Auto NEW is on again.
    click(w, "autonewcheck");
    find<QSlider>(w, "sliderautonew")->setValue(0);
    ask(maj, fixedC);
    QStringList seenDuringNext;
    // Set after the first question, so that the next one lasts long enough for a timer to look at
    // the labels while it plays.
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(40);
    QTimer::singleShot(20, w, [&] { seenDuringNext << text(w, "rightwronglabel") << text(w, "showlabel"); });
    click(w, button(maj));
    // ask() cleared the log, so these are the notes of the next question. They have all been sent
    // by the time the click on the answer returns.
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67}));
    QCOMPARE(seenDuringNext, (QStringList {"Right!", "C maj"}));
    // The percentage was worked out at the answer, when one question had been asked: 1 of 1 is
    // 100. The next question then raised the first number to 2 and left the percentage alone.
    QCOMPARE(score(w), QStringLiteral("2/1/1/100"));
}

// The arpeggio's pauses hold the click back: it is handled after New has
// ended, so it answers the question that New asked.
void TestChordsWindow::clickDuringAnArpeggioIsJudgedAfterIt()
{
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    ask(maj, fixedC); // left open, unanswered
    // Makes the second question a min. A press on min is right for it and would be wrong for the
    // maj left open, so the verdict tells which question was judged.
    tickOnly({min});
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(60);
    QString handledAfter;
    // Notes down how far things had come at the moment the click was handled, not when it was
    // queued.
    connect(find<QPushButton>(w, button(min)), &QPushButton::clicked, w, [&] {
        handledAfter = QStringLiteral("%1 notes, questions %2").arg(app->notesSent().size()).arg(text(w, "questlabel"));
    });
    QTimer::singleShot(30, w, [&] { QueuedInput::click(find(w, button(min))); });
    click(w, "New");
    // The click is still waiting when New returns. The QTRY_COMPARE below runs the events that
    // deliver it.
    QVERIFY(handledAfter.isEmpty());
    QTRY_COMPARE(text(w, "anslabel"), QStringLiteral("1"));
    QCOMPARE(handledAfter, QStringLiteral("3 notes, questions 2"));
    QCOMPARE(text(w, "rightwronglabel"), QStringLiteral("Right!"));
    // One right answer to two questions is 50 per cent: the question left unanswered counts in the
    // share.
    QCOMPARE(score(w), QStringLiteral("2/1/1/50"));
}

void TestChordsWindow::practicePressesDuringAnArpeggioPlayInTurn()
{
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    click(w, "Notest");
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(30);
    // Both presses are queued during the first pause of the maj arpeggio. The one on dim must also
    // wait through the pauses of the min arpeggio that the one before it starts.
    QTimer::singleShot(15, w, [&] {
        QueuedInput::click(find(w, button(min)));
        QueuedInput::click(find(w, button(dim)));
    });
    click(w, button(maj));
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67}));
    // Three whole arpeggios on 60 one after the other, with no notes of one between those of
    // another.
    QTRY_COMPARE(toList(app->notesSent()), (IntList {60, 64, 67, 60, 63, 67, 60, 63, 66}));
}

void TestChordsWindow::stopNoiseEndsAnArpeggioAtOnce()
{
    app->host.area.resize(1600, 1200); // the whole window in view, for a click at its place
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    tickOnly({maj});
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(300);
    // The log has to start empty, because its entries are read by position below.
    app->service.clear();
    std::size_t notesAtStop = 0;
    connect(
        find<QPushButton>(w, "stopnoise"), &QPushButton::clicked, w, [&] { notesAtStop = app->notesSent().size(); });
    // Falls halfway into the first pause of 300 ms. Unlike the presses on types in the tests
    // above, this click must be handled during the pause.
    QTimer::singleShot(150, w, [&] { QueuedInput::click(find(w, "stopnoise")); });
    click(w, "New");
    // One note is expected by then. The bound also allows two, for a timer that fires late, but
    // not the full chord.
    QVERIFY2(notesAtStop >= 1 && notesAtStop < 3,
        qPrintable(QString::number(notesAtStop) + " " + QString::number(app->notesSent().size())));
    QCOMPARE(app->notesSent().size(), notesAtStop);
    const std::vector<std::string> log = app->service.log();
    // The notes take the entries before notesAtStop, so the next two show the output being closed
    // and opened again at the stop.
    QCOMPARE(log[notesAtStop], std::string("close"));
    QCOMPARE(log[notesAtStop + 1], std::string("open 0"));
    // A question cut short still counts as asked.
    QCOMPARE(text(w, "questlabel"), QStringLiteral("1"));
}

void TestChordsWindow::closingDuringAnArpeggioStopsIt()
{
    tickOnly({thirteenth});
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(50);
    // Becomes null when the window is deleted, which w would not show.
    QPointer<Formchords> window(w);
    std::size_t sentBeforeClose = 0;
    // The six notes are 50 ms apart, so at 75 ms about two have been sent. The window is closed
    // while its own New is still running further down the stack.
    QTimer::singleShot(75, w, [&] {
        sentBeforeClose = app->notesSent().size();
        app->host.closeExercise(Formchords::exercise);
    });
    click(w, "New");
    QVERIFY(sentBeforeClose > 0 && sentBeforeClose < 6);
    // What was sent must be the beginning of the 13 on C, as far as it got.
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67, 70, 74, 81}).mid(0, int(sentBeforeClose)));
    // The deletion may come after New has returned, so it is waited for.
    QTRY_VERIFY(!window);
    w = nullptr;
    // As long as six pauses of 50 ms, the whole arpeggio, so that a note still to come would have
    // shown up in the log.
    QTest::qWait(300);
    QCOMPARE(app->notesSent().size(), sentBeforeClose);
    // The question it cut short was never opened for judging.
    QVERIFY(app->state.answered);
}

QTEST_MAIN(TestChordsWindow)
#include "test_chords_window.moc"
