#include "Controls.h"
#include "IntervalsApp.h"
#include "midi/MidiInput.h"

#include <QTest>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

qint64 nanoseconds(std::chrono::steady_clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// The intervals window asking the fifth alone, with the MIDI input that
// hands it notes. Played together, the question waits for nothing: no timer
// runs between the notes a test hands on.
struct FifthsWindow {
    FifthsWindow()
    {
        window.Form_Load();
        controls::untickAutoNew(&window);
        controls::tickOnly(&window, "inter", 13, {7});
        controls::click(&window, "together");
    }

    IntervalsApp app;
    MidiInput input {app.midi};
    formintervalli window {app.state, {app.midi, app.random, app.host, app.clock, &input}};
};

} // namespace

// Notes handed to an exercise window as the MIDI input hands them on, with
// the moments they arrived.
class TestPlayedWindow : public QObject {
    Q_OBJECT

private slots:
    void strayNoteBeforeNewIsNoPartOfTheAnswer();
    void notesDuringTheCadenceAnswerNothing();
};

// The intervals window waits 2 s for the second of two notes played one
// after the other: a key touched just before New must not become the first
// note of the answer to the question New draws.
void TestPlayedWindow::strayNoteBeforeNewIsNoPartOfTheAnswer()
{
    FifthsWindow fifths;
    MidiInput &input = fifths.input;
    formintervalli &window = fifths.window;

    const auto stray = std::chrono::steady_clock::now();
    emit input.played(ShortMessage::noteOn(0, 61, 90), nanoseconds(stray));
    emit input.played(ShortMessage::noteOff(0, 61), nanoseconds(stray + 100ms));
    controls::click(&window, "New");
    QCOMPARE(controls::score(&window), QStringLiteral("1/0/0/0"));

    const auto answer = std::chrono::steady_clock::now() + 200ms;
    emit input.played(ShortMessage::noteOn(0, 60, 90), nanoseconds(answer));
    emit input.played(ShortMessage::noteOn(0, 67, 90), nanoseconds(answer + 10ms));
    emit input.played(ShortMessage::noteOff(0, 60), nanoseconds(answer + 300ms));
    emit input.played(ShortMessage::noteOff(0, 67), nanoseconds(answer + 310ms));
    QCOMPARE(controls::text(&window, "playedlabel"), QStringLiteral("You played C G: 5th perfect"));
    QCOMPARE(controls::score(&window), QStringLiteral("1/1/1/100"));
}

// What is played while the cadence sets the key answers nothing; the
// question that follows it is answered as ever.
void TestPlayedWindow::notesDuringTheCadenceAnswerNothing()
{
    FifthsWindow fifths;
    MidiInput &input = fifths.input;
    formintervalli &window = fifths.window;
    controls::click(&window, "contextcadence");

    const auto play = [&input](int upper, std::chrono::steady_clock::time_point at) {
        emit input.played(ShortMessage::noteOn(0, 60, 90), nanoseconds(at));
        emit input.played(ShortMessage::noteOn(0, upper, 90), nanoseconds(at + 10ms));
        emit input.played(ShortMessage::noteOff(0, 60), nanoseconds(at + 300ms));
        emit input.played(ShortMessage::noteOff(0, upper), nanoseconds(at + 310ms));
    };
    // In the cadence's first pause, a wrong answer: kept for later, it
    // would be judged before the right one.
    QTimer::singleShot(0, &window, [&] { play(64, std::chrono::steady_clock::now()); });
    controls::click(&window, "New");
    QCOMPARE(controls::score(&window), QStringLiteral("1/0/0/0"));
    QCOMPARE(controls::text(&window, "playedlabel"), QString());

    play(67, std::chrono::steady_clock::now() + 200ms);
    QCOMPARE(controls::text(&window, "playedlabel"), QStringLiteral("You played C G: 5th perfect"));
    QCOMPARE(controls::score(&window), QStringLiteral("1/1/1/100"));
}

QTEST_MAIN(TestPlayedWindow)
#include "test_played_window.moc"
