/*
 * Drives Midi_interface against a recording MIDI service and recording message boxes, so that a
 * test can check both what reached the device and what the user was told. A Port joins the three;
 * a test sets the result codes the service is to return, calls the interface, and then compares
 * the recorded calls, messages and box texts. Many tests are tables whose rows carry the calls
 * themselves as functions. The rules tested are that a closed device gets nothing, that invalid
 * bytes are refused, and that boxes neither repeat during an outage nor open inside one another.
 */
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "midi/Midi_interface.h"
#include "midi/message/ShortMessage.h"

#include <QTest>

#include <algorithm>
#include <functional>

using Call = std::function<void(Midi_interface &)>;
// Makes a function usable as a table column, so that a row can hold the very calls to be tested.
Q_DECLARE_METATYPE(Call)

namespace {

// The order of the members matters: midi is built from service and boxes, so they must come before
// it, and they are then destroyed after it.
struct Port {
    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi {service, boxes};

    // Opens the device by the same toggle a user would, then clears the service's record, so that
    // a test sees only the calls it makes itself. With false the device stays closed and the
    // service untouched.
    Port(bool open = true)
    {
        if (open) {
            midi.ToggleMidiOut();
            service.clear();
        }
    }
};

// Writes all four bytes, lowest first, the unused top one included: 0x00643C90 becomes 90 3c 64
// 00. Expected strings therefore have eight hex digits per message.
QByteArray bytesOf(std::uint32_t packed)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>(ShortMessage(packed).byte(i)));
    return out;
}

// Joining the messages in the order sent lets one comparison check their number, order and
// content.
QByteArray allBytes(const std::vector<std::uint32_t> &messages)
{
    QByteArray out;
    for (std::uint32_t m : messages)
        out.append(bytesOf(m));
    return out;
}

} // namespace

class TestMidiInterface : public QObject {
    Q_OBJECT

private slots:
    void sendsPackedMessages_data()
    {
        // clang-format off
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("note 60/100 on channel 1")
            << Call([](Midi_interface &m) { m.NoteOn(1, 60, 100); })
            << QByteArray::fromHex("903c6400");
        // Channels count from 1 in the interface and from 0 on the wire, so 16 becomes the low
        // half of 0x9f.
        QTest::newRow("note on channel 16")
            << Call([](Midi_interface &m) { m.NoteOn(16, 72, 1); })
            << QByteArray::fromHex("9f480100");
        QTest::newRow("velocity 0 is a silent note-on, never a note-off")
            << Call([](Midi_interface &m) { m.NoteOn(1, 60, 0); })
            << QByteArray::fromHex("903c0000");
        // Choosing an instrument takes three messages: controller 0 and controller 32 (0x20) for
        // the bank, then the program change, 24 being 0x18. The bank has to go first, since a
        // program change picks from the bank selected before it.
        QTest::newRow("instrument on channel 1")
            << Call([](Midi_interface &m) { m.SelectInstrument(1, 24, 0, 0); })
            << QByteArray::fromHex("b0000000" "b0200000" "c0180000");
        // The third argument goes to controller 0 and the fourth to controller 32; the different
        // values 1 and 2 would show a swap.
        QTest::newRow("instrument on channel 16 with banks")
            << Call([](Midi_interface &m) { m.SelectInstrument(16, 127, 1, 2); })
            << QByteArray::fromHex("bf000100" "bf200200" "cf7f0000");
        QTest::newRow("edges of the ranges")
            << Call([](Midi_interface &m) { m.SendShortMessage(0xFF, 127, 127); m.SendShortMessage(0x80, 0, 0); })
            << QByteArray::fromHex("ff7f7f00" "80000000");
        // clang-format on
    }
    void sendsPackedMessages()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, bytes);
        Port port;
        call(port.midi);
        QCOMPARE(allBytes(port.service.sent()), bytes);
        QVERIFY(port.boxes.boxes.empty());
    }

    // Every message asked for while the device is closed is refused with its
    // own box, and nothing reaches the service.
    void refusesWhileClosed_data()
    {
        // clang-format off
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("refusals");
        QTest::newRow("note") << Call([](Midi_interface &m) { m.NoteOn(1, 60, 100); }) << 1;
        // Each of the instrument's three messages is refused by itself, hence three boxes for one
        // call.
        QTest::newRow("instrument") << Call([](Midi_interface &m) { m.SelectInstrument(1, 24, 0, 0); }) << 3;
        QTest::newRow("three-note chord") << Call([](Midi_interface &m) {
            for (int note : {60, 64, 67})
                m.NoteOn(1, note, 100);
        }) << 3;
        // The closed device is reported ahead of the bad note: one box, and it is not the one
        // about an invalid message.
        QTest::newRow("out of range while closed") << Call([](Midi_interface &m) { m.NoteOn(1, 130, 100); }) << 1;
        // clang-format on
    }
    void refusesWhileClosed()
    {
        QFETCH(Call, call);
        QFETCH(int, refusals);
        Port port(false);
        call(port.midi);
        // Looks at all recorded events, not just sent messages, so an attempt to open or close the
        // device would fail the test too.
        QVERIFY(port.service.events.empty());
        // The round brackets make a list of that many equal texts, so both the number of boxes and
        // their wording are checked.
        QCOMPARE(port.boxes.texts(), std::vector<std::string>(refusals, "You must open the MIDI device first"));
    }

    // A byte outside the MIDI ranges would corrupt the stream (a data byte
    // with its top bit set reads as a status): one clear box, nothing sent.
    void rejectsOutOfRangeBytes_data()
    {
        // clang-format off
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("data1");
        QTest::addColumn<int>("data2");
        QTest::newRow("note 128") << 0x90 << 128 << 100;
        QTest::newRow("note 131") << 0x90 << 131 << 100;
        QTest::newRow("velocity 128") << 0x90 << 60 << 128;
        QTest::newRow("negative data") << 0x90 << -1 << 100;
        // 0x7F and 0x100 lie just outside the accepted status range of 0x80 to 0xFF, whose two
        // ends are sent successfully in sendsPackedMessages.
        QTest::newRow("a data byte as status") << 0x7F << 60 << 100;
        QTest::newRow("status above a byte") << 0x100 << 60 << 100;
        QTest::newRow("negative status") << -1 << 60 << 100;
        // clang-format on
    }
    void rejectsOutOfRangeBytes()
    {
        QFETCH(int, status);
        QFETCH(int, data1);
        QFETCH(int, data2);
        Port port;
        // Calls SendShortMessage directly, because NoteOn takes no status and could not produce
        // the bad ones.
        port.midi.SendShortMessage(status, data1, data2);
        QVERIFY(port.service.sent().empty());
        QCOMPARE(port.boxes.boxes.size(), size_t(1));
        // Only the beginning and one phrase of the text are fixed; the rest may change without
        // breaking this test.
        QVERIFY(port.boxes.boxes[0].text.starts_with("Invalid MIDI message"));
        QVERIFY(port.boxes.boxes[0].text.find("Nothing was sent") != std::string::npos);
    }

    // Each row toggles twice. The lists hold the calls the service should record and the boxes the
    // user should see, both in order.
    void toggles_data()
    {
        // clang-format off
        QTest::addColumn<bool>("startOpen");
        QTest::addColumn<int>("openResult");
        QTest::addColumn<int>("closeResult");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("endOpen");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("open: close and reopen the chosen device")
            << true << 0 << 0 << QStringList{"close", "open 3"} << true << QStringList{};
        QTest::newRow("open: the reopen fails")
            << true << 7 << 0 << QStringList{"close", "open 3"} << false
            << QStringList{"The MIDI output could not be opened.\nrecorded error 7"};
        // A close that fails leaves the device marked open, so the second toggle tries to close it
        // again instead of opening it.
        QTest::newRow("open: the close fails, so both toggles close")
            << true << 0 << 5 << QStringList{"close", "close"} << true
            << QStringList{"The MIDI output could not be closed.\nrecorded error 5", "The MIDI output could not be closed.\nrecorded error 5"};
        QTest::newRow("closed: open and close again")
            << false << 0 << 0 << QStringList{"open 3", "close"} << false << QStringList{};
        // A failed open leaves the device closed, so the second toggle is another attempt to open.
        QTest::newRow("closed: both opens fail")
            << false << 2 << 0 << QStringList{"open 3", "open 3"} << false
            << QStringList{"The MIDI output could not be opened.\nrecorded error 2", "The MIDI output could not be opened.\nrecorded error 2"};
        // clang-format on
    }
    void toggles()
    {
        QFETCH(bool, startOpen);
        QFETCH(int, openResult);
        QFETCH(int, closeResult);
        QFETCH(QStringList, calls);
        QFETCH(bool, endOpen);
        QFETCH(QStringList, boxes);
        // The result codes are set only after this, so a row that starts open gets its first open
        // through whatever openResult it lists. The device id is changed afterwards as well, and
        // "open 3" shows that it is read anew at each open.
        Port port(startOpen);
        port.midi.MidiDeviceId = 3;
        port.service.openResult = openResult;
        port.service.closeResult = closeResult;
        port.midi.ToggleMidiOut();
        port.midi.ToggleMidiOut();
        QStringList log;
        for (const std::string &line : port.service.log())
            log << QString::fromStdString(line);
        QCOMPARE(log, calls);
        QCOMPARE(port.midi.MidiIsOpen, endOpen);
        QStringList shown;
        for (const std::string &text : port.boxes.texts())
            shown << QString::fromStdString(text);
        QCOMPARE(shown, boxes);
    }

    // Opening and closing must leave the device as closed as one never opened. The two toggles
    // show no box, so the three counted come from the instrument's three messages.
    void toggledClosedDeviceRefusesTheInstrument()
    {
        Port port(false);
        port.midi.ToggleMidiOut();
        port.midi.ToggleMidiOut();
        port.midi.SelectInstrument(port.midi.MidiChannel, port.midi.InstrumentProgram, 0, 0);
        QCOMPARE(port.boxes.boxes.size(), size_t(3));
        // Checks sent() and not all events, because the two toggles have rightly reached the
        // service.
        QVERIFY(port.service.sent().empty());
    }

    // Each step sends a note: '.' to a device that takes it, 'x' to one that
    // fails; 'r' closes and reopens the device. While a box is open, as a
    // modal box's event loop would, boxSends more notes fail.
    void reportsFailedSendsOncePerOutage_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<int>("boxSends");
        QTest::addColumn<int>("boxes");
        QTest::newRow("one failure") << QByteArray("x") << 0 << 1;
        QTest::newRow("a run of failures is one outage") << QByteArray("xxxxxxxx") << 0 << 1;
        // Three runs of failures parted by successes make three outages, and so three boxes.
        QTest::newRow("a send that succeeds ends it") << QByteArray("xx.xx.x") << 0 << 3;
        QTest::newRow("sends that succeed show nothing") << QByteArray("...") << 0 << 0;
        // The 1000 further failures happen inside the first box's onShow; a box for each would
        // nest them a thousand deep.
        QTest::newRow("failures while the box is open open none") << QByteArray("x") << 1000 << 1;
        // No send succeeds between the failures here, so it is the reopening alone that allows a
        // second box.
        QTest::newRow("a reopened device starts afresh") << QByteArray("xxrx") << 0 << 2;
        // clang-format on
    }

    void reportsFailedSendsOncePerOutage()
    {
        QFETCH(QByteArray, steps);
        QFETCH(int, boxSends);
        QFETCH(int, boxes);
        Port port;
        int open = 0;
        int mostOpen = 0;
        // Plays the part of a modal box's event loop. The counter goes up on entry and down on
        // leaving, so mostOpen exceeds 1 only if a box opens while another is still showing.
        port.boxes.onShow = [&](const RecordingMessageBoxes::Box &) {
            mostOpen = std::max(mostOpen, ++open);
            // The notes stay within 60 to 71, so they fail because of the device and are not
            // turned away as out of range.
            for (int i = 0; i < boxSends; ++i)
                port.midi.NoteOn(1, 60 + i % 12, 100);
            --open;
        };
        for (char step : steps) {
            // The first toggle closes and the second reopens; this step sends no note.
            if (step == 'r') {
                port.midi.ToggleMidiOut();
                port.midi.ToggleMidiOut();
                continue;
            }
            // Any result but 0 counts as a failure. It stays set while the note is sent, so the
            // notes sent from inside the box fail as well.
            port.service.sendResult = step == 'x' ? 9 : 0;
            port.midi.NoteOn(1, 60, 100);
        }
        QCOMPARE(int(port.boxes.boxes.size()), boxes);
        // Expects 0 when no box was due and otherwise 1, however many were shown one after
        // another.
        QCOMPARE(mostOpen, std::min(boxes, 1));
        for (const std::string &text : port.boxes.texts())
            QCOMPARE(text,
                std::string("A note could not be sent to the MIDI output \"Built-in synthesizer\".\nrecorded error 9"));
        // Failed sends are reported but do not close the device.
        QVERIFY(port.midi.MidiIsOpen);
    }

    // A failure says what failed and on which device, in the user's words:
    // never the program's own name for the operation.
    void failureSaysWhatFailedAndWhere_data()
    {
        // clang-format off
        QTest::addColumn<int>("device");
        QTest::addColumn<Call>("failing");
        QTest::addColumn<QString>("text");
        // These calls start from a closed device, so the first toggle opens it; close and note
        // need that open to succeed before they reach the failure they are after.
        const Call open = [](Midi_interface &m) { m.ToggleMidiOut(); };
        const Call close = [](Midi_interface &m) { m.ToggleMidiOut(); m.ToggleMidiOut(); };
        const Call note = [](Midi_interface &m) { m.ToggleMidiOut(); m.NoteOn(1, 60, 100); };
        QTest::newRow("the built-in synthesizer does not open") << 0 << open
            << "The MIDI output \"Built-in synthesizer\" could not be opened.\nrecorded error 4";
        QTest::newRow("a port does not close") << 1 << close
            << "The MIDI output \"USB Keys MIDI 1\" could not be closed.\nrecorded error 5";
        QTest::newRow("a note does not reach a port") << 1 << note
            << "A note could not be sent to the MIDI output \"USB Keys MIDI 1\".\nrecorded error 9";
        // The id 7 is past the end of the two-entry list, so there is no name to quote and the
        // text goes without one.
        QTest::newRow("a device no longer listed does not open") << 7 << open
            << "The MIDI output could not be opened.\nrecorded error 4";
        // clang-format on
    }
    void failureSaysWhatFailedAndWhere()
    {
        QFETCH(int, device);
        QFETCH(Call, failing);
        QFETCH(QString, text);
        Port port(false);
        port.service.devices = {"Built-in synthesizer", "USB Keys MIDI 1"};
        port.midi.MidiDeviceId = device;
        // Device 1 opens, so that its rows can go on to fail at closing or sending. For the other
        // ids the open itself fails, with error 4.
        port.service.openResult = device == 1 ? 0 : 4;
        port.service.closeResult = 5;
        port.service.sendResult = 9;
        failing(port.midi);
        // Compares the whole list, so a second box would fail the test as much as a wrong text.
        QCOMPARE(port.boxes.texts(), std::vector<std::string> {text.toStdString()});
    }

    // News of the device that comes while a box is open (its modal loop
    // delivers it) opens no box inside it, and is shown once it has closed.
    void noticeDuringABoxWaitsForItToClose()
    {
        Port port;
        port.service.sendResult = 9;
        int open = 0;
        int mostOpen = 0;
        port.boxes.onShow = [&](const RecordingMessageBoxes::Box &) {
            mostOpen = std::max(mostOpen, ++open);
            // Only the first box brings the news. Without this check the notice's own box would
            // set the notice again, and there would be no end to them.
            if (port.boxes.boxes.size() == 1) {
                port.service.notice = "The SoundFont is back";
                // Called while the failure's box is still open, this has to put the notice off;
                // showing it at once would raise mostOpen to 2.
                port.midi.showNotice();
            }
            --open;
        };
        port.midi.NoteOn(1, 60, 100);
        // Both boxes have been shown by the time NoteOn returns, so the delayed notice needs no
        // further call to bring it out.
        QCOMPARE(port.boxes.boxes.size(), std::size_t(2));
        QCOMPARE(port.boxes.boxes.back().text, std::string("The SoundFont is back"));
        QCOMPARE(mostOpen, 1);
    }

    // A notice about the device (a SoundFont the user chose that could not
    // be used) is shown once, after the open that brought it.
    void showsTheNoticeOfAnOpenOnce()
    {
        Port port(false);
        port.service.notice = "The SoundFont chosen with TONVERA_SOUNDFONT cannot be used";
        port.midi.ToggleMidiOut();
        QCOMPARE(port.boxes.texts(),
            std::vector<std::string> {"The SoundFont chosen with TONVERA_SOUNDFONT cannot be used"});
        // Closes and reopens without setting a new notice; the count below stays at one because a
        // notice already shown does not come back.
        port.midi.ToggleMidiOut();
        port.midi.ToggleMidiOut();
        QCOMPARE(port.boxes.boxes.size(), size_t(1));
        // A notice is not a failure: the device is open all the same.
        QVERIFY(port.midi.MidiIsOpen);
    }

    void opensWithTheHandleTheServiceGave()
    {
        Port port(false);
        port.midi.MidiDeviceId = 2;
        port.midi.ToggleMidiOut();
        QVERIFY(port.midi.MidiIsOpen);
        // The handle expected for device 2 is 102, a different number from the id, so keeping the
        // id in place of the service's handle would be noticed.
        QCOMPARE(port.midi.MidiOutHandle, MidiService::Handle(102));
    }
};

// No GUI application is needed, since the boxes are recorded and not drawn.
QTEST_GUILESS_MAIN(TestMidiInterface)
#include "test_midi_interface.moc"
