#include "JackServer.h"
#include "MidiReceiver.h"

#include "midi/MidiErrors.h"
#include "midi/ports/SystemPorts.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// Generous: a message crosses the dummy server in about one period.
constexpr int arrivalTimeoutMs = 3000;

QByteArray toBytes(const std::vector<unsigned char> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

int indexOf(const std::vector<std::string> &names, const std::string &name)
{
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string jackEntry(const MidiReceiver &receiver)
{
    return receiver.portName() + SystemPorts::jackSuffix;
}

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const std::string &value) : name_(name)
    {
        if (const char *old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char *name_;
    std::optional<std::string> old_;
};

} // namespace

// The tests share one JACK server; a test that stops it gets a new one for
// the next. Every client a test makes is gone when the test ends.
class TestPorts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void listsReceiverPorts();
    void deliversBytes_data();
    void deliversBytes();
    void rejectsNonShortMessages_data();
    void rejectsNonShortMessages();
    void openFindsPortByName();
    void vanishedPortIsReported();
    void badIndex_data();
    void badIndex();
    void connectionIds();
    void noJackServer();
    void stoppedServer_data();
    void stoppedServer();

private:
    // Opens the receiver's entry of a fresh list: the connection, or -1.
    int openReceiver(SystemPorts &ports, const MidiReceiver &receiver);

    std::unique_ptr<JackServer> server;
};

void TestPorts::init()
{
    if (!server || !server->isRunning()) {
        server = std::make_unique<JackServer>();
        QVERIFY2(server->start(), server->failure().c_str());
    }
}

void TestPorts::cleanupTestCase()
{
    server.reset();
}

int TestPorts::openReceiver(SystemPorts &ports, const MidiReceiver &receiver)
{
    const int index = indexOf(ports.refresh(), jackEntry(receiver));
    int connection = -1;
    if (index < 0 || ports.open(index, connection) != midierr::Ok)
        return -1;
    return connection;
}

void TestPorts::listsReceiverPorts()
{
    MidiReceiver keys("keys"), pads("pads", "notes in");
    QVERIFY2(keys.isOpen(), keys.failure().c_str());
    QVERIFY2(pads.isOpen(), pads.failure().c_str());

    SystemPorts ports;
    const std::vector<std::string> names = ports.refresh();
    QCOMPARE(ports.names(), names);
    QVERIFY(indexOf(names, "keys:in (JACK)") >= 0);
    QVERIFY(indexOf(names, "pads:notes in (JACK)") >= 0);

    // ALSA ports (on a machine with a sequencer) come first, every name says its API.
    const auto isJack = [](const std::string &n) { return endsWith(n, SystemPorts::jackSuffix); };
    const auto isAlsa = [](const std::string &n) { return endsWith(n, SystemPorts::alsaSuffix); };
    const auto firstJack = std::find_if(names.begin(), names.end(), isJack);
    QVERIFY(std::all_of(names.begin(), firstJack, isAlsa));
    QVERIFY(std::all_of(firstJack, names.end(), isJack));
}

void TestPorts::deliversBytes_data()
{
    QTest::addColumn<QList<quint32>>("packed");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("note on") << QList<quint32>{0x643C90} << QByteArray::fromHex("903c64");
    QTest::newRow("note off, channel 16") << QList<quint32>{0x00408F} << QByteArray::fromHex("8f4000");
    QTest::newRow("bank select, program change, note on")
        << QList<quint32>{0x0100B0, 0x0220B0, 0x0018C0, 0x643C90}
        << QByteArray::fromHex("b00001" "b02002" "c018" "903c64");
    QTest::newRow("program change is two bytes") << QList<quint32>{0x5518C5} << QByteArray::fromHex("c518");
    QTest::newRow("channel pressure is two bytes") << QList<quint32>{0x0740D2} << QByteArray::fromHex("d240");
    QTest::newRow("poly pressure") << QList<quint32>{0x2A3CA0} << QByteArray::fromHex("a03c2a");
    QTest::newRow("pitch bend") << QList<quint32>{0x4000E0} << QByteArray::fromHex("e00040");
    QTest::newRow("top byte is not sent") << QList<quint32>{0xAB643C90} << QByteArray::fromHex("903c64");
    QTest::newRow("time code quarter frame") << QList<quint32>{0x6623F1} << QByteArray::fromHex("f123");
    QTest::newRow("timing clock is one byte") << QList<quint32>{0x4455F8} << QByteArray::fromHex("f8");
}

void TestPorts::deliversBytes()
{
    QFETCH(QList<quint32>, packed);
    QFETCH(QByteArray, expected);

    MidiReceiver receiver("synth");
    QVERIFY2(receiver.isOpen(), receiver.failure().c_str());
    SystemPorts ports;
    const int connection = openReceiver(ports, receiver);
    QVERIFY(connection >= 1);

    for (quint32 message : packed)
        QCOMPARE(ports.send(connection, message), int(midierr::Ok));
    QVERIFY(receiver.waitForMessages(packed.size(), arrivalTimeoutMs));
    QCOMPARE(toBytes(receiver.bytes()), expected);
    // Each short message arrives as one message, none more.
    QCOMPARE(receiver.messages().size(), std::size_t(packed.size()));
    QCOMPARE(ports.close(connection), int(midierr::Ok));
}

void TestPorts::rejectsNonShortMessages_data()
{
    QTest::addColumn<quint32>("packed");
    QTest::newRow("data byte as status") << quint32(0x643C3C);
    QTest::newRow("zero") << quint32(0);
    QTest::newRow("system exclusive start") << quint32(0x0000F0);
    QTest::newRow("system exclusive end") << quint32(0x0000F7);
}

void TestPorts::rejectsNonShortMessages()
{
    QFETCH(quint32, packed);

    MidiReceiver receiver("synth");
    QVERIFY2(receiver.isOpen(), receiver.failure().c_str());
    SystemPorts ports;
    const int connection = openReceiver(ports, receiver);
    QVERIFY(connection >= 1);

    QCOMPARE(ports.send(connection, packed), int(midierr::PortFailed));
    const std::string text = ports.errorText(midierr::PortFailed);
    QVERIFY2(text.find("is not a short message") != std::string::npos, text.c_str());
    QVERIFY2(text.find("Nothing was sent to synth:in (JACK).") != std::string::npos, text.c_str());

    // The connection still works, and only the good message crossed.
    QCOMPARE(ports.send(connection, 0x643C90), int(midierr::Ok));
    QVERIFY(receiver.waitForMessages(1, arrivalTimeoutMs));
    QCOMPARE(toBytes(receiver.bytes()), QByteArray::fromHex("903c64"));
}

void TestPorts::openFindsPortByName()
{
    auto first = std::make_unique<MidiReceiver>("first");
    MidiReceiver second("second");
    QVERIFY2(first->isOpen(), first->failure().c_str());
    QVERIFY2(second.isOpen(), second.failure().c_str());

    SystemPorts ports;
    const std::vector<std::string> names = ports.refresh();
    const int firstIndex = indexOf(names, jackEntry(*first));
    const int secondIndex = indexOf(names, jackEntry(second));
    QVERIFY(firstIndex >= 0 && firstIndex < secondIndex);

    // With the first port gone, the second moved up in the server's own list.
    first.reset();
    int connection = -1;
    QCOMPARE(ports.open(secondIndex, connection), int(midierr::Ok));
    QCOMPARE(ports.send(connection, 0x643C90), int(midierr::Ok));
    QVERIFY(second.waitForMessages(1, arrivalTimeoutMs));
    QCOMPARE(toBytes(second.bytes()), QByteArray::fromHex("903c64"));
    QCOMPARE(ports.close(connection), int(midierr::Ok));
}

void TestPorts::vanishedPortIsReported()
{
    MidiReceiver receiver("synth");
    QVERIFY2(receiver.isOpen(), receiver.failure().c_str());
    SystemPorts ports;
    const int index = indexOf(ports.refresh(), "synth:in (JACK)");
    QVERIFY(index >= 0);

    receiver.close();
    int connection = -1;
    QCOMPARE(ports.open(index, connection), int(midierr::PortVanished));
    QCOMPARE(connection, -1);
    QCOMPARE(ports.errorText(midierr::PortVanished),
             std::string("The MIDI port synth:in (JACK) is no longer there; it may have been unplugged or "
                         "its program closed. Open Options to choose another device."));
    // The list changes only when it is taken again.
    QCOMPARE(indexOf(ports.names(), "synth:in (JACK)"), index);
    QCOMPARE(indexOf(ports.refresh(), "synth:in (JACK)"), -1);
}

void TestPorts::badIndex_data()
{
    QTest::addColumn<int>("offset"); // from the end of the list
    QTest::addColumn<bool>("negative");
    QTest::newRow("minus one") << 0 << true;
    QTest::newRow("one past the end") << 0 << false;
    QTest::newRow("far past the end") << 1000 << false;
}

void TestPorts::badIndex()
{
    QFETCH(int, offset);
    QFETCH(bool, negative);

    MidiReceiver receiver("synth");
    QVERIFY2(receiver.isOpen(), receiver.failure().c_str());
    SystemPorts ports;
    const int size = static_cast<int>(ports.refresh().size());
    QVERIFY(size >= 1);

    int connection = -7;
    QCOMPARE(ports.open(negative ? -1 : size + offset, connection), int(midierr::BadDeviceId));
    QCOMPARE(connection, -7);
    QVERIFY(!ports.errorText(midierr::BadDeviceId).empty());
}

void TestPorts::connectionIds()
{
    MidiReceiver receiver("synth");
    QVERIFY2(receiver.isOpen(), receiver.failure().c_str());
    SystemPorts ports;
    const int a = openReceiver(ports, receiver);
    const int b = openReceiver(ports, receiver);
    QVERIFY(a >= 1 && b >= 1 && a != b);

    QCOMPARE(ports.send(a, 0x643C90), int(midierr::Ok));
    QCOMPARE(ports.send(b, 0x003C80), int(midierr::Ok));
    QVERIFY(receiver.waitForMessages(2, arrivalTimeoutMs));

    QCOMPARE(ports.close(a), int(midierr::Ok));
    QCOMPARE(ports.close(a), int(midierr::InvalidHandle));
    QCOMPARE(ports.send(a, 0x643C90), int(midierr::InvalidHandle));
    QCOMPARE(ports.send(0, 0x643C90), int(midierr::InvalidHandle));
    QCOMPARE(ports.close(b + 1000), int(midierr::InvalidHandle));
    // The other connection is untouched.
    QCOMPARE(ports.send(b, 0x643C90), int(midierr::Ok));
    QVERIFY(receiver.waitForMessages(3, arrivalTimeoutMs));
    QCOMPARE(ports.close(b), int(midierr::Ok));
}

void TestPorts::noJackServer()
{
    MidiReceiver receiver("synth");
    QVERIFY2(receiver.isOpen(), receiver.failure().c_str());
    SystemPorts ports;
    const int index = indexOf(ports.refresh(), jackEntry(receiver));
    QVERIFY(index >= 0);

    const ScopedEnv noServer("JACK_DEFAULT_SERVER", server->name() + "-absent");
    int connection = -1;
    QCOMPARE(ports.open(index, connection), int(midierr::PortVanished));
    const std::vector<std::string> names = ports.refresh();
    QVERIFY(std::none_of(names.begin(), names.end(),
                         [](const std::string &n) { return endsWith(n, SystemPorts::jackSuffix); }));
}

void TestPorts::stoppedServer_data()
{
    QTest::addColumn<bool>("restarted");
    QTest::newRow("server stopped") << false;
    QTest::newRow("server restarted") << true;
}

void TestPorts::stoppedServer()
{
    QFETCH(bool, restarted);

    auto receiver = std::make_unique<MidiReceiver>("synth");
    QVERIFY2(receiver->isOpen(), receiver->failure().c_str());
    SystemPorts ports;
    const int connection = openReceiver(ports, *receiver);
    QVERIFY(connection >= 1);
    QCOMPARE(ports.send(connection, 0x643C90), int(midierr::Ok));
    QVERIFY(receiver->waitForMessages(1, arrivalTimeoutMs));

    receiver.reset();
    const std::string name = server->name();
    server->stop();
    const ScopedEnv sameServer("JACK_DEFAULT_SERVER", name);
    JackServer again(name);
    if (restarted)
        QVERIFY2(again.start(), again.failure().c_str());

    // Far more messages than fit in RtMidi's queue: a send must never wait
    // for a server that is gone.
    int result = midierr::Ok;
    for (int i = 0; i < 5000 && result == midierr::Ok; ++i)
        result = ports.send(connection, 0x643C90);
    QCOMPARE(result, int(midierr::PortVanished));
    QVERIFY(ports.errorText(result).find("synth:in (JACK) is no longer there") != std::string::npos);
    QCOMPARE(ports.send(connection, 0x003C80), int(midierr::PortVanished));

    const std::vector<std::string> names = ports.refresh();
    QCOMPARE(indexOf(names, "synth:in (JACK)"), -1);
    QCOMPARE(ports.close(connection), int(midierr::Ok));
    QCOMPARE(ports.close(connection), int(midierr::InvalidHandle));
}

QTEST_GUILESS_MAIN(TestPorts)
#include "test_ports.moc"
