/*
 * Checks which MIDI messages InputAdmission lets into a queue that is filling up. The table test
 * needs no queue: each row feeds one InputAdmission a sequence of messages, each with a made-up
 * fill level, and compares the answers. The random test puts a real SingleProducerQueue behind it,
 * pushing what is admitted and popping more slowly, then looks for notes left sounding.
 */
#include "midi/input/InputAdmission.h"
#include "midi/message/SingleProducerQueue.h"

#include <QTest>

#include <random>
#include <vector>

namespace {

constexpr std::size_t capacity = InputAdmission::reserve + 100;
// Works out to 100 whatever the reserve is. From this many queued messages on, only the end of
// something already let in is admitted.
constexpr std::size_t mark = capacity - InputAdmission::reserve;

struct Step {
    ShortMessage message;
    // Messages already waiting when this one arrives, so capacity - 1 means one free place and
    // capacity none.
    std::size_t queued;
    bool admitted;
};

ShortMessage on(int channel, int note) { return ShortMessage::noteOn(channel, note, 90); }
ShortMessage off(int channel, int note) { return ShortMessage::noteOff(channel, note); }
ShortMessage pedal(int channel, int value)
{
    return ShortMessage::controlChange(channel, ShortMessage::SustainPedal, value);
}

} // namespace

// Lets QTest carry the steps as a column type; the macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Step>)

// Which messages a filling queue of input still takes, where they arrive.
class TestInputAdmission : public QObject {
    Q_OBJECT

private slots:
    void admits_data();
    void admits();
    void everyNoteLetInEnds();
};

void TestInputAdmission::admits_data()
{
    // clang-format off
    QTest::addColumn<std::vector<Step>>("steps");

    // With room, even the end of a note that never started is admitted, as is a pitch bend.
    QTest::newRow("with room, everything goes in")
        << std::vector<Step> {{on(0, 60), 0, true}, {off(0, 61), 1, true}, {pedal(0, 0), 2, true},
                              {ShortMessage::fromBytes(0xE0, 0, 64), 3, true}};
    QTest::newRow("above the mark, nothing starts to sound")
        << std::vector<Step> {{on(0, 60), mark, false}, {pedal(0, 127), mark, false},
                              {ShortMessage::fromBytes(0xB0, 7, 100), mark, false}};
    // mark - 1 is the last fill level at which a note may start.
    QTest::newRow("above the mark, the end of a note let in goes in")
        << std::vector<Step> {{on(3, 60), mark - 1, true}, {off(3, 60), capacity - 1, true}};
    QTest::newRow("above the mark, the end of a note never let in stays out")
        << std::vector<Step> {{on(3, 60), mark, false}, {off(3, 60), mark, false}};
    QTest::newRow("a note-on of velocity 0 ends a note as a note-off does")
        << std::vector<Step> {{on(0, 64), 0, true}, {ShortMessage::noteOn(0, 64, 0), mark, true},
                              {ShortMessage::noteOn(0, 64, 0), mark, false}};
    QTest::newRow("a note ends once")
        << std::vector<Step> {{on(0, 64), 0, true}, {off(0, 64), mark, true}, {off(0, 64), mark, false}};
    // The refused note-off on channel 1 must leave channel 0's note still owed its end.
    QTest::newRow("the same key on another channel is another note")
        << std::vector<Step> {{on(0, 64), 0, true}, {off(1, 64), mark, false}, {off(0, 64), mark, true}};
    QTest::newRow("above the mark, the pedal let down comes up")
        << std::vector<Step> {{pedal(2, 127), 0, true}, {pedal(2, 0), mark, true}, {pedal(2, 0), mark, false}};
    QTest::newRow("a full queue takes nothing")
        << std::vector<Step> {{on(0, 60), 0, true}, {off(0, 60), capacity, false}};
    // clang-format on
}

void TestInputAdmission::admits()
{
    QFETCH(std::vector<Step>, steps);
    // One object serves all steps of a row, because a later answer depends on what was admitted
    // earlier.
    InputAdmission admission;
    for (std::size_t i = 0; i < steps.size(); ++i)
        QVERIFY2(admission.admit(steps[i].message, steps[i].queued, capacity) == steps[i].admitted,
            qPrintable(QStringLiteral("step %1").arg(i)));
}

// A flood into a queue read far slower than it fills, keys struck, held and
// let go on every channel at random: the reader finds the end of every note
// it found the start of.
void TestInputAdmission::everyNoteLetInEnds()
{
    SingleProducerQueue<ShortMessage, capacity> queue;
    InputAdmission admission;
    // The fixed seed gives the same flood on every run.
    std::mt19937 random(7);
    // The player's view of the keys: it flips even when the message is refused, so note-offs of
    // refused note-ons are offered too.
    std::vector<bool> held(16 * 128);
    std::vector<bool> sounding(16 * 128);
    long refused = 0;
    const auto read = [&] {
        ShortMessage message;
        if (!queue.pop(message))
            return;
        const auto key = static_cast<std::size_t>(message.channel() * 128 + message.note());
        if (message.isNoteOn())
            sounding[key] = true;
        else if (message.isNoteOff())
            sounding[key] = false;
    };
    for (int i = 0; i < 400000; ++i) {
        const int channel = int(random() % 16);
        const int note = int(random() % 128);
        const auto key = static_cast<std::size_t>(channel * 128 + note);
        const ShortMessage message = held[key] ? off(channel, note) : on(channel, note);
        held[key] = !held[key];
        if (admission.admit(message, queue.size(), capacity))
            QVERIFY(queue.push(message));
        else
            ++refused;
        // About one pop for eight arrivals keeps the queue pressed against the mark.
        if (random() % 8 == 0)
            read();
    }
    // Lets go of keys still down, which would otherwise rightly count as sounding.
    for (std::size_t key = 0; key < held.size(); ++key)
        if (held[key] && admission.admit(off(int(key / 128), int(key % 128)), queue.size(), capacity))
            QVERIFY(queue.push(off(int(key / 128), int(key % 128))));
    while (!queue.empty())
        read();
    // Without a refusal the flood never reached the mark and the check below would prove little.
    QVERIFY(refused > 0);
    QCOMPARE(std::count(sounding.begin(), sounding.end(), true), 0);
}

QTEST_APPLESS_MAIN(TestInputAdmission)
#include "test_input_admission.moc"
