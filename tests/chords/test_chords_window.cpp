#include "Controls.h"
#include "ExerciseApp.h"
#include "Lists.h"
#include "QueuedInput.h"
#include "ShortcutTable.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"
#include "midi/message/ShortMessage.h"

#include <QApplication>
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
using ChordsApp = WindowApp<Formchords, ChordsState>;

namespace {

const QStringList typeNames {"maj", "min", "7", "maj7", "min7", "sus4", "7sus4", "6", "min6", "9", "min9", "dim", "aug",
    "maj9", "7-5", "7+5", "7+9", "7-9", "11", "13"};

enum Type { maj = 0, min = 1, seventh = 2, min7 = 4, dim = 11, aug = 12, eleventh = 18, thirteenth = 19 };

// Root list entries.
constexpr int fixedC = 1;
constexpr int fixedD = 3;
constexpr int fixedF = 6;
constexpr int fixedFSharp = 7;
constexpr int fixedA = 10;
constexpr int fixedB = 12;
constexpr int randomRoot = 0;

QString box(int type) { return QStringLiteral("chord_%1").arg(type); }

QString button(int type) { return QStringLiteral("playchord_%1").arg(type); }

// r that picks entry k (from 0) of a list of n: the middle of its share.
double picking(int k, int n) { return (k + 0.5) / n; }

// The times of the note-ons sent, in milliseconds after the first.
QList<double> noteTimes(const RecordingMidiService &service)
{
    QList<double> times;
    std::chrono::steady_clock::time_point first {};
    for (const RecordingMidiService::Event &e : service.events) {
        if (e.kind != RecordingMidiService::Kind::Send || ShortMessage(e.packed).kind() != ShortMessage::NoteOn)
            continue;
        if (times.isEmpty())
            first = e.time;
        times << std::chrono::duration<double, std::milli>(e.time - first).count();
    }
    return times;
}

} // namespace

class TestChordsWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startingState();
    void newPlaysTheChordOnTheRoot_data();
    void newPlaysTheChordOnTheRoot();
    void randomRootsKeepToTheOctaveRule();
    void presets_data();
    void presets();
    void sequenceOptionEnablesTheIntervalTime();
    void playbackBySequenceOption_data();
    void playbackBySequenceOption();
    void arpeggioReadsTheSliderForEveryNote();
    void nothingTickedAsksNothing();
    void repeatPlaysTheStoredNotesByTheCurrentOption();
    void practicePlaysTheTypeOnTheRoot_data();
    void practicePlaysTheTypeOnTheRoot();
    void practiceLeavesTheQuestion();
    void verdict_data();
    void verdict();
    void answerBeforeAnyQuestionIsIgnored();
    void autoNewKeepsTheVerdictWhileTheNextChordPlays();
    void clickDuringAnArpeggioIsJudgedAfterIt();
    void practicePressesDuringAnArpeggioPlayInTurn();
    void tickingNoAnswersClearsTheVerdict();
    void closingDuringAnArpeggioStopsIt();
    void stopNoiseEndsAnArpeggioAtOnce();
    void keyboardReachesEveryControl();
    void shortcuts_data();
    void shortcuts();
    void reopeningKeepsTheQuestion();

private:
    // Leaves only these types ticked, with clicks.
    void tickOnly(const IntList &types);
    void chooseRoot(int entry);
    // New with the given types ticked and root entry, the draw picking the
    // first type; the log is cleared afterwards.
    void ask(int type, int rootEntry);

    std::unique_ptr<ChordsApp> app;
    Formchords *w = nullptr;
};

void TestChordsWindow::init()
{
    app = std::make_unique<ChordsApp>();
    w = app->open();
    click(w, "autonewcheck");
}

void TestChordsWindow::cleanup()
{
    app.reset();
    w = nullptr;
}

void TestChordsWindow::tickOnly(const IntList &types)
{
    for (int t = 0; t < Formchords::typeCount; ++t)
        setTicked(w, box(t), types.contains(t));
}

void TestChordsWindow::chooseRoot(int entry) { find<QComboBox>(w, "Combo1")->setCurrentIndex(entry); }

void TestChordsWindow::ask(int type, int rootEntry)
{
    tickOnly({type});
    chooseRoot(rootEntry);
    app->random.setScript({0.5});
    click(w, "New");
    app->service.clear();
}

void TestChordsWindow::startingState()
{
    ChordsApp fresh;
    Formchords *f = fresh.open();
    QCOMPARE(f->objectName(), QStringLiteral("Formchords"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Chords"));
    QCOMPARE(find<QGroupBox>(f, "Frame1")->title(), QStringLiteral("Chords"));
    QCOMPARE(find<QGroupBox>(f, "Frame2")->title(), QStringLiteral("Sequence"));
    QCOMPARE(find<QGroupBox>(f, "Frame3")->title(), QStringLiteral("Interval time [ms]"));
    QCOMPARE(text(f, "Label9"), QStringLiteral("Root"));
    for (int t = 0; t < Formchords::typeCount; ++t) {
        QCOMPARE(find<QCheckBox>(f, box(t))->text(), typeNames[t]);
        // Caption-less answer buttons, named for screen readers.
        auto *answer = find<QPushButton>(f, button(t));
        QVERIFY(answer->text().isEmpty());
        QCOMPARE(answer->accessibleName(), typeNames[t]);
    }
    // Two columns of ten.
    QCOMPARE(find(f, box(9))->x(), find(f, box(0))->x());
    QVERIFY(find(f, box(10))->x() > find(f, button(0))->x());
    QCOMPARE(find(f, box(10))->y(), find(f, box(0))->y());
    // The presets stacked under the boxes, top to bottom.
    int above = find(f, box(9))->mapTo(f, QPoint()).y();
    const QList<std::pair<const char *, const char *>> presets {
        {"All", "All"}, {"None", "None"}, {"Triads", "Triads"}, {"mainbutton", "Main"}};
    for (const auto &[name, caption] : presets) {
        auto *preset = find<QPushButton>(f, name);
        QCOMPARE(preset->text(), QString::fromLatin1(caption));
        const int y = preset->mapTo(f, QPoint()).y();
        QVERIFY2(y > above, name);
        above = y;
    }
    QCOMPARE(unnamedControls(f), QStringList {});
    QCOMPARE(find<QRadioButton>(f, "Chordoption")->text(), QStringLiteral("Chord"));
    QCOMPARE(find<QRadioButton>(f, "Arpeggiooption")->text(), QStringLiteral("Arpeggio"));
    QVERIFY(find<QRadioButton>(f, "Chordoption")->isChecked());
    QVERIFY(!find(f, "Frame3")->isEnabled());

    auto *combo = find<QComboBox>(f, "Combo1");
    const QStringList roots {"Random", "Fixed C", "Fixed C#", "Fixed D", "Fixed D#", "Fixed E", "Fixed F", "Fixed F#",
        "Fixed G", "Fixed G#", "Fixed A", "Fixed A#", "Fixed B"};
    QCOMPARE(combo->count(), roots.size());
    for (int i = 0; i < roots.size(); ++i)
        QCOMPARE(combo->itemText(i), roots[i]);
    QCOMPARE(combo->currentIndex(), fixedC);

    auto *slider = find<QSlider>(f, "slidermultinotes");
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 2000);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 5);
    QCOMPARE(slider->value(), 1250);
    QCOMPARE(text(f, "slidermultinoteslabel"), QStringLiteral("1250"));
    QCOMPARE(find<QSlider>(f, "sliderautonew")->value(), 1250);
    QCOMPARE(text(f, "sliderautonewlabel"), QStringLiteral("1250"));

    QCOMPARE(tickedBoxes(f, "chord", Formchords::typeCount), (IntList {0, 1, 2, 3, 4, 5, 6}));
    QVERIFY(find<QRadioButton>(f, "Test")->isChecked());
    QVERIFY(!find(f, "Repeat")->isEnabled());
    QVERIFY(!find(f, "Reveal")->isEnabled());
    QVERIFY(find(f, "autonewcheck")->isEnabled());
    QVERIFY(ticked(f, "autonewcheck"));
    QCOMPARE(score(f), QStringLiteral("0/0/0/0"));
    QVERIFY(fresh.state.answered);
    QVERIFY(fresh.notesSent().empty());
    QCOMPARE(QList<int>(fresh.host.closeRequests.begin(), fresh.host.closeRequests.end()), (IntList {0, 1, 3, 4}));
}

void TestChordsWindow::newPlaysTheChordOnTheRoot_data()
{
    QTest::addColumn<int>("rootEntry");
    QTest::addColumn<int>("type");
    QTest::addColumn<IntList>("notes");
    QTest::newRow("Fixed C maj") << fixedC << int(maj) << IntList {60, 64, 67};
    QTest::newRow("Fixed B maj, an octave lower") << fixedB << int(maj) << IntList {59, 63, 66};
    QTest::newRow("Fixed F 13") << fixedF << int(thirteenth) << IntList {65, 69, 72, 75, 79, 86};
    QTest::newRow("Fixed F 11") << fixedF << int(eleventh) << IntList {65, 69, 72, 75, 79, 82};
    QTest::newRow("Fixed F# 7, an octave lower") << fixedFSharp << int(seventh) << IntList {54, 58, 61, 64};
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
        for (double r : {k / 12.0, (k + 1 - 1e-9) / 12.0}) {
            const int type = (k * 7) % Formchords::typeCount;
            app->random.setScript({picking(type, Formchords::typeCount), r});
            app->service.clear();
            click(w, "New");
            const std::vector<int> sent = app->notesSent();
            QVERIFY(!sent.empty());
            QCOMPARE(sent.front(), expected);
            QCOMPARE(app->state.questchord(), type);
        }
    }
}

void TestChordsWindow::presets_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<IntList>("ticked");
    const IntList mainTypes {0, 1, 2, 3, 4, 5, 6};
    IntList all;
    for (int t = 0; t < 20; ++t)
        all << t;
    QTest::newRow("Triads unticks 7") << "All"
                                      << "Triads" << IntList {maj, min, dim, aug};
    QTest::newRow("Main unticks dim and aug") << "Triads"
                                              << "mainbutton" << mainTypes;
    QTest::newRow("Main after All") << "All"
                                    << "mainbutton" << mainTypes;
    QTest::newRow("None") << "All"
                          << "None" << IntList {};
    QTest::newRow("All") << "None"
                         << "All" << all;
}

void TestChordsWindow::presets()
{
    QFETCH(QString, before);
    QFETCH(QString, preset);
    QFETCH(IntList, ticked);
    click(w, before);
    click(w, preset);
    QCOMPARE(tickedBoxes(w, "chord", Formchords::typeCount), ticked);
}

void TestChordsWindow::sequenceOptionEnablesTheIntervalTime()
{
    QWidget *frame = find(w, "Frame3");
    click(w, "Arpeggiooption");
    QVERIFY(frame->isEnabled());
    QVERIFY(find(w, "slidermultinotes")->isEnabled());
    click(w, "Chordoption");
    QVERIFY(!frame->isEnabled());
    QVERIFY(!find(w, "slidermultinotes")->isEnabled());
}

// The counter moves only once the playback has ended; a block chord has no
// pause, an arpeggio one after every note, the last included.
void TestChordsWindow::playbackBySequenceOption_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("pauses");
    QTest::newRow("Chord") << "Chordoption" << false;
    QTest::newRow("Arpeggio") << "Arpeggiooption" << true;
}

void TestChordsWindow::playbackBySequenceOption()
{
    QFETCH(QString, option);
    QFETCH(bool, pauses);
    constexpr int pauseMs = 60;
    tickOnly({maj});
    click(w, option);
    find<QSlider>(w, "slidermultinotes")->setValue(pauseMs);
    QStringList counterDuringPlayback;
    // Timers run during the blocking pauses, input does not.
    QTimer::singleShot(pauseMs / 2, w, [&] { counterDuringPlayback << text(w, "questlabel"); });
    const auto start = std::chrono::steady_clock::now();
    click(w, "New");
    const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67}));
    QCOMPARE(text(w, "questlabel"), QStringLiteral("1"));
    const QList<double> times = noteTimes(app->service);
    if (pauses) {
        QCOMPARE(counterDuringPlayback, QStringList {"0"});
        // The pauses keep to a beat: a late note makes the next pause
        // shorter, but no note comes before its time.
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times[i] >= i * pauseMs - 1, qPrintable(QString::number(times[i])));
        QVERIFY(took >= 3 * pauseMs - 1);
    } else {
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
    QTimer::singleShot(20, w, [slider] { slider->setValue(150); });
    click(w, "New");
    const QList<double> times = noteTimes(app->service);
    QCOMPARE(times.size(), 3);
    // Read once, the slider would have put the third note at 80 ms.
    QVERIFY2(times[1] >= 39, qPrintable(QString::number(times[1])));
    QVERIFY2(times[2] >= 40 + 150 - 1, qPrintable(QString::number(times[2])));
}

void TestChordsWindow::nothingTickedAsksNothing()
{
    ask(maj, fixedD);
    click(w, "None");
    click(w, "New");
    QVERIFY(app->notesSent().empty());
    QCOMPARE(text(w, "questlabel"), QStringLiteral("1"));
    click(w, "Repeat");
    QCOMPARE(toList(app->notesSent()), (IntList {62, 66, 69}));
}

void TestChordsWindow::repeatPlaysTheStoredNotesByTheCurrentOption()
{
    ask(min7, fixedD);
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(20);
    click(w, "Repeat");
    QCOMPARE(toList(app->notesSent()), (IntList {62, 65, 69, 72}));
    const QList<double> times = noteTimes(app->service);
    QVERIFY(times.back() >= 3 * 20 - 1);
    QCOMPARE(text(w, "questlabel"), QStringLiteral("1"));
}

void TestChordsWindow::practicePlaysTheTypeOnTheRoot_data()
{
    QTest::addColumn<int>("questionRoot"); // root entry of a question asked first; -1: none
    QTest::addColumn<int>("rootEntry"); // Combo1 at the press
    QTest::addColumn<double>("draw"); // for a "Random" candidate
    QTest::addColumn<int>("type");
    QTest::addColumn<IntList>("notes");
    QTest::newRow("min7 on the question's 62") << fixedD << fixedD << 0.5 << int(min7) << IntList {62, 65, 69, 72};
    QTest::newRow("aug on the question's 62") << fixedD << fixedD << 0.5 << int(aug) << IntList {62, 66, 70};
    QTest::newRow("question's root, whatever the list shows")
        << fixedD << fixedB << 0.5 << int(maj) << IntList {62, 66, 69};
    QTest::newRow("a question on Fixed A starts on 57") << fixedA << fixedA << 0.5 << int(maj) << IntList {57, 61, 64};
    QTest::newRow("before any question, Fixed A: no octave rule")
        << -1 << fixedA << 0.5 << int(maj) << IntList {69, 73, 76};
    QTest::newRow("before any question, Random: no octave rule")
        << -1 << randomRoot << 0.99 << int(dim) << IntList {71, 74, 77};
}

void TestChordsWindow::practicePlaysTheTypeOnTheRoot()
{
    QFETCH(int, questionRoot);
    QFETCH(int, rootEntry);
    QFETCH(double, draw);
    QFETCH(int, type);
    QFETCH(IntList, notes);
    click(w, "Notest");
    if (questionRoot >= 0)
        ask(maj, questionRoot);
    chooseRoot(rootEntry);
    app->random.setScript({draw});
    app->random.draws = 0;
    click(w, button(type));
    QCOMPARE(toList(app->notesSent()), notes);
    // The candidate root is drawn on every press, even when unused.
    QCOMPARE(app->random.draws, rootEntry == randomRoot ? 1 : 0);
    QCOMPARE(score(w), QStringLiteral("0/0/0/0"));
}

void TestChordsWindow::practiceLeavesTheQuestion()
{
    click(w, "Notest");
    ask(maj, fixedC);
    click(w, button(thirteenth));
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67, 70, 74, 81}));
    app->service.clear();
    click(w, "Repeat");
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67}));
    click(w, "Reveal");
    QCOMPARE(text(w, "showlabel"), QStringLiteral("C maj"));
    QCOMPARE(score(w), QStringLiteral("0/0/0/0"));
}

void TestChordsWindow::verdict_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("scored");
    QTest::newRow("right") << int(seventh) << false << "Right!"
                           << "F# 7"
                           << "1/1/1/100";
    QTest::newRow("wrong") << int(maj) << false << "Wrong!"
                           << "F# 7"
                           << "1/1/0/0";
    QTest::newRow("right, answers hidden") << int(seventh) << true << "Right!"
                                           << ""
                                           << "1/1/1/100";
}

// Only the type counts; a second press before the next New changes
// nothing and plays nothing.
void TestChordsWindow::verdict()
{
    QFETCH(int, pressed);
    QFETCH(bool, hidden);
    QFETCH(QString, verdict);
    QFETCH(QString, shown);
    QFETCH(QString, scored);
    tickOnly({maj, seventh});
    chooseRoot(fixedFSharp);
    app->random.setScript({picking(1, 2)});
    click(w, "New");
    QCOMPARE(toList(app->notesSent()), (IntList {54, 58, 61, 64}));
    QVERIFY(!find(w, "Reveal")->isEnabled());
    setTicked(w, "noanswers", hidden);
    app->service.clear();
    click(w, button(pressed));
    QCOMPARE(text(w, "rightwronglabel"), verdict);
    QCOMPARE(text(w, "showlabel"), shown);
    QCOMPARE(score(w), scored);
    click(w, button(pressed == maj ? seventh : maj));
    QCOMPARE(text(w, "rightwronglabel"), verdict);
    QCOMPARE(score(w), scored);
    QVERIFY(app->notesSent().empty());
}

void TestChordsWindow::answerBeforeAnyQuestionIsIgnored()
{
    click(w, button(maj));
    QCOMPARE(score(w), QStringLiteral("0/0/0/0"));
    QCOMPARE(text(w, "rightwronglabel"), QString());
    QVERIFY(app->notesSent().empty());
}

void TestChordsWindow::autoNewKeepsTheVerdictWhileTheNextChordPlays()
{
    click(w, "autonewcheck");
    find<QSlider>(w, "sliderautonew")->setValue(0);
    ask(maj, fixedC);
    QStringList seenDuringNext;
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(40);
    QTimer::singleShot(20, w, [&] { seenDuringNext << text(w, "rightwronglabel") << text(w, "showlabel"); });
    click(w, button(maj));
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67}));
    QCOMPARE(seenDuringNext, (QStringList {"Right!", "C maj"}));
    QCOMPARE(score(w), QStringLiteral("2/1/1/100"));
}

// The arpeggio's pauses hold the click back: it is handled after New has
// ended, so it answers the question that New asked.
void TestChordsWindow::clickDuringAnArpeggioIsJudgedAfterIt()
{
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    ask(maj, fixedC); // left open, unanswered
    tickOnly({min});
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(60);
    QString handledAfter;
    connect(find<QPushButton>(w, button(min)), &QPushButton::clicked, w, [&] {
        handledAfter = QStringLiteral("%1 notes, questions %2").arg(app->notesSent().size()).arg(text(w, "questlabel"));
    });
    QTimer::singleShot(30, w, [&] { QueuedInput::click(find(w, button(min))); });
    click(w, "New");
    QVERIFY(handledAfter.isEmpty());
    QTRY_COMPARE(text(w, "anslabel"), QStringLiteral("1"));
    QCOMPARE(handledAfter, QStringLiteral("3 notes, questions 2"));
    QCOMPARE(text(w, "rightwronglabel"), QStringLiteral("Right!"));
    QCOMPARE(score(w), QStringLiteral("2/1/1/50"));
}

void TestChordsWindow::practicePressesDuringAnArpeggioPlayInTurn()
{
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    click(w, "Notest");
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(30);
    QTimer::singleShot(15, w, [&] {
        QueuedInput::click(find(w, button(min)));
        QueuedInput::click(find(w, button(dim)));
    });
    click(w, button(maj));
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67}));
    QTRY_COMPARE(toList(app->notesSent()), (IntList {60, 64, 67, 60, 63, 67, 60, 63, 66}));
}

void TestChordsWindow::tickingNoAnswersClearsTheVerdict()
{
    ask(min, fixedD);
    click(w, button(min));
    QCOMPARE(text(w, "showlabel"), QStringLiteral("D min"));
    click(w, "noanswers");
    QCOMPARE(text(w, "rightwronglabel"), QString());
    QCOMPARE(text(w, "showlabel"), QString());
    QCOMPARE(score(w), QStringLiteral("1/1/1/100"));
}

// "Stop noise!" works while the arpeggio sounds: no note after it, the
// device closed and opened again at once, the question still counted.
void TestChordsWindow::stopNoiseEndsAnArpeggioAtOnce()
{
    app->host.area.resize(1600, 1200); // the whole window in view, for a click at its place
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    tickOnly({maj});
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(300);
    app->service.clear();
    std::size_t notesAtStop = 0;
    connect(
        find<QPushButton>(w, "stopnoise"), &QPushButton::clicked, w, [&] { notesAtStop = app->notesSent().size(); });
    QTimer::singleShot(150, w, [&] { QueuedInput::click(find(w, "stopnoise")); });
    click(w, "New");
    QVERIFY2(notesAtStop >= 1 && notesAtStop < 3,
        qPrintable(QString::number(notesAtStop) + " " + QString::number(app->notesSent().size())));
    QCOMPARE(app->notesSent().size(), notesAtStop);
    const std::vector<std::string> log = app->service.log();
    QCOMPARE(log[notesAtStop], std::string("close"));
    QCOMPARE(log[notesAtStop + 1], std::string("open 0"));
    QCOMPARE(text(w, "questlabel"), QStringLiteral("1"));
}

void TestChordsWindow::closingDuringAnArpeggioStopsIt()
{
    tickOnly({thirteenth});
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(50);
    QPointer<Formchords> window(w);
    std::size_t sentBeforeClose = 0;
    QTimer::singleShot(75, w, [&] {
        sentBeforeClose = app->notesSent().size();
        app->host.closeExercise(Formchords::exercise);
    });
    click(w, "New");
    QVERIFY(sentBeforeClose > 0 && sentBeforeClose < 6);
    QCOMPARE(toList(app->notesSent()), (IntList {60, 64, 67, 70, 74, 81}).mid(0, int(sentBeforeClose)));
    QTRY_VERIFY(!window);
    w = nullptr;
    QTest::qWait(300);
    QCOMPARE(app->notesSent().size(), sentBeforeClose);
    // The question it cut short was never opened for judging.
    QVERIFY(app->state.answered);
}

void TestChordsWindow::keyboardReachesEveryControl()
{
    QVERIFY(QTest::qWaitForWindowExposed(&app->host.area));
    QSet<QString> reached;
    find(w, "New")->setFocus();
    for (int i = 0; i < 200; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        reached << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (int t = 0; t < Formchords::typeCount; ++t) {
        QVERIFY2(reached.contains(box(t)), qPrintable(box(t)));
        QVERIFY2(reached.contains(button(t)), qPrintable(button(t)));
    }
    for (const char *name : {"All", "None", "Triads", "mainbutton", "Chordoption", "Combo1", "New", "stopnoise"})
        QVERIFY2(reached.contains(QString::fromLatin1(name)), name);

    // N asks, and in practice mode V reveals, whatever has the focus.
    tickOnly({min});
    chooseRoot(fixedD);
    find(w, "Combo1")->setFocus();
    QTest::keyClick(find(w, "Combo1"), Qt::Key_N);
    QCOMPARE(toList(app->notesSent()), (IntList {62, 65, 69}));
    click(w, "Notest");
    find(w, button(aug))->setFocus();
    QTest::keyClick(find(w, button(aug)), Qt::Key_V);
    QCOMPARE(text(w, "showlabel"), QStringLiteral("D min"));
    // Space on a focused answer button plays its chord.
    app->service.clear();
    QTest::keyClick(find(w, button(aug)), Qt::Key_Space);
    QCOMPARE(toList(app->notesSent()), (IntList {62, 66, 70}));
}

void TestChordsWindow::reopeningKeepsTheQuestion()
{
    click(w, "Arpeggiooption");
    find<QSlider>(w, "slidermultinotes")->setValue(0);
    ask(dim, fixedD);
    app->host.closeExercise(Formchords::exercise);
    QTRY_VERIFY(!app->host.window(Formchords::exercise));
    w = app->open();
    QCOMPARE(tickedBoxes(w, "chord", Formchords::typeCount), (IntList {0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(find<QComboBox>(w, "Combo1")->currentIndex(), fixedC);
    QVERIFY(find<QRadioButton>(w, "Chordoption")->isChecked());
    QVERIFY(!find(w, "Repeat")->isEnabled());
    QCOMPARE(score(w), QStringLiteral("0/0/0/0"));
    click(w, "Notest");
    click(w, button(maj));
    QCOMPARE(toList(app->notesSent()), (IntList {62, 66, 69}));
    click(w, "Reveal");
    QCOMPARE(text(w, "showlabel"), QStringLiteral("D dim"));
}

void TestChordsWindow::shortcuts_data()
{
    shortcuts::addColumns();
    shortcuts::addCatalogueRows(QStringLiteral("D min"));
}

void TestChordsWindow::shortcuts()
{
    tickOnly({min});
    chooseRoot(fixedD);
    shortcuts::check(w, *app, button(min));
}

QTEST_MAIN(TestChordsWindow)
#include "test_chords_window.moc"
