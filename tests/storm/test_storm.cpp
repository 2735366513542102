#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "ResidentMemory.h"
#include "Storm.h"
#include "app/ExerciseWindows.h"
#include "app/MDIForm1.h"
#include "exercise/SystemRandom.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"
#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SynthEngine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <random>
#include <string>

#include <sys/stat.h>

namespace {

constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The built-in synthesizer started with a SoundFont path of a kind drawn
// from the seed, as TONVERA_SOUNDFONT: it must open within the time limit
// of a file (with a bound far above it), with the small SoundFont or the
// path's own file. The failure text, or empty.
QString soundFontAtStart(std::mt19937_64 &random)
{
    if (!QFile::exists(small))
        return {};
    QTemporaryDir dir;
    const char *kinds[] = {"fifo", "device", "folder", "empty folder", "unreadable", "garbage", "missing"};
    const QString kind = kinds[std::uniform_int_distribution<int>(0, 6)(random)];
    QString path = dir.filePath("mine.sf2");
    if (kind == "fifo") {
        mkfifo(path.toLocal8Bit().constData(), 0600);
    } else if (kind == "device") {
        path = "/dev/zero";
    } else if (kind == "folder" || kind == "empty folder") {
        path = dir.filePath("fonts");
        QDir(dir.path()).mkdir("fonts");
        if (kind == "folder")
            QFile::copy(small, path + "/a.sf2");
    } else if (kind == "unreadable") {
        QFile::copy(small, path);
        QFile::setPermissions(path, QFileDevice::Permissions());
    } else if (kind == "garbage") {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("RIFF, and then nothing of a SoundFont");
    }
    qputenv(SoundFontLocator::environmentVariable, path.toUtf8());
    const auto start = std::chrono::steady_clock::now();
    SynthEngine engine({path.toStdString(), small}, SynthEngine::Output::Offline);
    engine.preload();
    const int result = engine.open();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine.takeNotice();
    qunsetenv(SoundFontLocator::environmentVariable);
    if (result != midierr::Ok)
        return QString("SoundFont path (%1) %2: %3").arg(kind, path, QString::fromStdString(engine.errorText(result)));
    if (seconds > 15.0)
        return QString("SoundFont path (%1) %2: open took %3 s").arg(kind, path).arg(seconds);
    return {};
}

constexpr long ciEvents = 25000;
// 100,000 events in all; CTest runs each seed as a test of its own (see
// CMakeLists.txt), side by side.
const std::uint64_t ciSeeds[] = {1, 2, 3, 4};

// The whole program with the recording MIDI service and message boxes, its
// exercises drawing from a seeded generator, and its MIDI input, which hands
// the windows what a keyboard plays (no MIDI system runs here: the keys are
// handed to it as its back-ends hand them on).
struct App {
    explicit App(std::uint64_t seed) : random(seed)
    {
        service.devices = {"Built-in synthesizer", "Storm keyboard (ALSA)", "Storm synth (JACK)"};
        boxes.answer = false; // the exit question is answered No
        exercises.listenTo(input);
        window.setInput(&input);
        QObject::connect(&player, &QTimer::timeout, [this] { playSome(); });
    }

    SystemRandom random;
    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi {service, boxes};
    MidiInput input {midi};
    ExerciseWindows exercises {midi, &random};
    MDIForm1 window {midi, boxes, &exercises};
    // What is played goes to the windows as the input hands it on: at most
    // one turn's worth of messages per turn of the event loop.
    std::deque<ShortMessage> toPlay;
    QTimer player;
    std::size_t checkedEvents = 0;
    long sends = 0;
    long played = 0;
    long mostAnswers = 0; // the most answers one window counted, for the report

    QString check();
    QString checkMessages();
    QString checkScore(QWidget *exercise);
    QString changeSystem(std::mt19937_64 &random);
    QString playMidi(std::mt19937_64 &random);
    void play(ShortMessage message);
    void playSome();
};

QString App::checkMessages()
{
    for (; checkedEvents < service.events.size(); ++checkedEvents) {
        const RecordingMidiService::Event &event = service.events[checkedEvents];
        if (event.kind != RecordingMidiService::Kind::Send)
            continue;
        ++sends;
        const ShortMessage message(event.packed);
        if (!message.hasStatus() || message.byte(1) > 0x7F || message.byte(2) > 0x7F || message.byte(3) != 0)
            return QString("a MIDI message out of range: 0x%1").arg(message.packed(), 8, 16, QChar('0'));
    }
    // What has been checked need not be kept.
    if (service.events.size() > 10000) {
        service.clear();
        checkedEvents = 0;
    }
    if (boxes.boxes.size() > 10000)
        boxes.clear();
    return {};
}

// The counters of an exercise window: right answers <= answers <=
// questions, and the percentage is what the last verdict made it: the
// truncated quotient of right answers and the questions asked by then (at
// least the answers given, at most the questions now).
QString App::checkScore(QWidget *exercise)
{
    const auto value = [exercise](const char *name, bool &ok) {
        const auto *label = exercise->findChild<QLabel *>(name);
        ok = label != nullptr;
        return ok ? label->text().toLong(&ok) : 0L;
    };
    bool ok[4];
    const long questions = value("questlabel", ok[0]);
    const long answers = value("anslabel", ok[1]);
    const long right = value("rightanslabel", ok[2]);
    const long percent = value("perclabel", ok[3]);
    if (!ok[0])
        return {}; // a window without a score
    const QString seen = QString("%1: questions %2, answers %3, right %4, percentage %5")
                             .arg(exercise->objectName())
                             .arg(questions)
                             .arg(answers)
                             .arg(right)
                             .arg(percent);
    if (!ok[1] || !ok[2] || !ok[3])
        return "a counter that is not a number: " + seen;
    mostAnswers = std::max(mostAnswers, answers);
    if (right < 0 || right > answers || answers > questions)
        return "counters out of order: " + seen;
    if (answers == 0)
        return percent == 0 ? QString() : "a percentage without answers: " + seen;
    for (long asked = answers; asked <= questions; ++asked)
        if (percent == static_cast<long>(std::floor(right * 100.0 / static_cast<double>(asked))))
            return {};
    return "a percentage that no verdict gives: " + seen;
}

QString App::check()
{
    if (QString broken = checkMessages(); !broken.isEmpty())
        return broken;
    for (QMdiSubWindow *sub : window.mdiArea->subWindowList())
        if (sub->widget())
            if (QString broken = checkScore(sub->widget()); !broken.isEmpty())
                return broken;
    return {};
}

// Devices that fail now and then: an open that fails (the device gone), a
// send that fails, and back to working.
QString App::changeSystem(std::mt19937_64 &random)
{
    const int roll = static_cast<int>(random() % 6);
    switch (roll) {
    case 0: service.openResult = 4; return "opens fail";
    case 1: service.sendResult = 5; return "sends fail";
    case 2: service.closeResult = 2; return "closes fail";
    default: service.openResult = service.sendResult = service.closeResult = 0; return "devices work";
    }
}

void App::play(ShortMessage message)
{
    toPlay.push_back(message);
    if (!player.isActive())
        player.start(0);
}

// A message handed on may run an event loop (a verdict's pause): the turn
// takes each off the list before it hands it on.
void App::playSome()
{
    for (int i = 0; i < MidiInput::mostPerTurn && !toPlay.empty(); ++i) {
        const ShortMessage message = toPlay.front();
        toPlay.pop_front();
        ++played;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        emit input.played(message, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    }
    if (toPlay.empty())
        player.stop();
}

// What a keyboard plays, now and then in a flood no hands could play: a
// chord held hundreds of times over, keys struck and let go on every
// channel, the pedal and the wheels among them. Every key struck is let go
// by the end.
QString App::playMidi(std::mt19937_64 &random)
{
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int kind = below(4);
    const int count = kind == 3 ? 1 + below(8) : 30 + below(800);
    std::vector<ShortMessage> held;
    for (int i = 0; i < count; ++i) {
        const int channel = below(16);
        const int note = kind == 0 ? 48 + 4 * below(4) : 21 + below(88);
        const int roll = below(20);
        if (kind == 1 && roll == 0)
            play(ShortMessage::controlChange(channel, ShortMessage::SustainPedal, below(128)));
        else if (kind == 1 && roll == 1)
            play(ShortMessage::fromBytes(0xE0 | channel, below(128), below(128)));
        play(ShortMessage::noteOn(channel, note, 1 + below(127)));
        if (kind == 1 || kind == 2)
            play(roll < 10 ? ShortMessage::noteOff(channel, note) : ShortMessage::noteOn(channel, note, 0));
        else
            held.push_back(ShortMessage::noteOff(channel, note));
    }
    for (ShortMessage off : held)
        play(off);
    for (int channel = 0; channel < 16; ++channel)
        play(ShortMessage::controlChange(channel, ShortMessage::SustainPedal, 0));
    const char *kinds[] = {"a chord held over", "keys struck on every channel", "keys struck", "a few keys held"};
    return QString("%1, %2 notes").arg(QLatin1String(kinds[kind])).arg(count);
}

std::uint64_t environmentNumber(const char *name, std::uint64_t otherwise)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

} // namespace

class TestStorm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void storm_data();
    void storm();
};

namespace {

QtMessageHandler testLog = nullptr;

// The offscreen platform's notices about what it cannot do (raise a window,
// grab the keyboard for a popup) would fill the log and, past Qt Test's
// limit on warnings, silence the storm's own report.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        testLog(type, context, text);
}

} // namespace

// Qt Test's own handler is in place by now: ours passes everything else to it.
void TestStorm::initTestCase() { testLog = qInstallMessageHandler(dropPlatformNotices); }

void TestStorm::storm_data()
{
    // clang-format off
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<long>("events");
    if (qEnvironmentVariableIsSet("TONVERA_STORM_SEED")) {
        const quint64 seed = environmentNumber("TONVERA_STORM_SEED", 1);
        const long events = static_cast<long>(environmentNumber("TONVERA_STORM_EVENTS", 1000000));
        QTest::addRow("soak, seed %llu", static_cast<unsigned long long>(seed)) << seed << events;
        return;
    }
    for (const std::uint64_t seed : ciSeeds)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64(seed) << ciEvents;
    // clang-format on
}

void TestStorm::storm()
{
    QFETCH(quint64, seed);
    QFETCH(long, events);
    std::mt19937_64 startRandom(seed);
    const QString atStart = soundFontAtStart(startRandom);
    QVERIFY2(atStart.isEmpty(), qPrintable(atStart));
    App app(seed);
    app.window.splashSeconds = 0.02;
    app.window.MDIForm_Load();

    Storm::Hooks hooks;
    hooks.mainWindow = &app.window;
    hooks.check = [&app] { return app.check(); };
    hooks.systemChange = [&app](std::mt19937_64 &random) { return app.changeSystem(random); };
    hooks.midi = [&app](std::mt19937_64 &random) { return app.playMidi(random); };
    Storm storm(seed, events, hooks);
    QElapsedTimer clock;
    clock.start();
    const long residentAtStart = residentKb();
    const QString failure = storm.run();
    const long residentAtEnd = residentKb();
    app.player.stop();
    qInfo("seed %llu: %ld events in %.1f s, %ld MIDI messages sent, %ld played, at most %ld answers counted in a "
          "window, events made inside %d nested event loops at most",
        static_cast<unsigned long long>(seed), storm.eventsMade(), clock.elapsed() / 1000.0, app.sends, app.played,
        app.mostAnswers, storm.deepestNesting());
    qInfo("resident memory %.1f MB as the storm began, %.1f MB at its end: grew %.1f MB", residentAtStart / 1024.0,
        residentAtEnd / 1024.0, (residentAtEnd - residentAtStart) / 1024.0);
    // Qt Test cuts long messages short: the events go to stderr whole.
    const QString broken = failure.isEmpty() ? app.check() : failure;
    if (!broken.isEmpty())
        std::fprintf(stderr, "*** storm: %s\n%s\n", qPrintable(broken), qPrintable(storm.trail()));
    QVERIFY2(broken.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(broken)));

    // The program still answers: its event loop runs, the launcher works.
    app.service.openResult = app.service.sendResult = app.service.closeResult = 0;
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    QTRY_VERIFY(answered);
    QVERIFY(app.window.isVisible());
    const int next = (app.window.CurrentExercise + 1) % Launcher::count;
    QTest::mouseClick(app.window.botton1[next], Qt::LeftButton);
    QCOMPARE(int(app.window.CurrentExercise), next);
    QVERIFY(app.window.exerciseWindow(next));

    // And it ends on Yes, closing the device (or, closed, trying to open it).
    const bool wasOpen = app.midi.MidiIsOpen;
    app.service.clear();
    app.boxes.clear();
    app.boxes.answer = true;
    QVERIFY(app.window.close());
    QVERIFY(!app.window.isVisible());
    QCOMPARE(app.boxes.boxes.front().text, std::string(MDIForm1::exitQuestion));
    QVERIFY(!app.service.log().empty());
    QVERIFY(app.service.log().front().rfind(wasOpen ? "close" : "open", 0) == 0);
}

int main(int argc, char *argv[])
{
    // A soak runs far longer than Qt Test's five minutes per test function;
    // CTest's own limit bounds the suite's storms.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QApplication app(argc, argv);
    TestStorm test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_storm.moc"
