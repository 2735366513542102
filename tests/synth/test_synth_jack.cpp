#include "JackServer.h"

#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/SynthEngine.h"

#include <QFile>
#include <QtTest>

#include <chrono>
#include <thread>

namespace {

constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr std::uint32_t noteOn = ShortMessage::noteOn(0, 60, 100).packed();

} // namespace

// The built-in synthesizer playing through a JACK server: when that server
// stops, the user is told that JACK stopped, and what to do about JACK.
class TestSynthJack : public QObject {
    Q_OBJECT

private slots:
    void stoppedJackServerIsNamed()
    {
        if (!QFile::exists(small))
            QSKIP("needs timgm6mb-soundfont");
        JackServer server;
        QVERIFY2(server.start(), server.failure().c_str());
        SynthEngine engine({small}, SynthEngine::Output::Audio);
        SynthEngine::AudioConfig config = engine.audioConfig();
        config.order = {SynthEngine::Backend::Jack};
        engine.setAudioConfig(config);
        const int opened = engine.open();
        QVERIFY2(opened == midierr::Ok, engine.errorText(opened).c_str());
        QVERIFY(engine.waitForOutput(SynthEngine::Clock::now() + std::chrono::seconds(20)));
        QCOMPARE(engine.audioOutputName(), std::string("JACK"));
        QCOMPARE(engine.send(noteOn), int(midierr::Ok));

        server.stop();
        int result = midierr::Ok;
        for (int i = 0; i < 200 && result == midierr::Ok; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            result = engine.send(noteOn);
        }
        QCOMPARE(result, int(midierr::NoAudioOutput));
        const QString text = QString::fromStdString(engine.errorText(result));
        QVERIFY2(text.contains("(JACK) stopped: the JACK server has shut down"), qPrintable(text));
        QVERIFY2(text.contains("Check that the JACK server is running"), qPrintable(text));
        QVERIFY2(!text.contains("PulseAudio") && !text.contains("PipeWire"), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestSynthJack)
#include "test_synth_jack.moc"
