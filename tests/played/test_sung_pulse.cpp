// The voice end to end, through a sound server of the test's own whose null
// sink's monitor is the microphone: Options lists its sources and listens to
// the one chosen; notes sung into the sink answer the notes and intervals
// windows, and the question's own sound heard back through it does not.
#include "Controls.h"
#include "IntervalsApp.h"
#include "NotesApp.h"
#include "VoiceRig.h"
#include "VoiceSignals.h"
#include "exercise/PitchNames.h"
#include "exercise/PitchView.h"
#include "midi/Microphone.h"
#include "options/optionsform.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// Far beyond what the server takes on a loaded machine: a bound on waits,
// never a figure checked.
constexpr int patienceMs = 20000;

// The microphone on the rig's monitor, and a window that takes its notes
// on the session's own clock, shown with its pitch view and New pressed by
// hand.
template <typename Window, typename App> std::unique_ptr<Window> listeningWindow(App &app, Microphone &microphone)
{
    microphone.setSource(VoiceRig::microphone);
    // The sung notes' onsets are on the steady clock, as the program's
    // session clock is.
    const ExerciseContext context {app.midi, app.random, app.host, SystemClock::shared(), nullptr, &microphone};
    auto window = std::make_unique<Window>(app.state, context);
    window->Form_Load();
    window->show();
    controls::untickAutoNew(window.get());
    // A singer's microphone has listened long before New. For about its
    // first second and a half a capture stream places what it hears up to
    // 0.7 s early (the server reports a latency that is not there), which
    // would date a note sung at once back into the question's sound.
    QSignalSpy heard(&microphone, &Microphone::heard);
    heard.wait(patienceMs);
    QTest::qWait(3000);
    return window;
}

// A note of a singer's range with the pitch class of note.
int inSingersRange(int note) { return 55 + PitchNames::pitchClass(note - 55); }

// Sung notes one after the other as one signal, each after a short breath:
// the next note begins well within the wait of a sung succession.
std::vector<float> sungInOne(const std::vector<int> &notes)
{
    std::vector<float> samples;
    for (const int note : notes) {
        const VoiceSignals::Signal voice = VoiceSignals::rendered(VoiceSignals::voiceOohs, note, 48000, 0.2, 0.6);
        if (voice.samples.empty())
            return {};
        samples.insert(samples.end(), voice.samples.begin(), voice.samples.end());
    }
    return samples;
}

double now() { return SystemClock::shared().seconds(); }

// Presses New; returns the moment before it on the session's clock. The
// question's sound may be heard from then until its release is over, at most
// release after New returns.
double pressNew(QWidget *window)
{
    const double pressed = now();
    controls::click(window, "New");
    return pressed;
}

// Waits until the question and its release are over.
void waitSilent() { QTest::qWait(int(ExerciseSession::release * 1000) + 100); }

} // namespace

class TestSungPulse : public QObject {
    Q_OBJECT

private slots:
    void optionsListAndChooseTheSources();
    void notesWindow_data();
    void notesWindow();
    void anIntervalSungAnswersTheIntervalsWindow();
    void theQuestionsEchoIsNoAnswer();
};

void TestSungPulse::optionsListAndChooseTheSources()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    QVERIFY(rig.pactl("load-module module-null-source source_name=voice description=Voice"));
    QVERIFY(rig.pactl("set-default-source voice"));
    NotesApp app;
    Microphone microphone(app.midi);
    QSignalSpy read(&microphone, &Microphone::sourcesChanged);
    optionsform form(app.midi, nullptr, nullptr, &microphone);
    QTRY_VERIFY_WITH_TIMEOUT(read.size() >= 1 && form.Combomicrophone->count() == 3, patienceMs);
    QStringList entries;
    for (int i = 0; i < form.Combomicrophone->count(); ++i)
        entries << form.Combomicrophone->itemData(i).toString();
    QCOMPARE(entries, (QStringList {"", "voice", VoiceRig::microphone}));
    QCOMPARE(form.Combomicrophone->currentIndex(), 0);
    QCOMPARE(form.Combomicrophone->itemText(1), QStringLiteral("Voice"));
    QVERIFY(form.microphonelabel->isHidden());

    form.show();
    form.Combomicrophone->setCurrentIndex(2);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QVERIFY(microphone.listening());
    QCOMPARE(microphone.source(), QString(VoiceRig::microphone));
    QVERIFY(app.boxes.boxes.empty());
}

void TestSungPulse::notesWindow_data()
{
    // clang-format off
    QTest::addColumn<int>("semitones"); // from the question's note
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");

    QTest::newRow("right") << 0 << "Right!" << "1/1/1/100";
    QTest::newRow("wrong") << 1 << "Wrong!" << "1/1/0/0";
    // clang-format on
}

void TestSungPulse::notesWindow()
{
    QFETCH(int, semitones);
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    NotesApp app;
    Microphone microphone(app.midi);
    const auto window = listeningWindow<formmelody>(app, microphone);
    QVERIFY(microphone.listening());
    QVERIFY(window->findChild<PitchView *>("pitchview")->isVisible());
    controls::click(window.get(), "New");
    QCOMPARE(app.notesSent().size(), std::size_t(1));

    const int sung = inSingersRange(app.notesSent().front() + semitones);
    const std::vector<float> voice = sungInOne({sung});
    if (voice.empty())
        QSKIP("The SoundFont cannot be loaded here");
    waitSilent();
    QVERIFY(rig.play(voice, 48000));
    QTRY_COMPARE_WITH_TIMEOUT(controls::text(window.get(), "rightwronglabel"), verdict, patienceMs);
    QCOMPARE(controls::score(window.get()), score);
    QCOMPARE(controls::text(window.get(), "playedlabel"), "You sang " + PitchNames::name(sung));
    rig.waitPlayed();
}

// Two notes sung one after the other, with a breath between them, are one
// answer, whatever the question's root.
void TestSungPulse::anIntervalSungAnswersTheIntervalsWindow()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    IntervalsApp app;
    Microphone microphone(app.midi);
    const auto window = listeningWindow<formintervalli>(app, microphone);
    QVERIFY(microphone.listening());
    controls::tickOnly(window.get(), "inter", 13, {5, 7}); // the fourth and the fifth
    app.random.setScript({ScriptedRandom::picking(1, 2)});
    controls::click(window.get(), "New");
    QCOMPARE(controls::score(window.get()), QStringLiteral("1/0/0/0"));

    const std::vector<float> voice = sungInOne({60, 67});
    if (voice.empty())
        QSKIP("The SoundFont cannot be loaded here");
    waitSilent();
    QVERIFY(rig.play(voice, 48000));
    QTRY_COMPARE_WITH_TIMEOUT(controls::text(window.get(), "rightwronglabel"), QStringLiteral("Right!"), patienceMs);
    QCOMPARE(controls::score(window.get()), QStringLiteral("1/1/1/100"));
    QCOMPARE(controls::text(window.get(), "playedlabel"),
        QStringLiteral("You sang C %1: 5th perfect").arg(PitchNames::name(67)));
    rig.waitPlayed();
}

// The question's note comes back into the microphone through the speakers
// as it sounds: the microphone hears a note, which answers nothing; a note
// sung once the release is over answers.
void TestSungPulse::theQuestionsEchoIsNoAnswer()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    NotesApp app;
    Microphone microphone(app.midi);
    QSignalSpy heard(&microphone, &Microphone::sung);
    const auto window = listeningWindow<formmelody>(app, microphone);
    QVERIFY(microphone.listening());
    // Rendered ahead, so that it is played as soon as the question sounds:
    // the question's C4 in the program's instrument.
    const int asked = 60;
    const VoiceSignals::Signal echo = VoiceSignals::rendered(app.midi.InstrumentProgram, asked, 48000, 0.02, 0.5);
    const std::vector<float> voice = sungInOne({inSingersRange(asked)});
    if (echo.samples.empty() || voice.empty())
        QSKIP("The SoundFont cannot be loaded here");
    app.random.setScript({ScriptedRandom::picking(1, 4), ScriptedRandom::picking(0, 7)}); // octave 4, C
    const double pressed = pressNew(window.get());
    QCOMPARE(app.notesSent(), std::vector<int> {asked});
    QVERIFY(rig.play(echo.samples, 48000));

    // Heard as a note, begun while the question sounded, and let go.
    QTRY_VERIFY_WITH_TIMEOUT(heard.size() >= 2, patienceMs);
    const auto message = heard.front().front().value<ShortMessage>();
    QVERIFY(message.isNoteOn());
    QCOMPARE(PitchNames::pitchClass(message.note()), PitchNames::pitchClass(asked));
    const double onset
        = std::chrono::duration<double>(std::chrono::nanoseconds(heard.front().back().toLongLong())).count();
    QVERIFY2(onset >= pressed && onset < pressed + ExerciseSession::release,
        qPrintable(QStringLiteral("echo heard %1 s after New").arg(onset - pressed)));
    rig.waitPlayed();
    QCOMPARE(controls::text(window.get(), "rightwronglabel"), QString());
    QCOMPARE(controls::score(window.get()), QStringLiteral("1/0/0/0"));
    QVERIFY(!controls::text(window.get(), "playedlabel").contains("You sang"));

    waitSilent();
    QVERIFY(rig.play(voice, 48000));
    QTRY_COMPARE_WITH_TIMEOUT(controls::text(window.get(), "rightwronglabel"), QStringLiteral("Right!"), patienceMs);
    QCOMPARE(controls::score(window.get()), QStringLiteral("1/1/1/100"));
    QCOMPARE(controls::text(window.get(), "playedlabel"), "You sang " + PitchNames::name(inSingersRange(asked)));
    rig.waitPlayed();
}

QTEST_MAIN(TestSungPulse)
#include "test_sung_pulse.moc"
