#include "JackRig.h"
#include "MidiSender.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"
#include "options/optionsform.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int arrivalTimeoutMs = 5000;
// Far more than the program's JACK input holds between two reads.
constexpr int floodPairs = 40000;

QString label(QWidget *window, const char *name) { return window->findChild<QLabel *>(name)->text(); }

// The notes a stream of messages leaves sounding, by channel and note.
int soundingAfter(const std::vector<MidiReceiver::Message> &messages)
{
    std::array<bool, 16 * 128> sounding {};
    for (const MidiReceiver::Message &received : messages) {
        const ShortMessage message = received.shortMessage();
        if (message.isNoteOn() || message.isNoteOff())
            sounding[static_cast<std::size_t>(message.channel() * 128 + message.note())] = message.isNoteOn();
    }
    return int(std::count(sounding.begin(), sounding.end(), true));
}

} // namespace

// MIDI floods from a real JACK client into the program's JACK input: what
// the windows make of them, what the input lets go, and the boxes an output
// that fails under them shows.
class TestPlayedFlood : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void chordFloodAnswersNothing();
    void floodTheProgramCannotReadIsDroppedCountedAndEndsEveryNote();
    void failingOutputShowsOneBoxForAFlood();

private:
    // Sends before the event loop turns again, so that the program reads
    // none of it meanwhile.
    void sendAll(const std::vector<std::vector<unsigned char>> &messages);

    std::unique_ptr<JackRig> rig;
    std::unique_ptr<MidiSender> keyboard;
    ChordsState chordsState;
};

void TestPlayedFlood::initTestCase()
{
    rig = std::make_unique<JackRig>("tonvera-flood-receiver");
    QVERIFY2(rig->failure().empty(), rig->failure().c_str());
}

void TestPlayedFlood::cleanupTestCase()
{
    keyboard.reset();
    rig.reset();
}

void TestPlayedFlood::init()
{
    keyboard = std::make_unique<MidiSender>("tonvera-flood-keyboard");
    QVERIFY2(keyboard->isOpen(), keyboard->failure().c_str());
    QVERIFY(keyboard->connectTo(rig->input->jackPortName(), arrivalTimeoutMs));
    rig->receiver->clear();
}

void TestPlayedFlood::cleanup()
{
    keyboard.reset();
    rig->resetHost();
    rig->boxes.onShow = {};
    rig->boxes.clear();
}

void TestPlayedFlood::sendAll(const std::vector<std::vector<unsigned char>> &messages)
{
    for (const std::vector<unsigned char> &message : messages)
        QVERIFY(keyboard->send(message));
    QVERIFY(keyboard->waitUntilSent(arrivalTimeoutMs));
    QVERIFY(keyboard->waitForCycles(2, arrivalTimeoutMs));
}

// Thousands of C E G held at once are no chord anyone plays: past the
// grouper's bound the group answers nothing, whatever its pitch classes,
// and the window answers the next chord as before.
void TestPlayedFlood::chordFloodAnswersNothing()
{
    auto *window = rig->open<Formchords>(chordsState);
    window->findChild<QPushButton *>("None")->click();
    window->findChild<QCheckBox *>("chord_0")->setChecked(true); // maj
    window->findChild<QPushButton *>("New")->click();
    QCOMPARE(chordsState.root(), 60);
    std::vector<std::vector<unsigned char>> flood;
    const std::array<unsigned char, 6> notes {48, 52, 55, 60, 64, 67};
    for (int i = 0; i < 3000; ++i)
        flood.push_back({0x90, notes[std::size_t(i) % notes.size()], 90});
    for (unsigned char note : notes)
        flood.push_back({0x80, note, 0});
    sendAll(flood);
    QTRY_VERIFY_WITH_TIMEOUT(label(window, "playedlabel").startsWith(QStringLiteral("You played")), arrivalTimeoutMs);
    QVERIFY2(label(window, "playedlabel").endsWith(QStringLiteral(": not one of the answers")),
        qPrintable(label(window, "playedlabel")));
    QVERIFY(label(window, "playedlabel").contains(QChar(0x2026)));
    QCOMPARE(label(window, "anslabel"), QStringLiteral("0"));

    sendAll({{0x90, 60, 90}, {0x90, 64, 90}, {0x90, 67, 90}, {0x80, 60, 0}, {0x80, 64, 0}, {0x80, 67, 0}});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "playedlabel"), QStringLiteral("You played C E G: maj"), arrivalTimeoutMs);
    QCOMPARE(label(window, "anslabel"), QStringLiteral("1"));
    QCOMPARE(label(window, "rightanslabel"), QStringLiteral("1"));
}

// The program reads nothing while the flood arrives: the input keeps what
// it has room for and lets go of the rest, counted, but never the end of a
// note it let in, so nothing is left sounding where the keys are sounded.
// Reading what it kept, the event loop turns between one batch and the
// next. Options says how much was let go.
void TestPlayedFlood::floodTheProgramCannotReadIsDroppedCountedAndEndsEveryNote()
{
    const std::uint64_t droppedBefore = rig->input->dropped();
    std::vector<std::vector<unsigned char>> flood;
    for (int i = 0; i < floodPairs; ++i) {
        const auto note = static_cast<unsigned char>(36 + i % 48);
        flood.push_back({static_cast<unsigned char>(0x90 | i % 16), note, 80});
        flood.push_back({static_cast<unsigned char>(0x80 | i % 16), note, 0});
    }
    // One key held over the whole flood, let go at its end.
    flood.insert(flood.begin(), {0x90, 30, 80});
    flood.push_back({0x80, 30, 0});

    int read = 0;
    int readWhenTheLoopTurned = -1;
    connect(rig->input.get(), &MidiInput::played, this, [&] {
        if (read++ == 0)
            QTimer::singleShot(0, this, [&] { readWhenTheLoopTurned = read; });
    });
    sendAll(flood);
    const auto sent = std::uint64_t(flood.size());
    QTRY_COMPARE_WITH_TIMEOUT(read + (rig->input->dropped() - droppedBefore), sent, 5 * arrivalTimeoutMs);
    disconnect(rig->input.get(), &MidiInput::played, this, nullptr);
    QVERIFY(rig->input->dropped() > droppedBefore);
    QVERIFY2(readWhenTheLoopTurned > 0 && readWhenTheLoopTurned < read,
        qPrintable(QStringLiteral("%1 of %2").arg(readWhenTheLoopTurned).arg(read)));

    // The output's own queue fills too as the program sends on what it
    // kept faster than JACK carries it: it loses note-ons (and says so once),
    // and takes the note-offs it refused later.
    // The note-offs it refused come after the held note's own, in their
    // own time.
    const auto heldNoteEnded = [this] {
        const std::vector<MidiReceiver::Message> thru = rig->receiver->messages();
        return std::any_of(thru.begin(), thru.end(), [](const MidiReceiver::Message &m) {
            return m.bytes == std::vector<unsigned char> {0x80, 30, 0};
        }) && soundingAfter(thru) == 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heldNoteEnded(), 5 * arrivalTimeoutMs);
    QCOMPARE(rig->receiver->messages().front().bytes, (std::vector<unsigned char> {0x90, 30, 80}));
    QVERIFY(rig->boxes.boxes.size() <= 1);

    optionsform form(*rig->midi, nullptr, rig->input.get());
    QVERIFY(!form.droppedlabel->isHidden());
    // The words come from the translation of the user's language.
    QVERIFY2(form.droppedlabel->text().startsWith(QString::number(rig->input->dropped()) + QLatin1Char(' ')),
        qPrintable(form.droppedlabel->text()));
}

// The keys are sounded on a port whose client has gone: every message sent
// on fails. The box that says so is modal, and its event loop reads the
// flood on meanwhile; yet one box tells of the whole outage, and none opens
// inside it.
void TestPlayedFlood::failingOutputShowsOneBoxForAFlood()
{
    MidiSender gone("tonvera-flood-gone-synth", "out", "in");
    QVERIFY2(gone.isOpen(), gone.failure().c_str());
    const struct Restore {
        JackRig &rig;
        ~Restore() { rig.openReceiver(); }
    } restore {*rig};
    QVERIFY2(rig->openPort(gone.inputPortName()), rig->failure().c_str());
    gone.close();

    int open = 0;
    int mostOpen = 0;
    rig->boxes.onShow = [&](const RecordingMessageBoxes::Box &) {
        mostOpen = std::max(mostOpen, ++open);
        QEventLoop modal;
        QTimer::singleShot(300, &modal, &QEventLoop::quit);
        modal.exec();
        --open;
    };
    int read = 0;
    connect(rig->input.get(), &MidiInput::played, this, [&] { ++read; });
    std::vector<std::vector<unsigned char>> flood;
    for (int i = 0; i < 2000; ++i) {
        const auto note = static_cast<unsigned char>(36 + i % 48);
        flood.push_back({0x90, note, 80});
        flood.push_back({0x80, note, 0});
    }
    sendAll(flood);
    QTRY_COMPARE_WITH_TIMEOUT(read, int(flood.size()), 5 * arrivalTimeoutMs);
    disconnect(rig->input.get(), &MidiInput::played, this, nullptr);
    QCOMPARE(rig->boxes.boxes.size(), std::size_t(1));
    QCOMPARE(mostOpen, 1);
    QVERIFY(QString::fromStdString(rig->boxes.boxes.front().text).startsWith(QStringLiteral("Operation:ShortMsg")));
}

QTEST_MAIN(TestPlayedFlood)
#include "test_played_flood.moc"
