// The voice end to end, through a sound server of the test's own whose null
// sink's monitor is the microphone: Options lists its sources and listens to
// the one chosen, and notes sung into the sink answer the notes and
// intervals windows.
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
    // The microphone hears from its first reading on, as a singer's does
    // long before New.
    QSignalSpy heard(&microphone, &Microphone::heard);
    heard.wait(patienceMs);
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

QTEST_MAIN(TestSungPulse)
#include "test_sung_pulse.moc"
