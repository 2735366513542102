#include "JackServer.h"
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Well beyond the program's own retry interval, for a loaded machine.
constexpr int appearsWithinMs = 15000;

} // namespace

// The MIDI input and a JACK server that starts after the program, stops and
// comes back: the input port follows it without any message box.
class TestInputServer : public QObject {
    Q_OBJECT

private slots:
    void followsAServerThatStartsLaterAndComesBack();
};

void TestInputServer::followsAServerThatStartsLaterAndComesBack()
{
    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi(service, boxes);
    auto input = std::make_unique<MidiInput>(midi);
    JackServer server;
    input->start();
    QVERIFY(!input->systemAvailable());

    QVERIFY2(server.start(), server.failure().c_str());
    QTRY_VERIFY_WITH_TIMEOUT(input->systemAvailable(), appearsWithinMs);
    QCOMPARE(input->jackPortName(), std::string("Tonvera:midi_in"));

    const std::string name = server.name();
    server.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!input->systemAvailable(), appearsWithinMs);

    JackServer again(name);
    QVERIFY2(again.start(), again.failure().c_str());
    QTRY_VERIFY_WITH_TIMEOUT(input->systemAvailable(), appearsWithinMs);
    // Every JACK client goes before its server.
    input.reset();
    QVERIFY(boxes.boxes.empty());
}

QTEST_MAIN(TestInputServer)
#include "test_input_server.moc"
