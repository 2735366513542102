#include "Controls.h"
#include "IntervalsApp.h"
#include "midi/MidiInput.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

qint64 nanoseconds(std::chrono::steady_clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

} // namespace

// Notes handed to an exercise window as the MIDI input hands them on, with
// the moments they arrived.
class TestPlayedWindow : public QObject {
    Q_OBJECT

private slots:
    void strayNoteBeforeNewIsNoPartOfTheAnswer();
};

// The intervals window waits 2 s for the second of two notes played one
// after the other: a key touched just before New must not become the first
// note of the answer to the question New draws.
void TestPlayedWindow::strayNoteBeforeNewIsNoPartOfTheAnswer()
{
    IntervalsApp app;
    MidiInput input(app.midi);
    formintervalli window(app.state, {app.midi, app.random, app.host, app.clock, &input});
    window.Form_Load();
    controls::untickAutoNew(&window);
    controls::tickOnly(&window, "inter", 13, {7}); // the fifth
    // Played together, the question waits for nothing: no timer runs
    // between the notes below.
    controls::click(&window, "together");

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

QTEST_MAIN(TestPlayedWindow)
#include "test_played_window.moc"
