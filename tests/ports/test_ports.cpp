#include "JackServer.h"
#include "MidiReceiver.h"

#include "midi/message/MidiErrors.h"
#include "midi/ports/SystemPorts.h"

#include <jack/jack.h>

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// Generous: a message crosses the dummy server in about one period.
constexpr int arrivalTimeoutMs = 3000;

// The size is passed explicitly, so a zero byte does not end the array: 8f 40 00 stays three bytes
// long.
QByteArray toBytes(const std::vector<unsigned char> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Gives the first match, or -1 for a name that is not in the list; the tests use -1 to check that
// a port is absent.
int indexOf(const std::vector<std::string> &names, const std::string &name)
{
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string jackEntry(const MidiReceiver &receiver) { return receiver.portName() + SystemPorts::jackSuffix; }

bool endsWith(const std::string &text, const std::string &end)
{
    // The length test must come first: the sizes are unsigned, so with a shorter text the
    // subtraction would wrap round and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // Keeps only the pointer to the name, so the name must outlive the object; the tests pass
    // string literals.
    ScopedEnv(const char *name, const std::string &value) : name_(name)
    {
        // The old value is copied before setenv, which may change or release the storage that
        // getenv points to.
        if (const char *old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        // An empty optional means the variable did not exist, which differs from existing with an
        // empty value; in that case it is removed again.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char *name_;
    std::optional<std::string> old_;
};

// Sends packed every millisecond until a send returns wanted or the time is
// up: what JACK tells its clients arrives a moment after the change. The
// last send's result.
int sendUntil(SystemPorts &ports, int connection, quint32 packed, int wanted)
{
    QDeadlineTimer deadline(arrivalTimeoutMs);
    for (;;) {
        // Sending comes before the time check, so there is at least one send. Every try that
        // returns Ok without being wanted is a message really handed over, so callers that count
        // messages must allow for that.
        const int result = ports.send(connection, packed);
        if (result == wanted || deadline.hasExpired())
            return result;
        QThread::msleep(1);
    }
}

// Everything written to stderr while it lives, for checking that a call
// printed nothing.
class StderrCapture {
public:
    // Works on the file descriptor, not on a C++ stream, so it also catches what C libraries in
    // this process print. The duplicate in saved_ is the way back to the real stderr.
    StderrCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO))
    {
        // Text buffered before the capture began belongs to the old stderr and must leave before
        // the descriptor changes.
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture()
    {
        restore();
        std::fclose(file_);
    }
    // Reading ends the capture: stderr is put back first, so anything printed after this call is
    // not in a later result.
    std::string text()
    {
        restore();
        std::string all;
        // The descriptor put in place of stderr shares its file position with file_, so after
        // writing the position is at the end.
        std::rewind(file_);
        char buffer[512];
        std::size_t got;
        // Appends by count, which keeps zero bytes and a last block shorter than the buffer.
        while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
            all.append(buffer, got);
        return all;
    }

private:
    void restore()
    {
        // Makes a second call harmless: text() and the destructor both come here, and only the
        // first one finds a descriptor to restore.
        if (saved_ < 0)
            return;
        // Whatever stdio still holds was written during the capture, so it has to reach the file
        // before the descriptor points elsewhere.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    std::FILE *file_;
    // The original stderr, or -1 once it has been put back.
    int saved_;
};

// libjack frees the clients of a stopped server when the process opens its
// next client, so a receiver that saw its server stop can never be closed:
// it stays here, reachable, for the rest of the run.
void abandon(std::unique_ptr<MidiReceiver> receiver)
{
    // The vector is created with new and never deleted, so no destructor closes these receivers at
    // exit, while the static pointer keeps them reachable.
    static auto *abandoned = new std::vector<std::unique_ptr<MidiReceiver>>;
    abandoned->push_back(std::move(receiver));
}

// Another program's JACK client, as a patchbay would use it.
bool disconnectInJack(const std::string &source, const std::string &destination)
{
    // With JackNoStartServer a missing server gives a null client instead of starting a server the
    // tests do not control.
    jack_client_t *client = jack_client_open("tonvera-patchbay", JackNoStartServer, nullptr);
    if (!client)
        return false;
    // Zero means success in JACK. Both names are full port names, with the output port first.
    const bool done = jack_disconnect(client, source.c_str(), destination.c_str()) == 0;
    jack_client_close(client);
    return done;
}

// Our output port connected to destination, as JACK names it.
std::string sourceOf(const std::string &destination)
{
    // The result is empty if no client can be opened, the port does not exist or nothing is
    // connected to it.
    jack_client_t *client = jack_client_open("tonvera-patchbay", JackNoStartServer, nullptr);
    if (!client)
        return {};
    std::string source;
    if (jack_port_t *port = jack_port_by_name(client, destination.c_str())) {
        // This call, unlike jack_port_get_connections, also works for ports of other clients. It
        // returns null when there are no connections, otherwise an array ended by a null pointer.
        if (const char **connections = jack_port_get_all_connections(client, port)) {
            if (connections[0])
                source = connections[0];
            // The array belongs to the caller. The name was copied into source above, so it
            // survives this.
            jack_free(connections);
        }
    }
    jack_client_close(client);
    return source;
}

} // namespace

// The tests share one JACK server; a test that stops it gets a new one for
// the next. Every client a test makes is gone when the test ends.
class TestPorts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before each data row.
    void init();
    void cleanupTestCase();

    void listsReceiverPorts();
    // A slot ending in _data fills a table, and the slot with the same name without the ending
    // then runs once for each row.
    void deliversBytes_data();
    void deliversBytes();
    void rejectsNonShortMessages_data();
    void rejectsNonShortMessages();
    void openFindsPortByName();
    void vanishedPortIsReported();
    void lostConnection_data();
    void lostConnection();
    void stalledServer();
    void badIndex_data();
    void badIndex();
    void connectionIds();
    void noJackServer();
    void stoppedServer_data();
    void stoppedServer();

private:
    // Opens the receiver's entry of a fresh list: the connection, or -1.
    int openReceiver(SystemPorts &ports, const MidiReceiver &receiver);

    // Lives across tests, since starting a server for each row is not needed; init replaces it
    // after a test has stopped it.
    std::unique_ptr<JackServer> server;
};

void TestPorts::init()
{
    // True for the first test and after stoppedServer, which leaves the object in place but its
    // server stopped.
    if (!server || !server->isRunning()) {
        server = std::make_unique<JackServer>();
        // A failure here makes Qt Test skip the test function, so no test runs without a server.
        QVERIFY2(server->start(), server->failure().c_str());
    }
}

void TestPorts::cleanupTestCase() { server.reset(); }

int TestPorts::openReceiver(SystemPorts &ports, const MidiReceiver &receiver)
{
    // Takes a new list, which replaces the one ports held; an index found earlier should not be
    // used after this call.
    const int index = indexOf(ports.refresh(), jackEntry(receiver));
    int connection = -1;
    // The index is tested first so that -1 never reaches open. Both failures become -1, and
    // callers check for at least 1, the lowest valid connection.
    if (index < 0 || ports.open(index, connection) != midierr::Ok)
        return -1;
    return connection;
}

void TestPorts::listsReceiverPorts()
{
    // The second argument names the port, here with a space in it; without one the port is called
    // "in".
    MidiReceiver keys("keys"), pads("pads", "notes in");
    QVERIFY2(keys.isOpen(), keys.failure().c_str());
    QVERIFY2(pads.isOpen(), pads.failure().c_str());

    SystemPorts ports;
    const std::vector<std::string> names = ports.refresh();
    // names() must give the list just taken.
    QCOMPARE(ports.names(), names);
    QVERIFY(indexOf(names, "keys:in (JACK)") >= 0);
    QVERIFY(indexOf(names, "pads:notes in (JACK)") >= 0);

    // ALSA ports (on a machine with a sequencer) come first, every name says its API.
    const auto isJack = [](const std::string &n) { return endsWith(n, SystemPorts::jackSuffix); };
    const auto isAlsa = [](const std::string &n) { return endsWith(n, SystemPorts::alsaSuffix); };
    // Splits the list at the first JACK entry. Without ALSA ports the first part is empty and
    // all_of is true for it, so the test also passes on a machine without a sequencer.
    const auto firstJack = std::find_if(names.begin(), names.end(), isJack);
    QVERIFY(std::all_of(names.begin(), firstJack, isAlsa));
    // Checks order and suffix at once: an ALSA entry after a JACK one, or a name with neither
    // suffix, fails here.
    QVERIFY(std::all_of(firstJack, names.end(), isJack));
}

void TestPorts::deliversBytes_data()
{
    // clang-format off
    QTest::addColumn<QList<quint32>>("packed");
    QTest::addColumn<QByteArray>("expected");

    // The status is the lowest byte and the data bytes follow upwards: 0x643C90 gives 90, 3c, 64.
    QTest::newRow("note on") << QList<quint32>{0x643C90} << QByteArray::fromHex("903c64");
    QTest::newRow("note off, channel 16") << QList<quint32>{0x00408F} << QByteArray::fromHex("8f4000");
    // The expected bytes are all four messages joined in sending order: 3 + 3 + 2 + 3 = 11 bytes.
    QTest::newRow("bank select, program change, note on")
        << QList<quint32>{0x0100B0, 0x0220B0, 0x0018C0, 0x643C90}
        << QByteArray::fromHex("b00001" "b02002" "c018" "903c64");
    // The third byte is deliberately not zero: if the length were not taken from the status, 55
    // would show up after c5 18.
    QTest::newRow("program change is two bytes") << QList<quint32>{0x5518C5} << QByteArray::fromHex("c518");
    QTest::newRow("channel pressure is two bytes") << QList<quint32>{0x0740D2} << QByteArray::fromHex("d240");
    QTest::newRow("poly pressure") << QList<quint32>{0x2A3CA0} << QByteArray::fromHex("a03c2a");
    QTest::newRow("pitch bend") << QList<quint32>{0x4000E0} << QByteArray::fromHex("e00040");
    QTest::newRow("top byte is not sent") << QList<quint32>{0xAB643C90} << QByteArray::fromHex("903c64");
    // Status f1 has one data byte, so 66 must be dropped; f8 in the next row has none, so both 55
    // and 44 must go.
    QTest::newRow("time code quarter frame") << QList<quint32>{0x6623F1} << QByteArray::fromHex("f123");
    QTest::newRow("timing clock is one byte") << QList<quint32>{0x4455F8} << QByteArray::fromHex("f8");
    // clang-format on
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
    // Arrival is asynchronous: an Ok from send means the message was accepted, not that the
    // receiver already has it.
    QVERIFY(receiver.waitForMessages(packed.size(), arrivalTimeoutMs));
    QCOMPARE(toBytes(receiver.bytes()), expected);
    // Each short message arrives as one message, none more.
    QCOMPARE(receiver.messages().size(), std::size_t(packed.size()));
    QCOMPARE(ports.close(connection), int(midierr::Ok));
}

void TestPorts::rejectsNonShortMessages_data()
{
    // clang-format off
    QTest::addColumn<quint32>("packed");
    // The lowest byte, 3c, has its top bit clear, so it cannot be a status byte.
    QTest::newRow("data byte as status") << quint32(0x643C3C);
    QTest::newRow("zero") << quint32(0);
    QTest::newRow("system exclusive start") << quint32(0x0000F0);
    QTest::newRow("system exclusive end") << quint32(0x0000F7);
    // clang-format on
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
    // The text names the port and says what went wrong, so it is read straight after the failed
    // send it describes.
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
    // Held by pointer so that it can be destroyed in the middle of the test while the second
    // receiver stays.
    auto first = std::make_unique<MidiReceiver>("first");
    MidiReceiver second("second");
    QVERIFY2(first->isOpen(), first->failure().c_str());
    QVERIFY2(second.isOpen(), second.failure().c_str());

    SystemPorts ports;
    const std::vector<std::string> names = ports.refresh();
    const int firstIndex = indexOf(names, jackEntry(*first));
    const int secondIndex = indexOf(names, jackEntry(second));
    // The order matters: if the second port came first, removing the other would not move it and
    // the test would prove nothing.
    QVERIFY(firstIndex >= 0 && firstIndex < secondIndex);

    // With the first port gone, the second moved up in the server's own list.
    first.reset();
    int connection = -1;
    // The old index is used on purpose. If the two were at 0 and 1, the server now has the second
    // at 0, yet index 1 of the list taken before must still reach it.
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

void TestPorts::lostConnection_data()
{
    // clang-format off
    QTest::addColumn<bool>("receiverCloses"); // or another program disconnects it
    QTest::newRow("receiver closed") << true;
    QTest::newRow("disconnected by another program") << false;
    // clang-format on
}

void TestPorts::lostConnection()
{
    QFETCH(bool, receiverCloses);

    MidiReceiver receiver("synth");
    QVERIFY2(receiver.isOpen(), receiver.failure().c_str());
    SystemPorts ports;
    const int connection = openReceiver(ports, receiver);
    QVERIFY(connection >= 1);
    QCOMPARE(ports.send(connection, 0x643C90), int(midierr::Ok));
    QVERIFY(receiver.waitForMessages(1, arrivalTimeoutMs));

    if (receiverCloses) {
        receiver.close();
    } else {
        const std::string source = sourceOf(receiver.portName());
        QVERIFY(!source.empty());
        QVERIFY(disconnectInJack(source, receiver.portName()));
    }
    QCOMPARE(sendUntil(ports, connection, 0x003C80, midierr::PortVanished), int(midierr::PortVanished));
    QCOMPARE(ports.errorText(midierr::PortVanished),
        std::string("The MIDI port synth:in (JACK) is no longer there; it may have been unplugged or "
                    "its program closed. Open Options to choose another device."));
    QCOMPARE(ports.send(connection, 0x643C90), int(midierr::PortVanished));
    QCOMPARE(receiver.messages().size(), std::size_t(1));
    QCOMPARE(ports.close(connection), int(midierr::Ok));
}

// A server that stops taking messages (here: stopped by a signal) fills the
// queue; a send must then fail at once instead of waiting for room, and
// nothing queued is lost once the server goes on.
void TestPorts::stalledServer()
{
    MidiReceiver receiver("synth");
    QVERIFY2(receiver.isOpen(), receiver.failure().c_str());
    SystemPorts ports;
    const int connection = openReceiver(ports, receiver);
    QVERIFY(connection >= 1);

    QCOMPARE(kill(server->pid(), SIGSTOP), 0);
    int accepted = 0;
    int result = midierr::Ok;
    while (result == midierr::Ok && accepted < 100000) {
        result = ports.send(connection, 0x643C90);
        if (result == midierr::Ok)
            ++accepted;
    }
    const std::string text = ports.errorText(result);
    QCOMPARE(kill(server->pid(), SIGCONT), 0);
    QCOMPARE(result, int(midierr::PortFailed));
    QVERIFY2(
        text.find("Sending to the MIDI port synth:in (JACK) failed: the JACK server has not taken") == 0, text.c_str());
    QVERIFY2(text.find("seems to be stalled") != std::string::npos, text.c_str());
    QVERIFY(accepted > 1000);

    // Once the queue has room again, a message goes behind all the others.
    QCOMPARE(sendUntil(ports, connection, 0x003C80, midierr::Ok), int(midierr::Ok));
    QVERIFY(receiver.waitForMessages(std::size_t(accepted) + 1, arrivalTimeoutMs));
    const std::vector<MidiReceiver::Message> messages = receiver.messages();
    QCOMPARE(messages.size(), std::size_t(accepted) + 1);
    QCOMPARE(toBytes(messages.front().bytes), QByteArray::fromHex("903c64"));
    QCOMPARE(toBytes(messages.back().bytes), QByteArray::fromHex("803c00"));
    QCOMPARE(ports.close(connection), int(midierr::Ok));
}

void TestPorts::badIndex_data()
{
    // clang-format off
    QTest::addColumn<int>("offset"); // from the end of the list
    QTest::addColumn<bool>("negative");
    // The offset is not used when negative is set. For a list of 3 the rows try the indexes -1, 3
    // and 1003.
    QTest::newRow("minus one") << 0 << true;
    QTest::newRow("one past the end") << 0 << false;
    QTest::newRow("far past the end") << 1000 << false;
    // clang-format on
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

    // An unlikely start value, so the check below shows that a failed open leaves the argument
    // alone; with -1 a reset to -1 would go unnoticed.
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
    // Opens the same port a second time. This also takes a new list while the first connection is
    // open, which must not disturb it.
    const int b = openReceiver(ports, receiver);
    QVERIFY(a >= 1 && b >= 1 && a != b);

    QCOMPARE(ports.send(a, 0x643C90), int(midierr::Ok));
    QCOMPARE(ports.send(b, 0x003C80), int(midierr::Ok));
    QVERIFY(receiver.waitForMessages(2, arrivalTimeoutMs));

    QCOMPARE(ports.close(a), int(midierr::Ok));
    // An id is dead once closed: a second close and a later send both report it instead of
    // reaching another connection.
    QCOMPARE(ports.close(a), int(midierr::InvalidHandle));
    QCOMPARE(ports.send(a, 0x643C90), int(midierr::InvalidHandle));
    // Zero is below the first valid id, and b + 1000 was not handed out by this object.
    QCOMPARE(ports.send(0, 0x643C90), int(midierr::InvalidHandle));
    QCOMPARE(ports.close(b + 1000), int(midierr::InvalidHandle));
    // The other connection is untouched.
    QCOMPARE(ports.send(b, 0x643C90), int(midierr::Ok));
    // One message from the first connection and two from the second make three.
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
    // Left as libjack has it, its messages would go to stderr.
    jack_set_error_function(nullptr);
    jack_set_info_function(nullptr);
    StderrCapture output;
    int connection = -1;
    QCOMPARE(ports.open(index, connection), int(midierr::PortVanished));
    QCOMPARE(ports.errorText(midierr::PortVanished),
        std::string("The MIDI port synth:in (JACK) is no longer there: no JACK server is running now. "
                    "Start the JACK server again, then open Options to choose the device."));
    const std::vector<std::string> names = ports.refresh();
    QCOMPARE(output.text(), std::string());
    QVERIFY(std::none_of(
        names.begin(), names.end(), [](const std::string &n) { return endsWith(n, SystemPorts::jackSuffix); }));
}

void TestPorts::stoppedServer_data()
{
    // clang-format off
    QTest::addColumn<bool>("restarted");
    QTest::newRow("server stopped") << false;
    QTest::newRow("server restarted") << true;
    // clang-format on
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

    // The receiver stays connected to the end, so that what our connection
    // meets is the server's stop.
    abandon(std::move(receiver));
    const std::string name = server->name();
    server->stop();
    const ScopedEnv sameServer("JACK_DEFAULT_SERVER", name);
    JackServer again(name);
    if (restarted)
        QVERIFY2(again.start(), again.failure().c_str());

    // libjack tells of the stop a moment later; from then on no send waits
    // for the server that is gone, however many there are.
    QCOMPARE(sendUntil(ports, connection, 0x643C90, midierr::PortVanished), int(midierr::PortVanished));
    int vanished = 0;
    for (int i = 0; i < 5000; ++i)
        vanished += ports.send(connection, 0x643C90) == midierr::PortVanished;
    QCOMPARE(vanished, 5000);
    QCOMPARE(ports.errorText(midierr::PortVanished),
        std::string("The MIDI port synth:in (JACK) is no longer there: the JACK server has stopped. "
                    "Start the JACK server again, then open Options to choose the device."));

    // Taking a list opens a JACK client, after which libjack has freed every
    // client of the stopped server: closing must not touch ours.
    const std::vector<std::string> names = ports.refresh();
    QCOMPARE(indexOf(names, "synth:in (JACK)"), -1);
    QCOMPARE(ports.close(connection), int(midierr::Ok));
    QCOMPARE(ports.close(connection), int(midierr::InvalidHandle));

    if (restarted) {
        MidiReceiver anew("synth");
        QVERIFY2(anew.isOpen(), anew.failure().c_str());
        const int second = openReceiver(ports, anew);
        QVERIFY(second >= 1 && second != connection);
        QCOMPARE(ports.send(second, 0x643C90), int(midierr::Ok));
        QVERIFY(anew.waitForMessages(1, arrivalTimeoutMs));
        QCOMPARE(toBytes(anew.bytes()), QByteArray::fromHex("903c64"));
        QCOMPARE(ports.close(second), int(midierr::Ok));
    }
}

// Supplies main with a core application only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPorts)
#include "test_ports.moc"
