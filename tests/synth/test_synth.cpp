#include "AudioAnalysis.h"
#include "PulseRig.h"

#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/PulseOutput.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SynthEngine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t programChange(int channel, int program)
{
    return ShortMessage::programChange(channel, program).packed();
}
constexpr std::uint32_t noteOn(int channel, int note, int velocity)
{
    return ShortMessage::noteOn(channel, note, velocity).packed();
}
constexpr std::uint32_t noteOff(int channel, int note) { return ShortMessage::noteOff(channel, note, 64).packed(); }
constexpr std::uint32_t controller(int channel, int number, int value)
{
    return ShortMessage::controlChange(channel, number, value).packed();
}
constexpr std::uint32_t bentFullyUp = ShortMessage::channelMessage(ShortMessage::PitchBend, 0, 0x7F, 0x7F).packed();
constexpr std::uint32_t systemReset = ShortMessage::fromBytes(ShortMessage::SystemReset).packed();

constexpr int nylonGuitar = 24;
constexpr int churchOrgan = 19;
constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Far beyond the time an audio output has to answer.
SynthEngine::Clock::time_point answerBy() { return SynthEngine::Clock::now() + std::chrono::seconds(20); }

double cents(double hz, double expected) { return 1200.0 * std::log2(hz / expected); }

// The RMS of the difference of two renderings of the same length.
double difference(const std::vector<float> &a, const std::vector<float> &b)
{
    std::vector<float> d(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        d[i] = a[i] - b[i];
    return AudioAnalysis::rms(d);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

} // namespace

using MessageList = QList<quint32>;
using MessageSteps = QList<MessageList>;
Q_DECLARE_METATYPE(SoundServerKind)

class TestSynth : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pitch_data();
    void pitch();
    void pitchAfterSwitchingPrograms_data();
    void pitchAfterSwitchingPrograms();
    void instrumentBeforeAnyProgramChange_data();
    void instrumentBeforeAnyProgramChange();
    void firstNoteAfterLoading();
    void preparedInstrument_data();
    void preparedInstrument();
    void silence_data();
    void silence();
    void stop_data();
    void stop();
    void closeCutsSoundingNote();
    void placement_data();
    void placement();
    void send_data();
    void send();

    void soundFontChoice_data();
    void soundFontChoice();
    void environmentChoice();
    void userFolders();

    void environmentChoiceDropped_data();
    void environmentChoiceDropped();
    void soundFontPaths_data();
    void soundFontPaths();
    void noAudioOutput();
    void playsThroughPulseAudio_data();
    void playsThroughPulseAudio();
    void sequenceThroughPulseAudio_data();
    void sequenceThroughPulseAudio();
    void dropoutMovesNoNote_data();
    void dropoutMovesNoNote();
    void offsetFollowsGrantedBuffer_data();
    void offsetFollowsGrantedBuffer();
    void bufferFromPriority_data();
    void bufferFromPriority();
    void stoppedSoundServer_data();
    void stoppedSoundServer();

private:
    // Sends the messages, then renders seconds of audio.
    std::vector<float> play(const MessageList &messages, double seconds);
    std::vector<float> render(double seconds);
    // A PulseAudio rig that records, or none: the test is then skipped (no
    // SoundFont or no server here) or has failed.
    std::unique_ptr<PulseRig> listeningRig(SoundServerKind kind = {});
    QString pitchError(const std::vector<float> &audio, double untilSeconds, double expectedHz) const;

    std::unique_ptr<SynthEngine> engine_;
    // A guitar C4 at velocity 100, 0.1-0.6 s after its start: the level a
    // played note must reach and a silent one stay far below.
    double loudRms_ = 0.0;
};

// The pitches and levels measured here are those of one SoundFont's
// instruments, not of whichever the machine's default is: FluidR3_GM's
// piano, for one, measures 15 cents sharp.
void TestSynth::initTestCase()
{
    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    engine_ = std::make_unique<SynthEngine>(std::vector<std::string> {small}, SynthEngine::Output::Offline);
    const int result = engine_->open();
    QVERIFY2(result == midierr::Ok, engine_->errorText(result).c_str());
    const std::vector<float> note = play({programChange(0, nylonGuitar), noteOn(0, 60, 100)}, 0.6);
    const int rate = static_cast<int>(engine_->sampleRate());
    loudRms_ = AudioAnalysis::rms(AudioAnalysis::mono(note, rate / 10, rate * 6 / 10));
    // Far above the synthesizer's noise floor (about 1e-8).
    QVERIFY2(loudRms_ > 1e-3, QByteArray::number(loudRms_));
}

// Every case starts from a freshly opened synthesizer: close() resets it.
void TestSynth::init()
{
    engine_->close();
    QCOMPARE(engine_->open(), int(midierr::Ok));
}

std::vector<float> TestSynth::render(double seconds)
{
    std::vector<float> audio(2 * static_cast<std::size_t>(seconds * engine_->sampleRate()));
    engine_->renderOffline(audio.data(), static_cast<int>(audio.size() / 2));
    return audio;
}

std::vector<float> TestSynth::play(const MessageList &messages, double seconds)
{
    for (const quint32 message : messages)
        engine_->send(message);
    return render(seconds);
}

// Empty when the rendering, from 0.1 s to untilSeconds, is loud and within
// 5 cents of the expected pitch; else what is wrong.
QString TestSynth::pitchError(const std::vector<float> &audio, double untilSeconds, double expectedHz) const
{
    const double rate = engine_->sampleRate();
    const std::vector<float> steady
        = AudioAnalysis::mono(audio, static_cast<int>(rate / 10), static_cast<int>(rate * untilSeconds));
    if (AudioAnalysis::rms(steady) <= loudRms_ / 10)
        return "the note is not loud";
    const double hz = AudioAnalysis::fundamentalHz(steady, rate, 60.0, 1500.0);
    if (std::fabs(cents(hz, expectedHz)) >= 5.0)
        return QString("measured %1 Hz, %2 cents off").arg(hz).arg(cents(hz, expectedHz));
    return {};
}

void TestSynth::pitch_data()
{
    // clang-format off
    QTest::addColumn<MessageList>("messages");
    QTest::addColumn<double>("expectedHz");

    QTest::newRow("nylon guitar C4") << MessageList {programChange(0, nylonGuitar), noteOn(0, 60, 100)} << 261.626;
    QTest::newRow("nylon guitar A4") << MessageList {programChange(0, nylonGuitar), noteOn(0, 69, 100)} << 440.0;
    QTest::newRow("violin A4 on channel 4") << MessageList {programChange(3, 40), noteOn(3, 69, 100)} << 440.0;
    // Full bend up is 8191/8192 of the default two semitones.
    QTest::newRow("guitar C4 bent up fully") << MessageList {programChange(0, nylonGuitar), bentFullyUp,
        noteOn(0, 60, 100)} << 261.626 * std::pow(2.0, 2.0 * 8191.0 / 8192.0 / 12.0);
    // clang-format on
}

void TestSynth::pitch()
{
    QFETCH(MessageList, messages);
    QFETCH(double, expectedHz);

    const std::vector<float> audio = play(messages, 0.6);
    const QString error = pitchError(audio, 0.6, expectedHz);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Instruments are read from the SoundFont as they are chosen and let go when
// another one takes their channel: each step is sent and rendered for 0.3 s
// before the next, and the last note is measured.
void TestSynth::pitchAfterSwitchingPrograms_data()
{
    // clang-format off
    QTest::addColumn<MessageSteps>("steps");
    QTest::addColumn<double>("expectedHz");

    const auto select = [](int channel, int program) {
        return MessageList {controller(channel, 0, 0), controller(channel, 32, 0), programChange(channel, program)};
    };
    const MessageList guitarC4 {noteOn(0, 60, 100)};
    const MessageList violinA4 {noteOn(0, 69, 100)};
    QTest::newRow("guitar, violin, back to guitar")
        << MessageSteps {select(0, nylonGuitar), select(0, 40), select(0, nylonGuitar) + guitarC4} << 261.626;
    // The violin's first note still sounds while its channel moves on.
    QTest::newRow("violin note, guitar, back to violin")
        << MessageSteps {select(0, 40) + violinA4, select(0, nylonGuitar), select(0, 40) + violinA4} << 440.0;
    QTest::newRow("violin on two channels, one moves on")
        << MessageSteps {select(0, 40), select(3, 40), select(0, nylonGuitar), {noteOn(3, 69, 100)}} << 440.0;
    QTest::newRow("violin, system reset, the same again")
        << MessageSteps {select(0, 40) + violinA4, {systemReset}, select(0, 40) + violinA4} << 440.0;
    QTest::newRow("guitar bent up, system reset, guitar: not bent")
        << MessageSteps {select(0, nylonGuitar), {bentFullyUp}, {systemReset}, select(0, nylonGuitar) + guitarC4}
        << 261.626;
    // After a reset a channel plays the piano until it is given another.
    QTest::newRow("violin, system reset, a note")
        << MessageSteps {select(0, 40) + violinA4, {systemReset}, violinA4} << 440.0;
    // clang-format on
}

void TestSynth::pitchAfterSwitchingPrograms()
{
    QFETCH(MessageSteps, steps);
    QFETCH(double, expectedHz);

    std::vector<float> audio;
    for (const MessageList &step : steps)
        audio = play(step, 0.3);
    const QString error = pitchError(audio, 0.3, expectedHz);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A channel that has been given no instrument since the synthesizer opened
// plays as a General MIDI synthesizer's does at power-on: the first
// instrument of its bank, the piano, or on channel 10 the standard drum kit.
// Rendered as after a program change 0, and unlike after another one.
void TestSynth::instrumentBeforeAnyProgramChange_data()
{
    // clang-format off
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("key");

    QTest::newRow("the piano on channel 1") << 0 << 60;
    QTest::newRow("the piano on channel 16") << 15 << 72;
    QTest::newRow("the drum kit's snare on channel 10") << 9 << 38;
    // clang-format on
}

void TestSynth::instrumentBeforeAnyProgramChange()
{
    QFETCH(int, channel);
    QFETCH(int, key);

    const std::vector<float> unselected = play({noteOn(channel, key, 100)}, 0.4);
    QVERIFY2(AudioAnalysis::rms(unselected) > loudRms_ / 10, "the note is not loud");
    init();
    const std::vector<float> selected = play({programChange(channel, 0), noteOn(channel, key, 100)}, 0.4);
    init();
    const std::vector<float> other = play({programChange(channel, 25), noteOn(channel, key, 100)}, 0.4);
    QVERIFY2(difference(unselected, selected) < loudRms_ / 1000, "not the first instrument");
    QVERIFY(difference(unselected, other) > loudRms_ / 10);
}

// Loading checks that the SoundFont sounds by playing a note offline; the
// program's first note must not start on what is left of it (it did: a step
// at its first sample). It sounds as the same note after a reopen does.
void TestSynth::firstNoteAfterLoading()
{
    SynthEngine fresh({small}, SynthEngine::Output::Offline);
    const auto firstNote = [&fresh] {
        fresh.send(programChange(0, nylonGuitar));
        fresh.send(noteOn(0, 60, 100));
        std::vector<float> audio(2 * static_cast<std::size_t>(fresh.sampleRate() / 10));
        fresh.renderOffline(audio.data(), static_cast<int>(audio.size() / 2));
        return audio;
    };
    QCOMPARE(fresh.open(), int(midierr::Ok));
    const std::vector<float> afterLoading = firstNote();
    fresh.close();
    QCOMPARE(fresh.open(), int(midierr::Ok));
    const std::vector<float> afterReopening = firstNote();
    QVERIFY2(difference(afterLoading, afterReopening) < loudRms_ / 1000,
        QByteArray::number(difference(afterLoading, afterReopening) / loudRms_));
}

// An instrument read ahead (as while the user picks it in Options) plays
// when a program change chooses it, also after a reopen; preparing another
// one, or none being chosen, leaves the channels as they were.
void TestSynth::preparedInstrument_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("prepared"); // in turn, on channel 1
    QTest::addColumn<bool>("reopen"); // between preparing and choosing
    QTest::addColumn<MessageList>("messages");
    QTest::addColumn<double>("expectedHz");

    const MessageList violinA4 {controller(0, 0, 0), controller(0, 32, 0), programChange(0, 40), noteOn(0, 69, 100)};
    QTest::newRow("violin, chosen") << QList<int> {40} << false << violinA4 << 440.0;
    QTest::newRow("violin, reopened, chosen") << QList<int> {40} << true << violinA4 << 440.0;
    QTest::newRow("violin, then organ prepared, violin chosen")
        << QList<int> {40, churchOrgan} << true << violinA4 << 440.0;
    QTest::newRow("violin prepared, guitar playing")
        << QList<int> {40} << false << MessageList {programChange(0, nylonGuitar), noteOn(0, 60, 100)} << 261.626;
    // clang-format on
}

void TestSynth::preparedInstrument()
{
    QFETCH(QList<int>, prepared);
    QFETCH(bool, reopen);
    QFETCH(MessageList, messages);
    QFETCH(double, expectedHz);

    for (const int program : prepared)
        engine_->prepareInstrument(0, program);
    if (reopen)
        init();
    const std::vector<float> audio = play(messages, 0.6);
    const QString error = pitchError(audio, 0.6, expectedHz);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSynth::silence_data()
{
    // clang-format off
    QTest::addColumn<MessageList>("messages");

    QTest::newRow("guitar, velocity 0") << MessageList{programChange(0, nylonGuitar), noteOn(0, 60, 0)};
    QTest::newRow("snare on the drum channel, velocity 0") << MessageList{noteOn(9, 38, 0)};
    QTest::newRow("note-off of a key never played") << MessageList {noteOff(0, 60)};
    // clang-format on
}

void TestSynth::silence()
{
    QFETCH(MessageList, messages);

    const std::vector<float> audio = play(messages, 0.6);
    const double level = AudioAnalysis::rms(audio);
    QVERIFY2(level < loudRms_ / 1000, QByteArray::number(level));
}

void TestSynth::stop_data()
{
    // clang-format off
    QTest::addColumn<MessageList>("before"); // sent before the note
    QTest::addColumn<quint32>("stop"); // sent while it sounds
    QTest::addColumn<bool>("ends");

    const MessageList organ{programChange(4, churchOrgan)};
    QTest::newRow("note-off") << organ << quint32(noteOff(4, 60)) << true;
    QTest::newRow("note-on with velocity 0") << organ << noteOn(4, 60, 0) << true;
    QTest::newRow("all sounds off") << organ << controller(4, 120, 0) << true;
    QTest::newRow("all notes off") << organ << controller(4, 123, 0) << true;
    QTest::newRow("system reset") << organ << quint32(systemReset) << true;
    QTest::newRow("note-off on another channel") << organ << quint32(noteOff(5, 60)) << false;
    QTest::newRow("note-off under the sustain pedal")
        << (organ + MessageList {controller(4, 64, 127)}) << quint32(noteOff(4, 60)) << false;
    // clang-format on
}

// An organ sustains while held: 1 s after the message it has either died
// away (release and reverb tail at -40 dB at most) or still sounds as before.
void TestSynth::stop()
{
    QFETCH(MessageList, before);
    QFETCH(quint32, stop);
    QFETCH(bool, ends);

    const int rate = static_cast<int>(engine_->sampleRate());
    const std::vector<float> held = play(before + MessageList {noteOn(4, 60, 100)}, 0.3);
    const double sounding = AudioAnalysis::rms(AudioAnalysis::mono(held, rate / 5, rate * 3 / 10));
    QVERIFY(sounding > loudRms_ / 10);
    const std::vector<float> after = play({stop}, 1.5);
    const double level = AudioAnalysis::rms(AudioAnalysis::mono(after, rate, rate * 3 / 2));
    if (ends)
        QVERIFY2(level < sounding / 100, QByteArray::number(level / sounding));
    else
        QVERIFY2(level > sounding / 2, QByteArray::number(level / sounding));
}

void TestSynth::closeCutsSoundingNote()
{
    const std::string soundFont = engine_->soundFontPath();
    const int rate = static_cast<int>(engine_->sampleRate());
    const std::vector<float> before = play({programChange(0, churchOrgan), noteOn(0, 60, 100)}, 0.3);
    const double sounding = AudioAnalysis::rms(AudioAnalysis::mono(before, rate / 5, rate * 3 / 10));
    QVERIFY(sounding > loudRms_ / 10);

    engine_->close();
    QVERIFY(!engine_->isOpen());
    // From the very first block on: no release, no reverb tail.
    const std::vector<float> after = render(0.1);
    const double cut = AudioAnalysis::rms(AudioAnalysis::mono(after, 0, rate / 10));
    QVERIFY2(cut < sounding / 1e4, QByteArray::number(cut));

    QCOMPARE(engine_->open(), int(midierr::Ok));
    QCOMPARE(engine_->soundFontPath(), soundFont);
    const std::vector<float> again = play({programChange(0, churchOrgan), noteOn(0, 60, 100)}, 0.3);
    QVERIFY(AudioAnalysis::rms(AudioAnalysis::mono(again, rate / 5, rate * 3 / 10)) > sounding / 2);
}

void TestSynth::placement_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("blocks"); // frames of the blocks, repeated
    QTest::addColumn<double>("dueMs"); // after the first frame is heard

    QTest::newRow("inside the first block") << QList<int> {1024} << 7.0;
    QTest::newRow("at a block boundary") << QList<int> {300} << 12.5;
    QTest::newRow("in a later block of uneven sizes") << QList<int> {97, 333, 1024, 61} << 41.3;
    QTest::newRow("far ahead, in small blocks") << QList<int> {128} << 250.4;
    QTest::newRow("already due when the first block renders") << QList<int> {512} << -5.0;
    // clang-format on
}

// Messages stamped with their send times come out where those fall in the
// rendered audio, however it is cut into blocks. FluidSynth starts a message
// at a 64-frame block of its own: the nearest one to the due frame, exactly.
// A late message plays at once and is counted, a note among the notes too.
void TestSynth::placement()
{
    QFETCH(QList<int>, blocks);
    QFETCH(double, dueMs);

    const double rate = engine_->sampleRate();
    constexpr float floor = 0.002f;
    const auto onsetOf = [](const std::vector<float> &audio) {
        std::size_t frame = 0;
        while (2 * frame < audio.size() && std::fabs(audio[2 * frame]) <= floor)
            ++frame;
        return static_cast<long>(frame);
    };
    const long attack = onsetOf(play({programChange(0, nylonGuitar), noteOn(0, 67, 100)}, 0.1));
    engine_->close();
    QCOMPARE(engine_->open(), int(midierr::Ok));

    using Clock = SynthEngine::Clock;
    const Clock::time_point heard = Clock::now() + std::chrono::seconds(1);
    const auto at = [](double ms) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
    };
    const SynthEngine::Timing before = engine_->timing();
    QCOMPARE(engine_->send(programChange(0, nylonGuitar), heard + at(std::min(dueMs, 0.0))), int(midierr::Ok));
    QCOMPARE(engine_->send(noteOn(0, 67, 100), heard + at(dueMs)), int(midierr::Ok));
    std::vector<float> audio(2 * static_cast<std::size_t>(0.4 * rate));
    long done = 0;
    for (int i = 0; done < static_cast<long>(audio.size() / 2); ++i) {
        const long frames = std::min<long>(blocks[i % blocks.size()], static_cast<long>(audio.size() / 2) - done);
        engine_->renderOffline(audio.data() + 2 * done, static_cast<int>(frames), heard + at(done * 1000.0 / rate));
        done += frames;
    }

    const double due = std::max(0.0, dueMs) * rate / 1000.0;
    const long nearestBlock = std::lround(due / 64.0) * 64;
    const long onset = onsetOf(audio) - attack;
    QVERIFY2(std::labs(onset - nearestBlock) <= 2 && std::fabs(onset - due) <= 34.0,
        qPrintable(QString("note at frame %1, due at %2").arg(onset).arg(due)));
    QCOMPARE(engine_->timing().lateMessages - before.lateMessages, dueMs < 0 ? 2L : 0L);
    QCOMPARE(engine_->timing().lateNotes - before.lateNotes, dueMs < 0 ? 1L : 0L);
}

void TestSynth::send_data()
{
    // clang-format off
    QTest::addColumn<bool>("open");
    QTest::addColumn<quint32>("message");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("textHas");

    QTest::newRow("data byte in the status place") << true << quint32(0x3C) << int(midierr::SynthFailed) << "0x3C";
    QTest::newRow("system real-time message") << true << quint32(0xF8) << int(midierr::Ok) << "";
    QTest::newRow("note-off of a silent key")
        << true << quint32(ShortMessage::noteOff(0, 60).packed()) << int(midierr::Ok) << "";
    QTest::newRow("closed synthesizer") << false << noteOn(0, 60, 100) << int(midierr::InvalidHandle)
                                        << "not open";
    // clang-format on
}

void TestSynth::send()
{
    QFETCH(bool, open);
    QFETCH(quint32, message);
    QFETCH(int, result);
    QFETCH(QString, textHas);

    if (!open)
        engine_->close();
    QCOMPARE(engine_->send(message), result);
    if (result != midierr::Ok)
        QVERIFY2(
            QString::fromStdString(engine_->errorText(result)).contains(textHas), engine_->errorText(result).c_str());
}

void TestSynth::soundFontChoice_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("files"); // "@garbage", "@damaged" and "@small" stand for real files
    QTest::addColumn<bool>("preload");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("textHas");

    const QStringList missing {"/nonexistent/tonvera/a.sf2", "/nonexistent/tonvera/b.sf3"};
    QTest::newRow("none of the files exists")
        << missing << false << int(midierr::NoSoundFont)
        << (missing + QStringList {"not found", "timgm6mb-soundfont", "fluid-soundfont-gm", "TONVERA_SOUNDFONT"});
    QTest::newRow("none exists, after a preload") << missing << true << int(midierr::NoSoundFont) << missing;
    QTest::newRow("a file that is no SoundFont") << QStringList {"@garbage"} << false << int(midierr::NoSoundFont)
                                                 << QStringList {"@garbage", "not a SoundFont"};
    QTest::newRow("the first file that loads is used")
        << QStringList {missing[0], "@garbage", "@small"} << true << int(midierr::Ok) << QStringList {};
    QTest::newRow("a SoundFont that loads but plays no sound")
        << QStringList {"@damaged"} << true << int(midierr::NoSoundFont)
        << QStringList {"@damaged", "plays no sound", "timgm6mb-soundfont"};
    QTest::newRow("one that plays no sound is passed over")
        << QStringList {"@damaged", "@small"} << false << int(midierr::Ok) << QStringList {};
    // clang-format on
}

namespace {

// A copy of a SoundFont with its last 20 KB zeroed: FluidSynth loads it,
// but its instruments point at nothing that sounds.
QString damagedCopy(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("damaged.sf2");
    QFile::copy(small, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return {};
    file.seek(file.size() - 20 * 1024);
    file.write(QByteArray(20 * 1024, '\0'));
    return path;
}

} // namespace

void TestSynth::soundFontChoice()
{
    QFETCH(QStringList, files);
    QFETCH(bool, preload);
    QFETCH(int, result);
    QFETCH(QStringList, textHas);

    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    QTemporaryDir dir;
    const QString garbage = dir.filePath("notes.sf2");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("This is a shopping list, not a SoundFont.\n");
    file.close();
    const QString damaged = damagedCopy(dir);
    const auto resolve = [&](QString name) {
        return name.replace("@garbage", garbage).replace("@damaged", damaged).replace("@small", small);
    };

    std::vector<std::string> candidates;
    for (const QString &name : files)
        candidates.push_back(resolve(name).toStdString());
    SynthEngine engine(candidates, SynthEngine::Output::Offline);
    if (preload)
        engine.preload();
    QCOMPARE(engine.open(), result);
    QCOMPARE(engine.isOpen(), result == midierr::Ok);
    if (result == midierr::Ok) {
        QCOMPARE(engine.soundFontPath(), candidates.back());
        return;
    }
    QVERIFY(engine.soundFontPath().empty());
    const QString text = QString::fromStdString(engine.errorText(result));
    for (const QString &part : textHas)
        QVERIFY2(text.contains(resolve(part)), qPrintable(text));
}

void TestSynth::environmentChoice()
{
    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    const ScopedEnv choice(SoundFontLocator::environmentVariable, small);

    SynthEngine engine(SynthEngine::defaultSoundFonts(), SynthEngine::Output::Offline);
    QCOMPARE(engine.open(), int(midierr::Ok));
    QCOMPARE(engine.soundFontPath(), std::string(small));
}

// A SoundFont the user chose that cannot be used is said once: where it was
// chosen, the file (once: FluidSynth's own text, which names it again, is
// not repeated), why, and the SoundFont used instead.
void TestSynth::environmentChoiceDropped_data()
{
    // clang-format off
    QTest::addColumn<QString>("origin"); // "environment" or "command line"
    QTest::addColumn<QString>("choice"); // "@damaged", "@noguitar" and "@garbage" stand for real files
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("notSaid");
    QTest::newRow("missing") << "environment" << "/nonexistent/tonvera/mine.sf2"
                             << "not found" << "--soundfont";
    QTest::newRow("missing, on the command line") << "command line" << "/nonexistent/tonvera/mine.sf2"
                                                  << "chosen on the command line (--soundfont)" << "TONVERA_SOUNDFONT";
    QTest::newRow("plays no sound") << "environment" << "@damaged"
                                    << "plays no sound" << "--soundfont";
    QTest::newRow("no instrument at the starting program") << "command line" << "@noguitar"
        << "has no instrument at program 25 of bank 0, the instrument Tonvera starts with" << "damaged";
    QTest::newRow("refused by FluidSynth") << "environment" << "@garbage"
                                           << "not a usable SoundFont: Not a SoundFont file" << "Failed to load";
    // clang-format on
}

namespace {

// A copy of the small SoundFont whose starting instrument (program 25 of
// bank 0) is moved to bank 1: a sound SoundFont without that instrument.
QString withoutGuitarCopy(const QTemporaryDir &dir)
{
    QFile source(small);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = source.readAll();
    const qsizetype headers = data.indexOf("phdr");
    constexpr qsizetype record = 38; // name[20], program, bank, ...
    for (qsizetype at = headers + 8; headers >= 0 && at + record <= data.size(); at += record) {
        const auto word = [&](qsizetype offset) {
            return static_cast<unsigned char>(data[at + offset])
                | static_cast<unsigned char>(data[at + offset + 1]) << 8;
        };
        if (word(20) == nylonGuitar && word(22) == 0) {
            data[at + 22] = 1;
            break;
        }
    }
    const QString path = dir.filePath("noguitar.sf2");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return {};
    return path;
}

// A RIFF file that is no SoundFont: FluidSynth reads it and refuses it.
QString riffGarbage(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("garbage.sf2");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("RIFF");
    file.write(QByteArray(4096, '\x5a'));
    return path;
}

// The SoundFont given with --soundfont, for one test.
class CommandLineChoice {
public:
    explicit CommandLineChoice(const QString &path) { SoundFontLocator::chooseOnCommandLine(path.toStdString()); }
    ~CommandLineChoice() { SoundFontLocator::chooseOnCommandLine({}); }
    CommandLineChoice(const CommandLineChoice &) = delete;
    CommandLineChoice &operator=(const CommandLineChoice &) = delete;
};

} // namespace

void TestSynth::environmentChoiceDropped()
{
    QFETCH(QString, origin);
    QFETCH(QString, choice);
    QFETCH(QString, why);
    QFETCH(QString, notSaid);
    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    QTemporaryDir dir;
    choice.replace("@damaged", damagedCopy(dir)).replace("@noguitar", withoutGuitarCopy(dir));
    choice.replace("@garbage", riffGarbage(dir));
    const bool onCommandLine = origin == "command line";
    const ScopedEnv env(SoundFontLocator::environmentVariable, onCommandLine ? QByteArray() : choice.toUtf8());
    std::optional<CommandLineChoice> given;
    if (onCommandLine)
        given.emplace(choice);

    SynthEngine engine({choice.toStdString(), small}, SynthEngine::Output::Offline);
    engine.preload();
    QCOMPARE(engine.open(), int(midierr::Ok));
    QCOMPARE(engine.soundFontPath(), std::string(small));
    const QString notice = QString::fromStdString(engine.takeNotice());
    const QString where = onCommandLine ? "chosen on the command line (--soundfont)"
                                        : "chosen with the environment variable TONVERA_SOUNDFONT";
    for (const QString &part : {where, why, QString("uses %1 instead").arg(small)})
        QVERIFY2(notice.contains(part), qPrintable(notice));
    QVERIFY2(!notice.contains(notSaid), qPrintable(notice));
    QCOMPARE(notice.count(choice), 1);
    QVERIFY(engine.takeNotice().empty());
}

namespace {

// Another process holding a write lease on a file: opening the file then
// waits until that process lets go (or the kernel's lease-break time, 45 s,
// has passed), as on a hung network share.
class LeaseHolder {
public:
    explicit LeaseHolder(const QString &path)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            std::signal(SIGIO, SIG_IGN); // the lease break's signal would end it
            const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
            const char held = fd >= 0 && fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &held, 1);
            for (;;)
                pause();
        }
        char held = 'n';
        if (pid_ > 0)
            held_ = read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LeaseHolder()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    LeaseHolder(const LeaseHolder &) = delete;
    LeaseHolder &operator=(const LeaseHolder &) = delete;
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

// Runs as an ordinary user for the file checks of the threads started
// meanwhile (Linux gives each thread its own file system user), when the
// test runs as root; as an ordinary user it changes nothing.
class OrdinaryUser {
public:
    OrdinaryUser()
    {
        if (geteuid() == 0)
            setfsuid(nobody);
    }
    // False when the test runs as root and cannot act as another user.
    static bool possible()
    {
        if (geteuid() != 0)
            return true;
        setfsuid(nobody);
        const bool changed = static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == nobody;
        setfsuid(0);
        return changed;
    }
    ~OrdinaryUser()
    {
        if (geteuid() == 0)
            setfsuid(0);
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;
    static constexpr uid_t nobody = 65534;
};

} // namespace

// Every kind of path TONVERA_SOUNDFONT may name: the reason said, the
// SoundFont used instead, and no wait beyond the time limit of one file.
void TestSynth::soundFontPaths_data()
{
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why"); // empty: the path itself gives the SoundFont
    QTest::newRow("named pipe") << "fifo"
                                << "a named pipe (FIFO), not a file";
    QTest::newRow("unreadable file, as an ordinary user") << "unreadable"
                                                          << "cannot be read: permission denied";
    QTest::newRow("folder with a SoundFont") << "folder"
                                             << "";
    QTest::newRow("folder without a SoundFont") << "empty folder"
                                                << "a folder with no .sf2 or .sf3 file";
    QTest::newRow("device node") << "device"
                                 << "a device, not a file";
    QTest::newRow("a file that loads slowly (held by another program)") << "held"
                                                                        << "did not finish loading within 2 seconds";
    // clang-format on
}

void TestSynth::soundFontPaths()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::ExeOther));
    QString path = dir.filePath("mine.sf2");
    std::unique_ptr<LeaseHolder> holder;
    std::unique_ptr<OrdinaryUser> user;
    if (kind == "fifo") {
        QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0644), 0);
    } else if (kind == "unreadable") {
        QVERIFY(QFile::copy(small, path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        if (!OrdinaryUser::possible())
            QSKIP("runs as root and cannot check a file as an ordinary user here");
        user = std::make_unique<OrdinaryUser>();
    } else if (kind == "folder" || kind == "empty folder") {
        path = dir.filePath("mine");
        QVERIFY(QDir(dir.path()).mkdir("mine"));
        QFile readme(path + "/readme.txt");
        QVERIFY(readme.open(QIODevice::WriteOnly));
        if (kind == "folder")
            QVERIFY(QFile::copy(small, path + "/piano.sf2"));
    } else if (kind == "device") {
        path = "/dev/zero";
    } else {
        QVERIFY(QFile::copy(small, path));
        holder = std::make_unique<LeaseHolder>(path);
        if (!holder->held())
            QSKIP("no lease can be held on a file here");
    }
    const ScopedEnv env(SoundFontLocator::environmentVariable, path.toUtf8());

    const auto start = std::chrono::steady_clock::now();
    SynthEngine engine({path.toStdString(), small}, SynthEngine::Output::Offline);
    engine.preload();
    user.reset();
    QCOMPARE(engine.open(), int(midierr::Ok));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const QString notice = QString::fromStdString(engine.takeNotice());
    if (why.isEmpty()) {
        QCOMPARE(engine.soundFontPath(), (path + "/piano.sf2").toStdString());
        QVERIFY2(notice.isEmpty(), qPrintable(notice));
        return;
    }
    QCOMPARE(engine.soundFontPath(), std::string(small));
    for (const QString &part : {path, why, QString("uses %1 instead").arg(small)})
        QVERIFY2(notice.contains(part), qPrintable(notice));
    // A bound far above the limit of one file, far below a load that waits
    // for the file (the lease's 45 s, or for ever).
    QVERIFY2(seconds < 15.0, qPrintable(QString::number(seconds)));
}

void TestSynth::userFolders()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath("soundfonts"));
    for (const char *name : {"soundfonts/b.sf2", "soundfonts/a.SF3", "soundfonts/readme.txt"}) {
        QFile file(home.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const std::vector<std::string> found = SoundFontLocator::candidates("", home.path().toStdString());
    QCOMPARE(found.front(), std::string("/usr/share/sounds/sf2/default-GM.sf2"));
    const auto at = [&](const char *name) {
        return std::find(found.begin(), found.end(), home.filePath(name).toStdString()) - found.begin();
    };
    // The user's files come after the system's, in name order; the empty
    // folders are listed so that a report names them.
    QVERIFY(at("soundfonts/a.SF3") < at("soundfonts/b.sf2"));
    QVERIFY(at("soundfonts/b.sf2") < static_cast<long>(found.size()));
    QCOMPARE(at("soundfonts/readme.txt"), static_cast<long>(found.size()));
    const std::string emptyFolder = home.filePath("sounds/sf2").toStdString() + "/";
    QVERIFY(std::find(found.begin(), found.end(), emptyFolder) != found.end());
}

void TestSynth::noAudioOutput()
{
    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    // No sound server, no ALSA device, no JACK server.
    QTemporaryDir dir;
    const QString alsaConfig = dir.filePath("asound.conf");
    QFile file(alsaConfig);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# no devices\n");
    file.close();
    const ScopedEnv pulse("PULSE_SERVER", ("unix:" + dir.filePath("no-server")).toUtf8());
    const ScopedEnv alsa("ALSA_CONFIG_PATH", alsaConfig.toUtf8());
    const ScopedEnv jack("JACK_DEFAULT_SERVER", "tonvera-test-no-server");
    const ScopedEnv noStart("JACK_NO_START_SERVER", QByteArray());

    SynthEngine engine({small}, SynthEngine::Output::Audio);
    QCOMPARE(qgetenv("JACK_NO_START_SERVER"), QByteArray("1"));
    // The synthesizer is there all the same: it opens, says once what was
    // tried and what to do, and takes every message.
    QCOMPARE(engine.open(), int(midierr::Ok));
    engine.waitForOutput(answerBy());
    if (!engine.audioOutputName().empty())
        QSKIP(qPrintable("something plays here: " + QString::fromStdString(engine.audioOutputName())));
    QVERIFY(engine.isOpen());
    QCOMPARE(engine.send(programChange(0, nylonGuitar)), int(midierr::Ok));
    QCOMPARE(engine.send(noteOn(0, 60, 100)), int(midierr::Ok));
    const QString text = QString::fromStdString(engine.takeNotice());
    for (const char *part : {"PulseAudio", "ALSA", "JACK", "no JACK server is running", "sound server", "by itself"})
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY(QString::fromStdString(engine.audioOutputState()).contains("none"));
    // Closed and opened again ("Stop noise!"): nothing more to say.
    engine.close();
    QCOMPARE(engine.open(), int(midierr::Ok));
    QVERIFY(engine.takeNotice().empty());
}

std::unique_ptr<PulseRig> TestSynth::listeningRig(SoundServerKind kind)
{
    if (!QFile::exists(small)) {
        QTest::qSkip("needs timgm6mb-soundfont", __FILE__, __LINE__);
        return nullptr;
    }
    auto rig = std::make_unique<PulseRig>(kind);
    if (!rig->unavailable().empty()) {
        QTest::qSkip(rig->unavailable().c_str(), __FILE__, __LINE__);
        return nullptr;
    }
    const std::string listening = rig->listen();
    if (!QTest::qVerify(listening.empty(), "rig->listen()", listening.c_str(), __FILE__, __LINE__))
        return nullptr;
    return rig;
}

// PipeWire's pulse service plays a stream in whole quanta of its graph, where
// PulseAudio follows the stream's own requests: both as the desktops set
// them, and PipeWire's largest common one.
void TestSynth::playsThroughPulseAudio_data()
{
    // clang-format off
    QTest::addColumn<SoundServerKind>("kind");
    QTest::addColumn<QString>("server"); // as the settings window names it

    QTest::newRow("PulseAudio") << SoundServerKind {} << "PulseAudio";
    QTest::newRow("PipeWire, quantum 256") << SoundServerKind::pipeWire(256) << "PipeWire (through its PulseAudio service)";
    QTest::newRow("PipeWire, quantum 1024") << SoundServerKind::pipeWire(1024) << "PipeWire (through its PulseAudio service)";
    // clang-format on
}

// The real output path: a sound server of our own with a null sink, whose
// monitor is recorded. The note must come out at its pitch, and close() must
// silence it while it is held.
void TestSynth::playsThroughPulseAudio()
{
    QFETCH(SoundServerKind, kind);
    QFETCH(QString, server);

    const std::unique_ptr<PulseRig> rig = listeningRig(kind);
    if (!rig)
        return;
    constexpr double rate = PulseRig::sampleRate;
    MonitorRecorder &recorder = rig->recorder();

    SynthEngine engine({small}, SynthEngine::Output::Audio);
    PulseRig::playThroughPulseAudioOnly(engine);
    const int result = engine.open();
    QVERIFY2(result == midierr::Ok, engine.errorText(result).c_str());
    QVERIFY(engine.waitForOutput(answerBy()));
    QCOMPARE(engine.audioOutputName(), std::string("PulseAudio"));
    QCOMPARE(QString::fromStdString(engine.audioOutputState()), "Audio output: " + server);
    QCOMPARE(engine.send(programChange(0, 40)), int(midierr::Ok));
    QCOMPARE(engine.send(noteOn(0, 69, 100)), int(midierr::Ok));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const int underruns = engine.timing().underruns;
    engine.close();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    recorder.stop();

    const std::vector<float> &audio = recorder.samples();
    const int frames = static_cast<int>(audio.size() / 2);
    const int onset = static_cast<int>(rig->onsetFrom(0));
    QVERIFY2(onset + static_cast<int>(0.5 * rate) < frames, "the note never came out");
    const std::vector<float> held
        = AudioAnalysis::mono(audio, onset + static_cast<int>(0.1 * rate), onset + static_cast<int>(0.5 * rate));
    const double sounding = AudioAnalysis::rms(held);
    QVERIFY(sounding > loudRms_ / 10);
    // A stream that runs dry at every cycle of the server (one that keeps
    // queued less than the server takes at a time) breaks the held note into
    // pieces shorter than a cycle; the dropouts of a loaded machine leave
    // long ones between them.
    const int heldFrom = onset + static_cast<int>(0.1 * rate);
    const int heldTo = onset + static_cast<int>(1.3 * rate);
    const int unbroken = AudioAnalysis::longestUnbroken(audio, heldFrom, heldTo).frames();
    QVERIFY2(unbroken > (heldTo - heldFrom) / 8,
        qPrintable(QString("the held note is unbroken for %1 ms at most (%2 underruns)")
                       .arg(unbroken / rate * 1000.0)
                       .arg(underruns)));
    const AudioAnalysis::Pitch pitch = AudioAnalysis::medianPitch(
        audio, onset + static_cast<int>(0.1 * rate), onset + static_cast<int>(0.5 * rate), rate, 60.0, 1500.0);
    QVERIFY2(pitch.measured >= 3 || underruns > 0, "no period found in the held note");
    if (pitch.measured >= 3)
        QVERIFY2(std::fabs(cents(pitch.hz, 440.0)) < 5.0, qPrintable(QString("measured %1 Hz").arg(pitch.hz)));
    // The last 0.3 s, well after close(): a held violin would still sound.
    const double after = AudioAnalysis::rms(AudioAnalysis::mono(audio, frames - static_cast<int>(0.3 * rate), frames));
    QVERIFY2(after < sounding / 1000, QByteArray::number(after / sounding));
}

// Notes sent at a steady 250 ms through the real output path come out, each
// at its own pitch, in the order sent. Their spacing as heard is measured by
// bench_synth_spacing; here each note is only looked for in its own slot of
// the sequence, wide enough for any spacing error. A sequence begun while
// the output is still being opened (its server hangs until a note) plays
// from its first note once the output runs, the notes sent later in their
// slots after the held ones.
void TestSynth::sequenceThroughPulseAudio_data()
{
    // The output corks after a second and lets its stream go a while later.
    constexpr double letGo = 1.5 + PulseOutput::releaseSeconds;
    // clang-format off
    QTest::addColumn<SoundServerKind>("kind");
    QTest::addColumn<double>("silence"); // seconds before the first note
    QTest::addColumn<int>("heldUntil"); // the note before which the server answers; 0: it answers at open()

    QTest::newRow("PulseAudio, after a short silence") << SoundServerKind {} << 0.3 << 0;
    QTest::newRow("PulseAudio, after the stream was let go") << SoundServerKind {} << letGo << 0;
    QTest::newRow("PipeWire 256, after a short silence") << SoundServerKind::pipeWire(256) << 0.3 << 0;
    QTest::newRow("PipeWire 256, after the stream was let go") << SoundServerKind::pipeWire(256) << letGo << 0;
    QTest::newRow("PipeWire 1024, after a short silence") << SoundServerKind::pipeWire(1024) << 0.3 << 0;
    QTest::newRow("PipeWire 1024, after the stream was let go") << SoundServerKind::pipeWire(1024) << letGo << 0;
    QTest::newRow("PulseAudio, held while the output opens, to the third note") << SoundServerKind {} << 0.0 << 3;
    QTest::newRow("PulseAudio, held while the output opens, to the last note") << SoundServerKind {} << 0.0 << 5;
    // clang-format on
}

void TestSynth::sequenceThroughPulseAudio()
{
    QFETCH(SoundServerKind, kind);
    QFETCH(double, silence);
    QFETCH(int, heldUntil);

    const std::unique_ptr<PulseRig> rig = listeningRig(kind);
    if (!rig)
        return;
    constexpr double rate = PulseRig::sampleRate;
    MonitorRecorder &recorder = rig->recorder();

    SynthEngine engine({small}, SynthEngine::Output::Audio);
    PulseRig::playThroughPulseAudioOnly(engine);
    rig->server().setStopped(heldUntil > 0);
    const int result = engine.open();
    QVERIFY2(result == midierr::Ok, engine.errorText(result).c_str());
    if (heldUntil == 0)
        QVERIFY(engine.waitForOutput(answerBy()));
    QCOMPARE(engine.send(programChange(0, nylonGuitar)), int(midierr::Ok));
    // After a silence, as when the user asks for a question.
    std::this_thread::sleep_for(std::chrono::duration<double>(silence));
    const QList<int> keys {60, 64, 67, 72, 69, 62};
    using Clock = SynthEngine::Clock;
    const Clock::time_point start = Clock::now();
    engine.sequenceStarts(); // as the windows play their questions
    for (int i = 0; i < keys.size(); ++i) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(250 * i));
        if (i == heldUntil && i > 0) {
            QVERIFY(engine.audioOutputName().empty());
            rig->server().setStopped(false);
            // The null sink would play the time it stood still at once.
            rig->server().catchUp();
            QVERIFY(engine.waitForOutput(answerBy()));
        }
        if (i > 0)
            QCOMPARE(engine.send(noteOff(0, keys[i - 1])), int(midierr::Ok));
        QCOMPARE(engine.send(noteOn(0, keys[i], 100)), int(midierr::Ok));
    }
    engine.sequenceEnds();
    // Held notes sound as much later as the output took to open.
    std::this_thread::sleep_for(std::chrono::milliseconds(600 + 250 * heldUntil));
    recorder.stop();
    const int underruns = engine.timing().underruns;
    engine.close();

    const std::vector<float> &audio = recorder.samples();
    const int frames = static_cast<int>(audio.size() / 2);
    const int onset = static_cast<int>(rig->onsetFrom(recorder.firstFrameAfter(start)));
    const int slot = static_cast<int>(0.25 * rate);
    QVERIFY2(onset + keys.size() * slot < frames, "the notes never came out");
    for (int i = 0; i < keys.size(); ++i) {
        const int from = onset + i * slot;
        // Where the server ran dry (on a loaded machine) the note is broken
        // by gaps or splices; medianPitch() reads it around them.
        const QString where = QString("note %1 (%2 underruns)").arg(i + 1).arg(underruns);
        const double expected = 440.0 * std::pow(2.0, (keys[i] - 69) / 12.0);
        const AudioAnalysis::Pitch pitch = AudioAnalysis::medianPitch(
            audio, from + static_cast<int>(0.05 * rate), from + static_cast<int>(0.2 * rate), rate, 150.0, 1500.0);
        QVERIFY2(AudioAnalysis::rms(AudioAnalysis::mono(audio, from, from + slot)) > loudRms_ / 10,
            qPrintable(where + " is missing"));
        if (pitch.measured < 3) {
            QVERIFY2(underruns > 0, qPrintable(where + ": no period found"));
            qWarning("%s: too broken by gaps to measure", qPrintable(where));
            continue;
        }
        QVERIFY2(std::fabs(cents(pitch.hz, expected)) < 10.0,
            qPrintable(QString("%1: %2 Hz for %3 Hz (%4 of %5 windows)")
                           .arg(where)
                           .arg(pitch.hz, 0, 'f', 2)
                           .arg(expected)
                           .arg(pitch.measured)
                           .arg(pitch.windows)));
    }
}

void TestSynth::offsetFollowsGrantedBuffer_data()
{
    // clang-format off
    QTest::addColumn<SoundServerKind>("kind");
    QTest::addColumn<QByteArray>("latency"); // PULSE_LATENCY_MSEC: libpulse asks for it, whatever the program asks
    QTest::addColumn<double>("leastOffsetMs");

    QTest::newRow("PulseAudio, 40 ms asked by libpulse") << SoundServerKind {} << QByteArray("40") << 30.0;
    QTest::newRow("PipeWire, quantum 256") << SoundServerKind::pipeWire(256) << QByteArray() << 0.0;
    QTest::newRow("PipeWire, quantum 1024") << SoundServerKind::pipeWire(1024) << QByteArray() << 0.0;
    // clang-format on
}

// A server that grants a larger buffer than asked (PipeWire's pulse service
// asks in whole quanta of its graph, and what it grants differs from one
// stream to the next): the offset starts from the grant, not from what was
// asked for, and following the stream's lead afterwards, through a sequence
// too, never brings it back to what was asked for: the stream shows more
// than the output keeps queued. Whether the notes are then placed on time
// is timing, which a loaded machine upsets (the stream's lead jumps by more
// than the margin, and a note sent just then is placed late), also where the
// stream never runs dry: bench_synth_spacing counts them.
void TestSynth::offsetFollowsGrantedBuffer()
{
    QFETCH(SoundServerKind, kind);
    QFETCH(QByteArray, latency);
    QFETCH(double, leastOffsetMs);
    const std::unique_ptr<PulseRig> rig = listeningRig(kind);
    if (!rig)
        return;
    const ScopedEnv granted("PULSE_LATENCY_MSEC", latency);
    SynthEngine engine({small}, SynthEngine::Output::Audio);
    PulseRig::playThroughPulseAudioOnly(engine);
    const int result = engine.open();
    QVERIFY2(result == midierr::Ok, engine.errorText(result).c_str());
    QVERIFY(engine.waitForOutput(answerBy()));
    // The offset of the buffer asked for is what an output that did not
    // follow the server would keep.
    const auto beyondAsked = [&](const SynthEngine::Timing &timing, double leastMs) {
        const double asked = timing.bufferFrames / PulseRig::sampleRate * 1e3 + PulseOutput::marginSeconds * 1e3;
        const double least = std::max(leastMs, asked + 1.0);
        if (timing.offsetMs >= least)
            return QString();
        return QString("offset %1 ms, below %2 ms (%3 frames asked)")
            .arg(timing.offsetMs)
            .arg(least)
            .arg(timing.bufferFrames);
    };
    const QString atStart = beyondAsked(engine.timing(), leastOffsetMs);
    QVERIFY2(atStart.isEmpty(), qPrintable(atStart));
    QCOMPARE(engine.send(programChange(0, nylonGuitar)), int(midierr::Ok));
    // A few keys pressed one by one, as in the notes window, while the
    // output reads what the server holds.
    for (int key = 60; key < 64; ++key) {
        QCOMPARE(engine.send(noteOn(0, key, 100)), int(midierr::Ok));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QCOMPARE(engine.send(noteOff(0, key)), int(midierr::Ok));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const QString before = beyondAsked(engine.timing(), 0.0);
    QVERIFY2(before.isEmpty(), qPrintable(before));

    engine.sequenceStarts();
    for (int key = 64; key < 72; ++key) {
        QCOMPARE(engine.send(noteOn(0, key, 100)), int(midierr::Ok));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QCOMPARE(engine.send(noteOff(0, key)), int(midierr::Ok));
    }
    engine.sequenceEnds();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const QString after = beyondAsked(engine.timing(), 0.0);
    engine.close();
    QVERIFY2(after.isEmpty(), qPrintable(after));
}

void TestSynth::bufferFromPriority_data()
{
    // clang-format off
    QTest::addColumn<bool>("realtime"); // the output asks for real-time priority

    QTest::newRow("priority asked for") << true;
    QTest::newRow("priority not asked for") << false;
    // clang-format on
}

// Without real-time priority the output starts from the larger buffer such
// a machine needs, with an offset that covers it; with it, from the short one.
void TestSynth::bufferFromPriority()
{
    QFETCH(bool, realtime);
    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    PulseRig rig;
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    SynthEngine engine({small}, SynthEngine::Output::Audio);
    PulseRig::playThroughPulseAudioOnly(engine);
    SynthEngine::AudioConfig config = engine.audioConfig();
    config.realtime = realtime;
    engine.setAudioConfig(config);
    const int result = engine.open();
    QVERIFY2(result == midierr::Ok, engine.errorText(result).c_str());
    QVERIFY(engine.waitForOutput(answerBy()));
    const SynthEngine::Timing timing = engine.timing();
    const std::string priority = engine.audioPriority();
    engine.close();

    // An ordinary user with neither an rtprio limit nor RTKit is refused.
    const bool granted = priority.find("real-time") != std::string::npos;
    QCOMPARE(granted && !realtime, false);
    const int frames = granted ? config.pulseBufferFrames : config.pulseUnprivilegedBufferFrames;
    const QString what = QString("%1 frames, offset %2 ms, %3")
                             .arg(timing.bufferFrames)
                             .arg(timing.offsetMs)
                             .arg(QString::fromStdString(priority));
    QVERIFY2(timing.bufferFrames == frames, qPrintable(what));
    QVERIFY2(timing.unprivilegedFrames == (granted ? 0 : frames), qPrintable(what));
    QVERIFY2(timing.offsetMs >= frames / PulseRig::sampleRate * 1e3, qPrintable(what));
}

// A sound server that accepts the connection and then never answers (a
// stopped process): open() returns without waiting for it, the search beside
// gives up on it by its own deadline, says so, and does not meet the same
// server again through ALSA's PulseAudio plugin. Once the server runs again,
// the synthesizer plays through it.
void TestSynth::stoppedSoundServer_data()
{
    // clang-format off
    QTest::addColumn<SoundServerKind>("kind");

    QTest::newRow("PulseAudio") << SoundServerKind {};
    QTest::newRow("PipeWire") << SoundServerKind::pipeWire(256);
    // clang-format on
}

void TestSynth::stoppedSoundServer()
{
    QFETCH(SoundServerKind, kind);

    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    const PulseRig rig(kind);
    if (!rig.unavailable().empty())
        QSKIP(rig.unavailable().c_str());
    const PrivatePulseServer &server = rig.server();
    const ScopedEnv jack("JACK_DEFAULT_SERVER", "tonvera-test-no-server");
    server.setStopped(true);

    SynthEngine engine({small}, SynthEngine::Output::Audio);
    engine.preload();
    QCOMPARE(engine.open(), int(midierr::Ok));
    // The stopped server cannot have answered, and its deadline is seconds
    // away: an open() that waited for either would have the search's answer.
    QVERIFY(engine.audioOutputName().empty());
    QVERIFY(engine.takeNotice().empty());
    QCOMPARE(engine.audioOutputState(), std::string("Audio output: being opened"));
    QVERIFY(!engine.waitForOutput(answerBy()));
    const QString text = QString::fromStdString(engine.takeNotice());
    for (const char *part :
        {"the sound server does not answer", "PulseAudio (or PipeWire): the sound server does not answer",
            "ALSA device \"default\": ", "JACK: no JACK server is running", "Restart it"})
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY2(!text.contains("Timeout"), qPrintable(text));

    // Once the server answers again, the synthesizer plays through it by
    // itself.
    server.setStopped(false);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (engine.audioOutputName().empty() && std::chrono::steady_clock::now() < until) {
        QCOMPARE(engine.send(controller(0, 7, 100)), int(midierr::Ok));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    QCOMPARE(engine.audioOutputName(), std::string("PulseAudio"));
}

// A dropout made the way a busy machine makes one: the sound server's main
// thread, which passes our audio on to its sink, is held up for 150 ms while
// the sink plays on and runs dry. The hold begins a moment after a note was
// sent, while its sound is on its way to the server. The sound is lost
// meanwhile, but no note is heard late: neither that one (it is cut where it
// was due, or comes on time) nor any after it. A stream that waited for its
// data instead would play the note about the hold's length late.
void TestSynth::dropoutMovesNoNote_data()
{
    // clang-format off
    QTest::addColumn<SoundServerKind>("kind");

    QTest::newRow("PulseAudio") << SoundServerKind {};
    QTest::newRow("PipeWire") << SoundServerKind::pipeWire(256);
    // clang-format on
}

void TestSynth::dropoutMovesNoNote()
{
    QFETCH(SoundServerKind, kind);

    const std::unique_ptr<PulseRig> rig = listeningRig(kind);
    if (!rig)
        return;
    // Claves: a sharp attack, down to a fifth of its peak 10 ms later, and
    // died away before the next one. A hit that a dropout cut goes on after
    // the gap below the level at which an attack is looked for.
    constexpr int drums = 9;
    constexpr int claves = 75;
    constexpr long ms = static_cast<long>(PulseRig::sampleRate / 1000); // frames
    SynthEngine offline({small}, SynthEngine::Output::Offline);
    QCOMPARE(offline.open(), int(midierr::Ok));
    QCOMPARE(offline.send(noteOn(drums, claves, 120)), int(midierr::Ok));
    std::vector<float> alone(2 * 200 * ms);
    offline.renderOffline(alone.data(), 200 * ms);
    float peak = 0.0f;
    for (const float sample : alone)
        peak = std::max(peak, std::fabs(sample));
    QVERIFY(peak > 0.05f);

    MonitorRecorder &recorder = rig->recorder();
    SynthEngine engine({small}, SynthEngine::Output::Audio);
    PulseRig::playThroughPulseAudioOnly(engine);
    // A buffer that never grows, so that the time line of the hits moves
    // only if a dropout moves it.
    SynthEngine::AudioConfig config = engine.audioConfig();
    config.pulseMaxBufferFrames = config.pulseBufferFrames;
    engine.setAudioConfig(config);
    const int result = engine.open();
    QVERIFY2(result == midierr::Ok, engine.errorText(result).c_str());
    QVERIFY(engine.waitForOutput(answerBy()));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    constexpr int hits = 8;
    constexpr int heldHit = 3;
    constexpr int slotMs = 250;
    constexpr long slot = slotMs * ms;
    using Clock = SynthEngine::Clock;
    // One sequence, as a question is one: the offset stays as it is through
    // it, whatever the dropout teaches the buffer plan for later. Each hit
    // is placed by when it was sent, which a loaded machine may make later
    // than its slot: the sending times are the time line it keeps.
    engine.sequenceStarts();
    std::vector<Clock::time_point> sentAt;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < hits; ++i) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(slotMs * i));
        sentAt.push_back(Clock::now());
        QCOMPARE(engine.send(noteOn(drums, claves, 120)), int(midierr::Ok));
        if (i == heldHit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!rig->server().holdMainThread())
                QSKIP("cannot hold up the sound server's main thread here (no ptrace)");
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            rig->server().releaseMainThread();
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    engine.sequenceEnds();
    recorder.stop();
    const SynthEngine::Timing timing = engine.timing();
    engine.close();
    QVERIFY2(timing.underruns > 0, "the stream did not run dry");

    // Each hit's attack: the first frame of its slot at 30 % of the peak
    // that was below 10 % of it from 3 ms to 1 ms before.
    const std::vector<float> &audio = recorder.samples();
    const long frames = static_cast<long>(audio.size() / 2);
    const auto level = [&](long frame) { return std::fabs(audio[static_cast<std::size_t>(2 * frame)]) / peak; };
    const auto attack = [&](long from, long to) -> std::optional<long> {
        for (long f = std::max(from, 3 * ms); f < std::min(to, frames); ++f) {
            if (level(f) < 0.3f)
                continue;
            bool quietBefore = true;
            for (long k = f - 3 * ms; quietBefore && k < f - ms; ++k)
                quietBefore = level(k) < 0.1f;
            if (quietBefore)
                return f;
        }
        return std::nullopt;
    };
    const long first = rig->onsetFrom(recorder.firstFrameAfter(start));
    QVERIFY2(first + hits * slot < frames, "the hits never came out");
    std::vector<std::optional<long>> heard;
    for (int i = 0; i < hits; ++i)
        heard.push_back(attack(first + i * slot - 30 * ms, first + i * slot + 200 * ms));
    // The time line is that of the first hit heard before the held one;
    // within 15 ms of it (the error of this reading).
    const auto anchor = std::find_if(heard.begin(), heard.begin() + heldHit, [](auto at) { return at.has_value(); });
    if (anchor == heard.begin() + heldHit)
        QSKIP("the machine's own dropouts cut every hit before the held one");
    const long anchorAt = **anchor;
    const long anchorHit = static_cast<long>(anchor - heard.begin());
    const auto offMs = [&](int i) {
        const double sentApart = std::chrono::duration<double, std::milli>(
            sentAt[static_cast<std::size_t>(i)] - sentAt[static_cast<std::size_t>(anchorHit)])
                                     .count();
        return static_cast<double>(*heard[i] - anchorAt) / static_cast<double>(ms) - sentApart;
    };
    QString seen = QString("%1 underruns; hits at").arg(timing.underruns);
    for (int i = 0; i < hits; ++i)
        seen += heard[i] ? QString(" %1 ms").arg(offMs(i), 0, 'f', 1) : QString(" cut");
    for (int i = 0; i < hits; ++i) {
        const QString where = QString("hit %1 (%2)").arg(i + 1).arg(seen);
        if (!heard[i]) {
            // Cut: the held one, or, on a loaded machine, one its own
            // dropouts cut.
            QVERIFY2(i == heldHit || timing.underruns > 1, qPrintable(where + " is missing"));
            continue;
        }
        QVERIFY2(std::fabs(offMs(i)) <= 15.0, qPrintable(where + " is not at its place"));
    }
}

QTEST_GUILESS_MAIN(TestSynth)
#include "test_synth.moc"
