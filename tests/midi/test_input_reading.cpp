/*
 * Feeds table rows of raw bytes and of ALSA sequencer events to the two input readers and compares
 * each result, as a packed number, with the row's expected one. Each _data method fills the table
 * for the test of the same name, which runs once per row. Both readers return an optional message,
 * and an absent one is turned into 0 so that a single column can hold either outcome.
 */
#include "midi/input/InputFilter.h"
#include "midi/input/SequencerEvent.h"

#include <alsa/asoundlib.h>

#include <QTest>

#include <climits>
#include <vector>

// Lets QTest store byte vectors in a table column and fetch them back.
Q_DECLARE_METATYPE(std::vector<unsigned char>)

// What the two MIDI input back-ends make of what other programs send: the
// JACK port's raw events, and the ALSA sequencer's events as another client
// filled them in. A message read is the packed message; 0 for none.
class TestInputReading : public QObject {
    Q_OBJECT
private slots:
    void jackEvent_data();
    void jackEvent();
    void jackEventBeyond32Bits();
    void sequencerEvent_data();
    void sequencerEvent();
};

void TestInputReading::jackEvent_data()
{
    using Bytes = std::vector<unsigned char>;
    // clang-format off
    QTest::addColumn<Bytes>("bytes");
    // 0 can stand for "no message" because a packed message holds its status byte, which is at
    // least 0x80.
    QTest::addColumn<uint>("read");
    // The status sits in the lowest byte and the data bytes above it: 0x95, 60 (0x3C) and 100
    // (0x64) pack to 0x643C95.
    QTest::newRow("note-on, channel 6") << Bytes {0x95, 60, 100} << 0x643C95u;
    QTest::newRow("note-on of velocity 0 stays as it came") << Bytes {0x90, 60, 0} << 0x003C90u;
    QTest::newRow("program change, two bytes") << Bytes {0xC3, 24} << 0x0018C3u;
    // The size has to match the status exactly; a surplus byte is refused just as a lacking one
    // is.
    QTest::newRow("program change with a third byte") << Bytes {0xC3, 24, 0} << 0u;
    QTest::newRow("note-on cut short") << Bytes {0x90, 60} << 0u;
    QTest::newRow("status byte among the data") << Bytes {0x90, 0x90, 100} << 0u;
    // No status is carried over from an earlier event, so data bytes alone are never completed
    // into a message.
    QTest::newRow("data byte first (running status)") << Bytes {60, 100} << 0u;
    // System messages are dropped even when complete, as the clock and the song position are here.
    QTest::newRow("clock") << Bytes {0xF8} << 0u;
    QTest::newRow("song position") << Bytes {0xF2, 0, 0} << 0u;
    QTest::newRow("system exclusive") << Bytes {0xF0, 0x7E, 0xF7} << 0u;
    QTest::newRow("four bytes") << Bytes {0x90, 60, 100, 0} << 0u;
    QTest::newRow("empty") << Bytes {} << 0u;
    // clang-format on
}

void TestInputReading::jackEvent()
{
    QFETCH(std::vector<unsigned char>, bytes);
    const std::optional<ShortMessage> message = readInput(bytes.data(), bytes.size());
    QTEST(message ? message->packed() : 0u, "read");
}

// JACK's event sizes are size_t: one that only narrowing would make a
// single byte is still no message.
void TestInputReading::jackEventBeyond32Bits()
{
    // QSKIP returns from the test, so the shifts by 32 below do not run where size_t is too narrow
    // for them.
    if constexpr (sizeof(std::size_t) <= 4)
        QSKIP("size_t has 32 bits here");
    const unsigned char noteOn[] = {0x90, 60, 100};
    const unsigned char program[] = {0xC0, 5};
    // Cut to 32 bits, this size is 3, just right for a note-on. The array really holds three
    // bytes, so the size has to be refused before anything past them is read.
    QVERIFY(!readInput(noteOn, (std::size_t(1) << 32) + 3));
    QVERIFY(!readInput(program, (std::size_t(1) << 32) + 2));
}

void TestInputReading::sequencerEvent_data()
{
    // clang-format off
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("first"); // the note, or the controller
    QTest::addColumn<int>("value"); // the velocity, or the control value
    QTest::addColumn<uint>("read");
    QTest::newRow("note-on") << int(SND_SEQ_EVENT_NOTEON) << 0 << 60 << 100 << 0x643C90u;
    QTest::newRow("note-on of velocity 0") << int(SND_SEQ_EVENT_NOTEON) << 2 << 60 << 0 << 0x003C92u;
    QTest::newRow("note-off, channel 16") << int(SND_SEQ_EVENT_NOTEOFF) << 15 << 60 << 64 << 0x403C8Fu;
    // Only the low four bits of the channel count: 17 & 15 is 1, giving status 0x91.
    QTest::newRow("channel beyond 16 masked") << int(SND_SEQ_EVENT_NOTEON) << 17 << 60 << 100 << 0x643C91u;
    QTest::newRow("sustain pedal") << int(SND_SEQ_EVENT_CONTROLLER) << 0 << 64 << 127 << 0x7F40B0u;
    // Controller values are masked to seven bits, not held at 127: 1000 & 127 is 104, or 0x68.
    QTest::newRow("controller value beyond 7 bits") << int(SND_SEQ_EVENT_CONTROLLER) << 0 << 64 << 1000 << 0x6840B0u;
    QTest::newRow("program change") << int(SND_SEQ_EVENT_PGMCHANGE) << 9 << 0 << 24 << 0x0018C9u;
    QTest::newRow("channel pressure") << int(SND_SEQ_EVENT_CHANPRESS) << 1 << 0 << 90 << 0x005AD1u;
    // ALSA's bend is centred on 0 and MIDI's on 8192, so 0 becomes 0x2000, split into the
    // seven-bit halves 0x00 and 0x40, low half first.
    QTest::newRow("pitch bend, centre") << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << 0 << 0x4000E0u;
    QTest::newRow("pitch bend, lowest") << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << -8192 << 0x0000E0u;
    QTest::newRow("pitch bend, highest") << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << 8191 << 0x7F7FE0u;
    QTest::newRow("pitch bend beyond the top held there") << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << 8192 << 0x7F7FE0u;
    // Unlike controller values, bends are held at the ends of the range. Adding 8192 to INT_MAX in
    // an int would overflow, so this row also guards the order of limiting and shifting.
    QTest::newRow("pitch bend of the largest int") << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << INT_MAX << 0x7F7FE0u;
    QTest::newRow("pitch bend of the smallest int") << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << INT_MIN << 0x0000E0u;
    QTest::newRow("clock is no message") << int(SND_SEQ_EVENT_CLOCK) << 0 << 0 << 0 << 0u;
    QTest::newRow("system exclusive is no message") << int(SND_SEQ_EVENT_SYSEX) << 0 << 0 << 0 << 0u;
    // clang-format on
}

void TestInputReading::sequencerEvent()
{
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(int, first);
    QFETCH(int, value);
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    event.type = static_cast<snd_seq_event_type_t>(type);
    // The event's data is a union, so the type decides which member to fill. Clock and system
    // exclusive take the other branch, where the values do not matter.
    if (type == SND_SEQ_EVENT_NOTEON || type == SND_SEQ_EVENT_NOTEOFF) {
        event.data.note.channel = static_cast<unsigned char>(channel);
        event.data.note.note = static_cast<unsigned char>(first);
        event.data.note.velocity = static_cast<unsigned char>(value);
        // A note-off row passes whichever of the two velocity fields the reader takes.
        event.data.note.off_velocity = static_cast<unsigned char>(value);
    } else {
        event.data.control.channel = static_cast<unsigned char>(channel);
        event.data.control.param = static_cast<unsigned>(first);
        event.data.control.value = value;
    }
    const std::optional<ShortMessage> message = SequencerEvent::message(event);
    QTEST(message ? message->packed() : 0u, "read");
}

QTEST_APPLESS_MAIN(TestInputReading)
#include "test_input_reading.moc"
