#include "RecordingMessageBoxes.h"
#include "app/ChildSoundFontCheck.h"
#include "app/Translations.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/audio/UserText.h"
#include "midi/message/MidiErrors.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SoundFontProbe.h"
#include "midi/synth/SynthEngine.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Set for a check process that is to crash or hang, as one reading a
// crafted file would: the child inherits it.
constexpr const char *childFault = "TONVERA_TEST_CHECK_FAULT";
constexpr std::chrono::milliseconds hangLimit {1500};

QByteArray smallSoundFont()
{
    QFile file(small);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putWord(QByteArray &data, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The size field of the first chunk with this id; of a list, the one
// before its type.
QByteArray withChunkSize(const char *id, quint32 size, bool list = false)
{
    QByteArray data = smallSoundFont();
    const qsizetype at = data.indexOf(id) + (list ? -4 : 4);
    putWord(data, at, size);
    return data;
}

QByteArray randomBytes(qsizetype size)
{
    QRandomGenerator random(7);
    QByteArray data(size, '\0');
    for (char &byte : data)
        byte = static_cast<char>(random.bounded(256));
    return data;
}

// Writes the hostile file of a kind, or makes the path one: its path.
QString hostile(const QString &kind, const QTemporaryDir &dir)
{
    QString path = dir.filePath("mine.sf2");
    QByteArray data;
    if (kind == "fifo") {
        mkfifo(path.toLocal8Bit().constData(), 0600);
        return path;
    }
    if (kind == "folder") {
        QDir(dir.path()).mkdir("fonts");
        return dir.filePath("fonts");
    }
    if (kind == "truncated")
        data = smallSoundFont().left(100000);
    else if (kind == "random")
        data = "RIFF" + randomBytes(8192);
    else if (kind == "huge RIFF size")
        data = withChunkSize("RIFF", 0xFFFFFFF0);
    else if (kind == "huge preset chunk")
        data = withChunkSize("phdr", 0x7FFFFFF0);
    else if (kind == "huge sample list")
        data = withChunkSize("sdta", 0x7FFFFFFF, true);
    else if (kind == "tiny sample chunk")
        data = withChunkSize("smpl", 0x10);
    else if (kind != "empty")
        data = smallSoundFont(); // sound: what happens to it is the check's fault
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
    return path;
}

class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value) : name_(name)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv() { qunsetenv(name_); }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *name_;
};

} // namespace

class TestSoundFontCheck : public QObject {
    Q_OBJECT

private slots:
    // A SoundFont from anywhere, as the user chose it: read first by a
    // process of its own (this test program, as the program runs itself),
    // loaded here only once it passed; otherwise the user reads why, once,
    // and the small SoundFont plays.
    void hostileFiles_data()
    {
        // clang-format off
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("fault"); // what the check process does instead of the check
        QTest::addColumn<QString>("why"); // empty: the file itself is played
        QTest::newRow("a sound SoundFont") << "sound" << QByteArray() << "";
        QTest::newRow("truncated") << "truncated" << QByteArray() << "SoundFont file size mismatch";
        QTest::newRow("random bytes after a RIFF header") << "random" << QByteArray() << "Not a SoundFont file";
        QTest::newRow("RIFF size beyond the file") << "huge RIFF size" << QByteArray()
                                                   << "SoundFont file size mismatch";
        QTest::newRow("preset chunk beyond the file") << "huge preset chunk" << QByteArray()
                                                      << "'phdr' chunk size is not a multiple of 38 bytes";
        QTest::newRow("sample list beyond the file") << "huge sample list" << QByteArray()
                                                     << "EOF while attempting to read 8 bytes";
        QTest::newRow("sample chunk too small") << "tiny sample chunk" << QByteArray()
                                                << "none of its instruments plays a sound";
        QTest::newRow("empty file") << "empty" << QByteArray() << "not a SoundFont";
        QTest::newRow("folder without SoundFonts") << "folder" << QByteArray() << "a folder with no .sf2 or .sf3 file";
        QTest::newRow("named pipe") << "fifo" << QByteArray() << "a named pipe (FIFO), not a file";
        QTest::newRow("the check crashes") << "sound" << QByteArray("crash")
                                           << "its test load in a separate process crashed";
        QTest::newRow("the check hangs") << "sound" << QByteArray("hang")
                                         << "its test load in a separate process did not finish within 1.5 seconds";
        QTest::newRow("the check cannot start") << "sound" << QByteArray("missing")
                                                << "could not be checked: /nonexistent/tonvera did not start";
        // clang-format on
    }
    void hostileFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, fault);
        QFETCH(QString, why);
        if (!QFile::exists(small))
            QSKIP("needs timgm6mb-soundfont");
        QTemporaryDir dir;
        const QString path = hostile(kind, dir);
        const ScopedEnv choice(SoundFontLocator::environmentVariable, path.toUtf8());
        const ScopedEnv faulty(childFault, fault);
        const QString program = fault == "missing" ? "/nonexistent/tonvera" : QCoreApplication::applicationFilePath();

        SynthEngine engine({path.toStdString(), small}, SynthEngine::Output::Offline);
        // Only the check that hangs waits for less than the program does.
        const std::chrono::milliseconds limit = fault == "hang" ? hangLimit : ChildSoundFontCheck::defaultLimit;
        engine.setSoundFontCheck(std::make_shared<ChildSoundFontCheck>(program, limit));
        engine.preload();
        QCOMPARE(engine.open(), int(midierr::Ok));
        const QString notice = QString::fromStdString(engine.takeNotice());
        if (why.isEmpty()) {
            QCOMPARE(engine.soundFontPath(), path.toStdString());
            QVERIFY2(notice.isEmpty(), qPrintable(notice));
            return;
        }
        QCOMPARE(engine.soundFontPath(), std::string(small));
        for (const QString &part : {QString("TONVERA_SOUNDFONT"), why, QString("uses %1 instead").arg(small)})
            QVERIFY2(notice.contains(part), qPrintable(notice));
        QCOMPARE(notice.count(path), 1);
    }

    // The system's own SoundFont is trusted: no process reads it first,
    // so a check that would fail changes nothing.
    void systemSoundFontIsNotChecked()
    {
        if (!QFile::exists(small))
            QSKIP("needs timgm6mb-soundfont");
        const ScopedEnv choice(SoundFontLocator::environmentVariable, QByteArray());
        const ScopedEnv faulty(childFault, "crash");
        SynthEngine engine({small}, SynthEngine::Output::Offline);
        engine.setSoundFontCheck(std::make_shared<ChildSoundFontCheck>(QCoreApplication::applicationFilePath()));
        QCOMPARE(engine.open(), int(midierr::Ok));
        QCOMPARE(engine.soundFontPath(), std::string(small));
    }

    // A German user's SoundFont that cannot be used, as the program tells
    // of it: the reason found here or by the check process (which speaks
    // the language it inherits), in one German sentence in the message box,
    // the path in it once.
    void germanNotice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        // clang-format off
        QTest::newRow("missing")                << "missing"           << "nicht gefunden";
        QTest::newRow("a folder without any")   << "folder"            << "ein Ordner ohne .sf2- oder .sf3-Datei";
        QTest::newRow("the check finds no sound") << "tiny sample chunk"
            << "lässt sich laden, aber keines ihrer Instrumente klingt: Die Datei ist möglicherweise beschädigt";
        // clang-format on
    }
    void germanNotice()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        if (!QFile::exists(small))
            QSKIP("needs timgm6mb-soundfont");
        QTemporaryDir dir;
        const QString path = kind == "missing" ? dir.filePath("gone.sf2") : hostile(kind, dir);
        const ScopedEnv choice(SoundFontLocator::environmentVariable, path.toUtf8());
        const ScopedEnv language("LANGUAGE", "de");
        Translations translations;
        QVERIFY(translations.install(QLocale(QLocale::German, QLocale::Germany).uiLanguages()));

        SynthEngine engine({path.toStdString(), small}, SynthEngine::Output::Offline);
        engine.setSoundFontCheck(std::make_shared<ChildSoundFontCheck>(QCoreApplication::applicationFilePath()));
        SystemPorts ports;
        SystemMidiService service(engine, ports);
        RecordingMessageBoxes boxes;
        Midi_interface midi(service, boxes);
        midi.MidiDeviceId = 0;
        midi.ToggleMidiOut();
        UserText::install(nullptr);
        QVERIFY(midi.MidiIsOpen);
        QCOMPARE(boxes.texts().size(), std::size_t(1));
        const QString text = QString::fromStdString(boxes.texts().front());
        QCOMPARE(text,
            QStringLiteral("Die mit der Umgebungsvariablen TONVERA_SOUNDFONT gewählte SoundFont kann nicht verwendet "
                           "werden: %1 (%2).\nDer eingebaute Synthesizer verwendet stattdessen %3.")
                .arg(path, why, QString::fromLatin1(small)));
        QCOMPARE(text.count(path), 1);
    }
};

int main(int argc, char *argv[])
{
    // The check process, as the program's main() runs it.
    if (argc > 1 && std::strcmp(argv[1], SoundFontProbe::option) == 0) {
        const char *fault = std::getenv(childFault);
        if (fault && std::strcmp(fault, "crash") == 0)
            std::abort();
        if (fault && std::strcmp(fault, "hang") == 0)
            for (;;)
                pause();
    }
    if (SoundFontProbe::asked(argc, argv))
        Translations::installForCheck();
    if (const std::optional<int> status = SoundFontProbe::runIfAsked(argc, argv))
        return *status;
    QCoreApplication app(argc, argv);
    TestSoundFontCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_soundfont_check.moc"
