#include "JackServer.h"

#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/SynthEngine.h"

#include <QFile>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace {

constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr std::uint32_t noteOn = ShortMessage::noteOn(0, 60, 100).packed();

// The offset the output's buffer calls for: what it keeps queued and 1 ms.
double offsetOfBufferMs(const SynthEngine &engine)
{
    return engine.timing().bufferFrames / engine.sampleRate() * 1e3 + 1.0;
}

// Waits, a bounded time, until the output keeps queued what a period of that
// many frames calls for (two periods, and the dummy driver's playback ports
// lag one more in synchronous mode), and the renderer's offset is the one
// that buffer calls for. A server that changes its period tells its clients
// afterwards: setPeriod() may return before the output has heard of it, and
// the period and the ports' latency that make up its buffer may change one
// after the other.
bool settledOnPeriod(const SynthEngine &engine, unsigned period)
{
    const auto until = SynthEngine::Clock::now() + std::chrono::seconds(20);
    while (SynthEngine::Clock::now() < until) {
        if (engine.timing().bufferFrames == static_cast<int>(3 * period)
            && std::fabs(engine.timing().offsetMs - offsetOfBufferMs(engine)) < 0.01)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

// The built-in synthesizer playing through a JACK server: its offset follows
// the server's period, and when that server stops, the user is told that JACK
// stopped, and what to do about JACK.
class TestSynthJack : public QObject {
    Q_OBJECT

private slots:
    // Each case: a JACK server of its own, and the synthesizer open on it
    // alone.
    void init()
    {
        if (!QFile::exists(small))
            QSKIP("needs timgm6mb-soundfont");
        server_ = std::make_unique<JackServer>();
        QVERIFY2(server_->start(), server_->failure().c_str());
        engine_ = std::make_unique<SynthEngine>(std::vector<std::string> {small}, SynthEngine::Output::Audio);
        SynthEngine::AudioConfig config = engine_->audioConfig();
        config.order = {SynthEngine::Backend::Jack};
        engine_->setAudioConfig(config);
        const int opened = engine_->open();
        QVERIFY2(opened == midierr::Ok, engine_->errorText(opened).c_str());
        // The output opens off the window's thread.
        QVERIFY(engine_->waitForOutput(SynthEngine::Clock::now() + std::chrono::seconds(20)));
    }
    // Every JACK client goes before its server.
    void cleanup()
    {
        engine_.reset();
        server_.reset();
    }

    void offsetFollowsPeriod_data()
    {
        // clang-format off
        QTest::addColumn<unsigned>("period");
        QTest::addColumn<bool>("sounding"); // a note rings on while the period changes

        QTest::newRow("longer, while silent") << 256u << false;
        QTest::newRow("longer, while a note sounds") << 256u << true;
        QTest::newRow("shorter, while a note sounds") << 32u << true;
        // clang-format on
    }

    // A note sent after the server's period changed is placed on the new
    // period's time line: with the old, shorter offset every note would be
    // placed late.
    void offsetFollowsPeriod()
    {
        QFETCH(unsigned, period);
        QFETCH(bool, sounding);
        JackServer &server = *server_;
        SynthEngine &engine = *engine_;
        const auto settled = [&engine] {
            return QString("offset %1 ms for %2 frames")
                .arg(engine.timing().offsetMs)
                .arg(engine.timing().bufferFrames);
        };
        QVERIFY2(settledOnPeriod(engine, JackServer::periodFrames), qPrintable(settled()));
        if (sounding)
            QCOMPARE(engine.send(noteOn), int(midierr::Ok));

        QVERIFY(server.setPeriod(period));
        QVERIFY2(settledOnPeriod(engine, period), qPrintable(settled()));
        const long lateBefore = engine.timing().lateMessages;
        constexpr int notes = 8;
        for (int i = 0; i < notes; ++i) {
            QCOMPARE(engine.send(ShortMessage::noteOn(0, 62 + i, 100).packed()), int(midierr::Ok));
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
        // A period that starts more than its margin late on a loaded machine
        // may place one note late; the old offset placed them all late.
        QVERIFY2(engine.timing().lateMessages - lateBefore < notes / 2,
            qPrintable(QString("%1 of %2 notes late").arg(engine.timing().lateMessages - lateBefore).arg(notes)));
    }

    void stoppedJackServerIsNamed()
    {
        JackServer &server = *server_;
        SynthEngine &engine = *engine_;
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

private:
    std::unique_ptr<JackServer> server_;
    std::unique_ptr<SynthEngine> engine_;
};

QTEST_GUILESS_MAIN(TestSynthJack)
#include "test_synth_jack.moc"
