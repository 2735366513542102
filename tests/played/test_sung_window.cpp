// Notes sung into the microphone, handed to the exercise windows as the
// Microphone hands them on (its signals, emitted from the real object), with
// the onsets it gives them; and the pitch view that shows what it hears.
#include "ChordsApp.h"
#include "Controls.h"
#include "IntervalsApp.h"
#include "Lists.h"
#include "NotesApp.h"
#include "ScalesApp.h"
#include "ScreenReader.h"
#include "app/Translations.h"
#include "exercise/PitchNames.h"
#include "exercise/PitchView.h"
#include "exercises/chords/ChordCatalogue.h"
#include "exercises/scales/ScaleCatalogue.h"
#include "midi/Microphone.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// The session's clock put on the steady clock's time line a while ahead, so
// that no onset below falls before the moment a question is drawn, and
// moved by hand from there.
void alignClock(ExerciseApp &app)
{
    app.clock.now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count() + 10;
}

qint64 nanoseconds(double seconds)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)).count();
}

// One note sung from the clock's moment plus at, for 0.4 s.
void sing(Microphone &microphone, const ExerciseApp &app, int note, double at)
{
    emit microphone.sung(ShortMessage::noteOn(0, note, 100), nanoseconds(app.clock.now + at));
    emit microphone.sung(ShortMessage::noteOff(0, note), nanoseconds(app.clock.now + at + 0.4));
}

template <typename Window, typename App> std::unique_ptr<Window> openWith(App &app, Microphone &microphone)
{
    ExerciseContext context = app.context(app.host);
    context.microphone = &microphone;
    auto window = std::make_unique<Window>(app.state, context);
    window->Form_Load();
    controls::untickAutoNew(window.get());
    return window;
}

} // namespace

class TestSungWindow : public QObject {
    Q_OBJECT

private slots:
    // The plural forms of English.
    void initTestCase() { QVERIFY(!translations_.install({QStringLiteral("en")})); }
    void notesWindow_data();
    void notesWindow();
    void intervalsWindow_data();
    void intervalsWindow();
    void chordsWindow_data();
    void chordsWindow();
    void scalesWindow_data();
    void scalesWindow();
    void pitchViewFollowsTheMicrophone();
    void pitchViewReads_data();
    void pitchViewReads();

private:
    Translations translations_;
};

void TestSungWindow::notesWindow_data()
{
    // clang-format off
    QTest::addColumn<int>("semitones"); // from the question's note
    QTest::addColumn<double>("onset"); // s after New
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("named"); // the played line says what was sung

    QTest::newRow("right") << 0 << 1.5 << "Right!" << "1/1/1/100" << true;
    QTest::newRow("right an octave up") << 12 << 1.5 << "Right!" << "1/1/1/100" << true;
    QTest::newRow("right two octaves down") << -24 << 1.5 << "Right!" << "1/1/1/100" << true;
    QTest::newRow("wrong") << 1 << 1.5 << "Wrong!" << "1/1/0/0" << true;
    // The question's own note comes back through the speakers.
    QTest::newRow("while the question sounds") << 0 << 0.3 << "" << "1/0/0/0" << false;
    QTest::newRow("in its release") << 0 << 0.9 << "" << "1/0/0/0" << false;
    // clang-format on
}

void TestSungWindow::notesWindow()
{
    QFETCH(int, semitones);
    QFETCH(double, onset);
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    QFETCH(bool, named);
    NotesApp app;
    Microphone microphone(app.midi);
    const auto window = openWith<formmelody>(app, microphone);
    alignClock(app);
    controls::click(window.get(), "New");
    QCOMPARE(app.notesSent().size(), std::size_t(1));
    const int sung = app.notesSent().front() + semitones;

    sing(microphone, app, sung, onset);
    QCOMPARE(controls::text(window.get(), "rightwronglabel"), verdict);
    QCOMPARE(controls::score(window.get()), score);
    QCOMPARE(controls::text(window.get(), "playedlabel"), named ? "You sang " + PitchNames::name(sung) : QString());
}

void TestSungWindow::intervalsWindow_data()
{
    // clang-format off
    QTest::addColumn<bool>("descending");
    QTest::addColumn<int>("secondNote"); // semitones from the first sung
    QTest::addColumn<bool>("ignoreOctave");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("named");

    QTest::newRow("the fifth as sung") << false << 7 << true << "Right!" << "5th perfect";
    QTest::newRow("its second note an octave low") << false << -5 << true << "Right!" << "5th perfect";
    QTest::newRow("an octave low, the octave counting") << false << -5 << false << "Wrong!" << "4th perfect";
    QTest::newRow("falling, second note an octave high") << true << 5 << true << "Right!" << "5th perfect";
    QTest::newRow("the fourth") << false << 5 << true << "Wrong!" << "4th perfect";
    // clang-format on
}

// Two notes one after the other, the first let go before the second: one
// answer, which closes with the second note.
void TestSungWindow::intervalsWindow()
{
    QFETCH(bool, descending);
    QFETCH(int, secondNote);
    QFETCH(bool, ignoreOctave);
    QFETCH(QString, verdict);
    QFETCH(QString, named);
    IntervalsApp app;
    Microphone microphone(app.midi);
    microphone.setIgnoreOctave(ignoreOctave);
    const auto window = openWith<formintervalli>(app, microphone);
    controls::tickOnly(window.get(), "inter", 13, {5, 7}); // the fourth and the fifth
    app.random.setScript({ScriptedRandom::picking(1, 2)});
    // Together, the question waits for nothing; the notes are sung from the
    // lower all the same.
    controls::click(window.get(), descending ? "discending" : "together");
    alignClock(app);
    controls::click(window.get(), "New");
    QCOMPARE(controls::score(window.get()), QStringLiteral("1/0/0/0"));

    sing(microphone, app, 60, 2);
    QCOMPARE(controls::score(window.get()), QStringLiteral("1/0/0/0"));
    sing(microphone, app, 60 + secondNote, 2.6);
    QCOMPARE(controls::text(window.get(), "rightwronglabel"), verdict);
    QCOMPARE(controls::text(window.get(), "playedlabel"),
        QStringLiteral("You sang C %1: %2").arg(PitchNames::name(60 + secondNote), named));
}

void TestSungWindow::chordsWindow_data()
{
    // clang-format off
    QTest::addColumn<IntList>("sung");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("played");

    QTest::newRow("the arpeggio up to the octave") << IntList {60, 64, 67, 72} << "Right!" << "You sang C E G C: maj";
    QTest::newRow("its third an octave low") << IntList {60, 52, 67, 72} << "Right!" << "You sang C E G C: maj";
    QTest::newRow("a minor chord") << IntList {60, 63, 67, 72} << "Wrong!" << "You sang C D# G C: min";
    // clang-format on
}

// A chord sung as an arpeggio, its bass first, closed as it reaches the
// octave of its first note.
void TestSungWindow::chordsWindow()
{
    QFETCH(IntList, sung);
    QFETCH(QString, verdict);
    QFETCH(QString, played);
    ChordsApp app;
    Microphone microphone(app.midi);
    const auto window = openWith<Formchords>(app, microphone);
    const auto &all = ChordCatalogue::all();
    const auto maj
        = std::find_if(all.begin(), all.end(), [](const ChordType &t) { return QByteArray(t.name) == "maj"; });
    controls::tickOnly(window.get(), "chord", Formchords::typeCount, {int(maj - all.begin())});
    alignClock(app);
    controls::click(window.get(), "New");
    QCOMPARE(controls::score(window.get()), QStringLiteral("1/0/0/0"));
    for (int i = 0; i < sung.size(); ++i)
        sing(microphone, app, sung[i], 2 + 0.5 * i);
    QCOMPARE(controls::text(window.get(), "rightwronglabel"), verdict);
    QCOMPARE(controls::text(window.get(), "playedlabel"), played);
}

void TestSungWindow::scalesWindow_data()
{
    // clang-format off
    QTest::addColumn<IntList>("sung");
    QTest::addColumn<bool>("ignoreOctave");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("answers");

    QTest::newRow("C major up") << IntList {60, 62, 64, 65, 67, 69, 71, 72} << true << "Right!" << true;
    QTest::newRow("one note heard an octave off") << IntList {60, 62, 76, 65, 67, 69, 71, 72} << true << "Right!"
                                                  << true;
    QTest::newRow("the same, the octave counting") << IntList {60, 62, 76, 65, 67, 69, 71, 72} << false << ""
                                                   << false;
    // clang-format on
}

// A scale sung up to the octave of its first note, which closes it.
void TestSungWindow::scalesWindow()
{
    QFETCH(IntList, sung);
    QFETCH(bool, ignoreOctave);
    QFETCH(QString, verdict);
    QFETCH(bool, answers);
    ScalesApp app;
    Microphone microphone(app.midi);
    microphone.setIgnoreOctave(ignoreOctave);
    const auto window = openWith<Formscales>(app, microphone);
    controls::tickOnly(window.get(), "scales", ScaleCatalogue::rowCount, {0});
    alignClock(app);
    controls::click(window.get(), "New");
    QCOMPARE(controls::score(window.get()), QStringLiteral("1/0/0/0"));
    for (int i = 0; i < sung.size(); ++i)
        sing(microphone, app, sung[i], 2 + 0.5 * i);
    QCOMPARE(controls::text(window.get(), "rightwronglabel"), verdict);
    const QString played = controls::text(window.get(), "playedlabel");
    QVERIFY2(played.startsWith("You sang C D E F G A B C: "), qPrintable(played));
    QCOMPARE(played.endsWith(": not one of the answers"), !answers);
}

void TestSungWindow::pitchViewFollowsTheMicrophone()
{
    NotesApp app;
    Microphone microphone(app.midi);
    const auto window = openWith<formmelody>(app, microphone);
    window->show();
    auto *view = window->findChild<PitchView *>("pitchview");
    QVERIFY(view);
    QVERIFY(!view->isVisible());
    emit microphone.listeningChanged(true);
    QVERIFY(view->isVisible());
    QCOMPARE(screenreader::name(view), QStringLiteral("Pitch heard"));
    QCOMPARE(screenreader::value(view), QStringLiteral("Nothing heard"));
    emit microphone.heard({true, 64, 12.4, 0.3});
    QCOMPARE(screenreader::value(view), QStringLiteral("E, 12 cents sharp"));
    // Nothing is left of what was heard once it stops listening.
    emit microphone.listeningChanged(false);
    QVERIFY(!view->isVisible());
    QCOMPARE(screenreader::value(view), QStringLiteral("Nothing heard"));

    NotesApp deaf;
    const auto without = deaf.open();
    without->show();
    QVERIFY(!without->findChild<PitchView *>("pitchview")->isVisible());
    delete without;
}

void TestSungWindow::pitchViewReads_data()
{
    // clang-format off
    QTest::addColumn<bool>("voiced");
    QTest::addColumn<int>("note");
    QTest::addColumn<double>("cents");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("within");

    QTest::newRow("sharp, within ±50") << true << 64 << 12.4 << 50 << "E, 12 cents sharp" << true;
    QTest::newRow("one cent flat") << true << 57 << -1.0 << 50 << "A, 1 cent flat" << true;
    QTest::newRow("in tune") << true << 61 << 0.3 << 25 << "C#, in tune" << true;
    QTest::newRow("flat, past ±25") << true << 67 << -30.0 << 25 << "G, 30 cents flat" << false;
    QTest::newRow("at the edge of ±25") << true << 67 << 25.0 << 25 << "G, 25 cents sharp" << true;
    QTest::newRow("nothing voiced") << false << -1 << 0.0 << 50 << "Nothing heard" << false;
    // clang-format on
}

void TestSungWindow::pitchViewReads()
{
    QFETCH(bool, voiced);
    QFETCH(int, note);
    QFETCH(double, cents);
    QFETCH(int, tolerance);
    QFETCH(QString, text);
    QFETCH(bool, within);
    NotesApp app;
    Microphone microphone(app.midi);
    microphone.setToleranceCents(tolerance);
    PitchView view(&microphone);
    emit microphone.heard({voiced, note, cents, 0.2});
    QCOMPARE(view.heardText(), text);
    QCOMPARE(screenreader::value(&view), text);
    QCOMPARE(view.withinTolerance(), within);
}

QTEST_MAIN(TestSungWindow)
#include "test_sung_window.moc"
