// The voice end to end, through a sound server of the test's own whose null
// sink's monitor is the microphone: Options lists its sources and listens to
// the one chosen, and a sung note played into the sink answers the notes
// window.
#include "Controls.h"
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

namespace {

// Far beyond what the server takes on a loaded machine: a bound on waits,
// never a figure checked.
constexpr int patienceMs = 20000;

} // namespace

class TestSungPulse : public QObject {
    Q_OBJECT

private slots:
    void optionsListAndChooseTheSources();
    void aSungNoteAnswersTheNotesWindow();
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

void TestSungPulse::aSungNoteAnswersTheNotesWindow()
{
    VoiceRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    NotesApp app;
    Microphone microphone(app.midi);
    microphone.setSource(VoiceRig::microphone);
    QVERIFY(microphone.listening());
    // The sung notes' onsets are on the steady clock, as the program's
    // session clock is.
    const ExerciseContext context {app.midi, app.random, app.host, SystemClock::shared(), nullptr, &microphone};
    const auto window = std::make_unique<formmelody>(app.state, context);
    window->Form_Load();
    window->show();
    controls::untickAutoNew(window.get());
    QVERIFY(window->findChild<PitchView *>("pitchview")->isVisible());
    controls::click(window.get(), "New");
    QCOMPARE(app.notesSent().size(), std::size_t(1));

    // The question's note, in a singer's range, sung once its release is
    // over.
    const int pitchClass = PitchNames::pitchClass(app.notesSent().front());
    const int sung = 55 + PitchNames::pitchClass(pitchClass - 55);
    const VoiceSignals::Signal voice = VoiceSignals::rendered(VoiceSignals::voiceOohs, sung, 48000, 0.5, 1.0);
    if (voice.samples.empty())
        QSKIP("The SoundFont cannot be loaded here");
    QTest::qWait(int(ExerciseSession::release * 1000) + 100);
    QVERIFY(rig.play(voice.samples, 48000));
    QTRY_COMPARE_WITH_TIMEOUT(controls::text(window.get(), "rightwronglabel"), QStringLiteral("Right!"), patienceMs);
    QCOMPARE(controls::score(window.get()), QStringLiteral("1/1/1/100"));
    QCOMPARE(controls::text(window.get(), "playedlabel"), "You sang " + PitchNames::name(sung));
    rig.waitPlayed();
}

QTEST_MAIN(TestSungPulse)
#include "test_sung_pulse.moc"
