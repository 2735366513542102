/*
 * Checks that ShortMessage keeps a MIDI message in one unsigned integer: status in the lowest
 * byte, the first data byte above it, the second above that. The _data slots fill tables whose
 * rows the slots of the same name read back. Reading goes from packed value to parts, building
 * from parts to packed value, and length from status byte to byte count.
 */
#include "midi/message/ShortMessage.h"

#include <QTest>

class TestShortMessage : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void building();
    void length_data();
    void length();
};

void TestShortMessage::reading_data()
{
    // clang-format off
    QTest::addColumn<uint>("packed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("data1");
    QTest::addColumn<int>("data2");
    QTest::addColumn<bool>("noteOn");
    QTest::addColumn<bool>("noteOff");

    QTest::newRow("note-on, channel 1") << 0x643C90u << 0x90 << 0 << 60 << 100 << true << false;
    QTest::newRow("note-on, velocity 0, is a note-off") << 0x003C95u << 0x90 << 5 << 60 << 0 << false << true;
    QTest::newRow("note-off, channel 16") << 0x403C8Fu << 0x80 << 15 << 60 << 64 << false << true;
    QTest::newRow("sustain pedal down") << 0x7F40B0u << 0xB0 << 0 << 64 << 127 << false << false;
    QTest::newRow("program change") << 0x0018C9u << 0xC0 << 9 << 24 << 0 << false << false;
    // A system message keeps its whole status as the kind, not 0xF0, yet the low four bits still
    // come back as channel 8.
    QTest::newRow("clock is a system message") << 0xF8u << 0xF8 << 8 << 0 << 0 << false << false;
    QTest::newRow("data bytes read as 7 bits") << 0xFFFF90u << 0x90 << 0 << 127 << 127 << true << false;
    // clang-format on
}

void TestShortMessage::reading()
{
    QFETCH(uint, packed);
    const ShortMessage message(packed);
    QTEST(message.kind(), "kind");
    QTEST(message.channel(), "channel");
    QTEST(message.data1(), "data1");
    QTEST(message.data2(), "data2");
    QTEST(message.isNoteOn(), "noteOn");
    QTEST(message.isNoteOff(), "noteOff");
    // The stored value stays as given: 0xFFFF90 comes back whole although both data bytes read as
    // 127.
    QCOMPARE(message.packed(), packed);
}

// For noteOn(16, 128, 200), the channel keeps its low four bits, 0, and the data bytes their low
// seven, 0 and 72 (0x48), which gives 0x480090.
void TestShortMessage::building()
{
    QCOMPARE(ShortMessage::noteOn(0, 60, 100).packed(), 0x643C90u);
    QCOMPARE(ShortMessage::noteOff(15, 60).packed(), 0x003C8Fu);
    QCOMPARE(ShortMessage::controlChange(2, ShortMessage::BankSelectLsb, 1).packed(), 0x0120B2u);
    QCOMPARE(ShortMessage::programChange(9, 127).packed(), 0x007FC9u);
    // Out-of-range parts cannot spill into the neighbouring bytes.
    QCOMPARE(ShortMessage::noteOn(16, 128, 200).packed(), 0x480090u);
    QCOMPARE(ShortMessage::fromBytes(0x90, 60, 100), ShortMessage::noteOn(0, 60, 100));
}

void TestShortMessage::length_data()
{
    // clang-format off
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("length");
    // Length 0 stands for a byte that opens no short message: a data byte or either end of a
    // system exclusive.
    QTest::newRow("data byte") << 0x40 << 0;
    QTest::newRow("note-on") << 0x93 << 3;
    QTest::newRow("program change") << 0xC0 << 2;
    QTest::newRow("channel pressure") << 0xDF << 2;
    QTest::newRow("pitch bend") << 0xE0 << 3;
    QTest::newRow("system exclusive") << 0xF0 << 0;
    QTest::newRow("end of exclusive") << 0xF7 << 0;
    QTest::newRow("song position") << 0xF2 << 3;
    QTest::newRow("song select") << 0xF3 << 2;
    QTest::newRow("clock") << 0xF8 << 1;
    QTest::newRow("reset") << 0xFF << 1;
    // clang-format on
}

void TestShortMessage::length()
{
    QFETCH(int, status);
    QTEST(ShortMessage::length(status), "length");
}

QTEST_APPLESS_MAIN(TestShortMessage)
#include "test_short_message.moc"
