#include "midi/audio/LibraryMessages.h"
#include "midi/ports/SystemPorts.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What ALSA and libjack print while the program looks for devices that are
// not there: an ALSA device that does not exist, a JACK server that does not
// run (the MIDI port list, and a client of our own).
void meetMissingDevices()
{
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, "tonvera_no_such_device", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0)
        snd_pcm_close(pcm);
    SystemPorts ports;
    ports.refresh();
    jack_status_t status {};
    if (jack_client_t *client = jack_client_open("Tonvera test", JackNoStartServer, &status))
        jack_client_close(client);
}

} // namespace

class TestLibraryMessages : public QObject {
    Q_OBJECT

private slots:
    void terminalStaysQuietUnlessAsked_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("debug");
        QTest::addColumn<bool>("printed");
        QTest::newRow("no switch") << QByteArray() << false;
        QTest::newRow("switched off") << QByteArray("0") << false;
        QTest::newRow("switched on") << QByteArray("1") << true;
        // clang-format on
    }

    // Run in a child process of this program, whose stderr is read whole.
    void terminalStaysQuietUnlessAsked()
    {
        QFETCH(QByteArray, debug);
        QFETCH(bool, printed);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TONVERA_LIBRARY_MESSAGES_CHILD", "1");
        env.insert("JACK_DEFAULT_SERVER", "tonvera-test-no-server");
        env.remove(LibraryMessages::debugVariable);
        if (!debug.isNull())
            env.insert(LibraryMessages::debugVariable, QString::fromLatin1(debug));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"-silent"});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        if (!printed) {
            QVERIFY2(!err.contains("ALSA") && !err.contains("jack") && !err.contains("JACK"), qPrintable(err));
            return;
        }
        QVERIFY2(err.contains("ALSA: ") && err.contains("tonvera_no_such_device"), qPrintable(err));
        QVERIFY2(err.contains("JACK: "), qPrintable(err));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("TONVERA_LIBRARY_MESSAGES_CHILD")) {
        LibraryMessages::install();
        meetMissingDevices();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestLibraryMessages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_library_messages.moc"
