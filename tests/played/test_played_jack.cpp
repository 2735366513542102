#include "JackRig.h"
#include "MidiSender.h"
#include "exercises/chords/ChordTables.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"
#include "exercises/harmony/HarmonyState.h"
#include "exercises/harmony/formarmonia.h"
#include "exercises/intervals/IntervalsState.h"
#include "exercises/intervals/formintervalli.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/formmelody.h"
#include "exercises/scales/Formscales.h"
#include "exercises/scales/ScaleCatalogue.h"
#include "exercises/scales/ScalesState.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"
#include "midi/input/JackMidiIn.h"
#include "midi/ports/SystemPorts.h"
#include "options/optionsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <thread>

using Bytes = std::vector<unsigned char>;

namespace {

// Generous: a message crosses the dummy server in about one period, and the
// window answers within the next turn of its event loop.
constexpr int arrivalTimeoutMs = 5000;

// Far more than the program's JACK input holds between two reads.
constexpr int floodPairs = 40000;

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

QString label(QWidget *window, const char *name) { return window->findChild<QLabel *>(name)->text(); }

void clickButton(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

} // namespace

// Notes played on a real JACK client that sends MIDI, into the program's
// JACK input, judged by the exercise windows and sounded on the rig's
// output (a real JACK receiver).
class TestPlayedJack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void inputPortOnTheProgramsClient();
    void noteAnsweredRightAndWrong();
    void practiceModeNamesWhatWasPlayed();
    void intervalPlayedOneAfterTheOther();
    void chordInversion();
    void chordPlayedDuringAnArpeggioCountsAfterIt();
    void groupThatMatchesNothing();
    void scaleDownward();
    void degreeInTheKey();
    void thruSoundsNotesAndPedalOnTheOutputsChannel();
    void thruNeverSendsTheKeysBackToTheirKeyboard();
    void systemMessagesIgnoredAllChannelsRead();
    void floodLosesNoNote();
    void chordFloodAnswersNothing();
    void floodTheProgramCannotReadIsDroppedCountedAndEndsEveryNote();
    void failingOutputShowsOneBoxForAFlood();
    void keyboardThatGoesAwayEndsItsNotes();
    void optionsChooseTheKeyboardAndTheSound();

private:
    // Sends note-ons (and, with release, their note-offs after them).
    void play(const std::vector<int> &notes, int channel = 0, bool release = true);
    void waitForThruMessages(std::size_t count);
    // Sends before the event loop turns again, so that the program reads
    // none of it meanwhile.
    void sendAll(const std::vector<std::vector<unsigned char>> &messages);

    std::unique_ptr<JackRig> rig;
    std::unique_ptr<MidiSender> keyboard;
    QWidget *window = nullptr;
    NotesState notesState;
    IntervalsState intervalsState;
    ChordsState chordsState;
    ScalesState scalesState;
    HarmonyState harmonyState;
};

void TestPlayedJack::initTestCase()
{
    rig = std::make_unique<JackRig>("tonvera-played-receiver");
    QVERIFY2(rig->failure().empty(), rig->failure().c_str());
}

void TestPlayedJack::cleanupTestCase()
{
    keyboard.reset();
    rig.reset();
}

void TestPlayedJack::init()
{
    keyboard = std::make_unique<MidiSender>("tonvera-played-keyboard");
    QVERIFY2(keyboard->isOpen(), keyboard->failure().c_str());
    // Connected by hand, as with jack_connect: not a physical port, so the
    // program does not connect it itself.
    QVERIFY(keyboard->connectTo(rig->input->jackPortName(), arrivalTimeoutMs));
    rig->receiver->clear();
}

void TestPlayedJack::cleanup()
{
    keyboard.reset();
    rig->resetHost();
    window = nullptr;
    QVERIFY(rig->boxes.boxes.empty());
}

void TestPlayedJack::play(const std::vector<int> &notes, int channel, bool release)
{
    for (int note : notes)
        QVERIFY(keyboard->send({static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(note), 100}));
    if (release)
        for (int note : notes)
            QVERIFY(keyboard->send({static_cast<unsigned char>(0x80 | channel), static_cast<unsigned char>(note), 0}));
    QVERIFY(keyboard->waitUntilSent(arrivalTimeoutMs));
}

void TestPlayedJack::waitForThruMessages(std::size_t count)
{
    // The program reads its input in the event loop, which must turn meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(rig->receiver->messages().size() >= count, arrivalTimeoutMs);
}

void TestPlayedJack::inputPortOnTheProgramsClient()
{
    QCOMPARE(QString::fromStdString(rig->input->jackPortName()),
        QStringLiteral("%1:%2").arg(JackMidiIn::clientName, JackMidiIn::portName));
    // The keyboard's port is offered in the list of ports.
    const std::vector<std::string> ports = rig->input->ports();
    QVERIFY(std::find(ports.begin(), ports.end(), keyboard->portName() + SystemPorts::jackSuffix) != ports.end());
}

void TestPlayedJack::noteAnsweredRightAndWrong()
{
    window = rig->open<formmelody>(notesState);
    clickButton(window, "New");
    QCOMPARE(notesState.questnotes.size(), std::size_t(1));
    const int asked = notesState.questnotes.front();

    // The right pitch class in another octave.
    play({asked % 12 + 36});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "anslabel"), QStringLiteral("1"), arrivalTimeoutMs);
    QCOMPARE(label(window, "rightanslabel"), QStringLiteral("1"));

    clickButton(window, "New");
    const int next = notesState.questnotes.front();
    play({(next + 1) % 12 + 60});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "anslabel"), QStringLiteral("2"), arrivalTimeoutMs);
    QCOMPARE(label(window, "rightanslabel"), QStringLiteral("1"));
}

void TestPlayedJack::practiceModeNamesWhatWasPlayed()
{
    window = rig->open<formmelody>(notesState);
    clickButton(window, "Notest");
    play({64});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "playedlabel"), QStringLiteral("You played E"), arrivalTimeoutMs);
    QCOMPARE(label(window, "anslabel"), QStringLiteral("0"));
}

void TestPlayedJack::intervalPlayedOneAfterTheOther()
{
    window = rig->open<formintervalli>(intervalsState);
    clickButton(window, "New");
    QTRY_VERIFY(intervalsState.hasQuestion());
    const int semitones = intervalsState.drawn;
    // Downward and an octave wider (a tenth for a third): reduced by
    // octaves. A unison is the same key twice.
    play({72});
    play({72 - semitones - (semitones > 0 ? 12 : 0)});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "anslabel"), QStringLiteral("1"), arrivalTimeoutMs);
    QCOMPARE(label(window, "rightanslabel"), QStringLiteral("1"));
}

void TestPlayedJack::chordInversion()
{
    window = rig->open<Formchords>(chordsState);
    clickButton(window, "None");
    window->findChild<QCheckBox *>("chord_0")->setChecked(true); // maj
    clickButton(window, "New");
    QCOMPARE(chordsState.root(), 60);
    // E G C, the keys held together, then released.
    play({64, 67, 72});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "playedlabel"), QStringLiteral("You played E G C: maj"), arrivalTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "anslabel"), QStringLiteral("1"), arrivalTimeoutMs);
    QCOMPARE(label(window, "rightanslabel"), QStringLiteral("1"));
}

// An arpeggio holds input back while it plays: a chord played meanwhile
// is answered once it has ended, as a click would be, and so counts for the
// question the arpeggio asked.
void TestPlayedJack::chordPlayedDuringAnArpeggioCountsAfterIt()
{
    window = rig->open<Formchords>(chordsState);
    clickButton(window, "None");
    window->findChild<QCheckBox *>("chord_0")->setChecked(true); // maj
    clickButton(window, "Arpeggiooption");
    QTimer::singleShot(100, this, [this] { play({60, 64, 67}); });
    clickButton(window, "New"); // returns once the arpeggio has ended
    QCOMPARE(label(window, "anslabel"), QStringLiteral("0"));
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "anslabel"), QStringLiteral("1"), arrivalTimeoutMs);
    QCOMPARE(label(window, "rightanslabel"), QStringLiteral("1"));
}

void TestPlayedJack::groupThatMatchesNothing()
{
    window = rig->open<Formchords>(chordsState);
    clickButton(window, "New");
    play({60, 61, 62});
    QTRY_COMPARE_WITH_TIMEOUT(
        label(window, "playedlabel"), QStringLiteral("You played C C# D: not one of the answers"), arrivalTimeoutMs);
    QCOMPARE(label(window, "anslabel"), QStringLiteral("0"));
}

void TestPlayedJack::scaleDownward()
{
    window = rig->open<Formscales>(scalesState);
    clickButton(window, "Nonescales");
    window->findChild<QCheckBox *>("scales_1")->setChecked(true); // Minor
    clickButton(window, "New");
    QTRY_VERIFY(scalesState.hasQuestion());
    std::vector<int> down {scalesState.root() + 12};
    const std::vector<int> &steps = ScaleCatalogue::row(1).steps;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        down.push_back(down.back() - *step);
    for (int note : down)
        play({note});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "anslabel"), QStringLiteral("1"), arrivalTimeoutMs);
    QCOMPARE(label(window, "rightanslabel"), QStringLiteral("1"));
    QVERIFY(label(window, "playedlabel").endsWith(QStringLiteral(": Minor")));
}

void TestPlayedJack::degreeInTheKey()
{
    window = rig->open<formarmonia>(harmonyState);
    clickButton(window, "New");
    QTRY_VERIFY(harmonyState.hasQuestion());
    // The question's triad, its root moved up an octave and doubled low.
    std::vector<int> notes(harmonyState.notes.end() - 3, harmonyState.notes.end());
    const int root = notes.front();
    notes.erase(notes.begin());
    notes.push_back(root + 12);
    notes.push_back(root - 12);
    play(notes);
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "anslabel"), QStringLiteral("1"), arrivalTimeoutMs);
    QCOMPARE(label(window, "rightanslabel"), QStringLiteral("1"));
}

void TestPlayedJack::thruSoundsNotesAndPedalOnTheOutputsChannel()
{
    rig->midi->MidiChannel = 3;
    QVERIFY(keyboard->send({0xB5, 64, 127}));
    QVERIFY(keyboard->send({0x95, 62, 77}));
    QVERIFY(keyboard->send({0x95, 62, 0})); // a note-on of velocity 0 ends the note
    QVERIFY(keyboard->send({0xB5, 64, 0}));
    QVERIFY(keyboard->send({0xB5, 7, 30})); // the volume is not the keyboard's to set
    waitForThruMessages(4);
    rig->midi->MidiChannel = Midi_interface::startChannel;
    const std::vector<unsigned char> expected {0xB2, 64, 127, 0x92, 62, 77, 0x82, 62, 0, 0xB2, 64, 0};
    QCOMPARE(rig->receiver->bytes(), expected);
}

// Keyboard B has a sound of its own: its client has an input port too,
// chosen as the program's output. What B plays is not sent back to it,
// which would sound every key twice (or, with its own thru on, loop), while
// what keyboard A plays sounds there; on another output B's keys sound too.
void TestPlayedJack::thruNeverSendsTheKeysBackToTheirKeyboard()
{
    MidiSender synthKeyboard("tonvera-played-synth-keyboard", "out", "in");
    QVERIFY2(synthKeyboard.isOpen(), synthKeyboard.failure().c_str());
    // A failed check returns at once; the next test finds the receiver as
    // the output again.
    const struct Restore {
        JackRig &rig;
        ~Restore() { rig.openReceiver(); }
    } restore {*rig};
    QVERIFY2(rig->openPort(synthKeyboard.inputPortName()), rig->failure().c_str());
    QSignalSpy played(rig->input.get(), &MidiInput::played);
    // B's first keys come with its connection: the event loop does not turn
    // until they have reached the program, which reads them before JACK's
    // notice of the connection.
    QVERIFY(synthKeyboard.connectTo(rig->input->jackPortName(), arrivalTimeoutMs));
    QVERIFY(synthKeyboard.send({0x90, 62, 100}));
    QVERIFY(synthKeyboard.send({0x80, 62, 0}));
    QVERIFY(synthKeyboard.waitUntilSent(arrivalTimeoutMs));
    QVERIFY(synthKeyboard.waitForCycles(2, arrivalTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(played.count(), 2, arrivalTimeoutMs);
    // A's keys, then B's once the program knows of its connection.
    play({65});
    QTRY_COMPARE_WITH_TIMEOUT(played.count(), 4, arrivalTimeoutMs);
    QVERIFY(synthKeyboard.send({0x90, 64, 100}));
    QVERIFY(synthKeyboard.send({0x80, 64, 0}));
    QTRY_COMPARE_WITH_TIMEOUT(played.count(), 6, arrivalTimeoutMs);
    // What the program sends after the keys reaches the port after
    // anything the keys sent on: here, A's key alone.
    const Bytes allNotesOff {0xB0, 123, 0};
    rig->midi->SendShortMessage(allNotesOff[0], allNotesOff[1], allNotesOff[2]);
    QTRY_VERIFY_WITH_TIMEOUT(
        !synthKeyboard.received().empty() && synthKeyboard.received().back().bytes == allNotesOff, arrivalTimeoutMs);
    Bytes back;
    for (const MidiReceiver::Message &message : synthKeyboard.received())
        back.insert(back.end(), message.bytes.begin(), message.bytes.end());
    QCOMPARE(back, (Bytes {0x90, 65, 100, 0x80, 65, 0, 0xB0, 123, 0}));

    // On another output B's key sounds, and ends when B goes away; the
    // program has then read that notice too, which no later test must meet.
    QVERIFY2(rig->openReceiver(), rig->failure().c_str());
    rig->receiver->clear();
    QVERIFY(synthKeyboard.send({0x90, 64, 100}));
    waitForThruMessages(1);
    synthKeyboard.close();
    waitForThruMessages(2);
    QCOMPARE(rig->receiver->bytes(), (Bytes {0x90, 64, 100, 0x80, 64, 0}));
}

void TestPlayedJack::systemMessagesIgnoredAllChannelsRead()
{
    window = rig->open<formmelody>(notesState);
    clickButton(window, "Notest");
    QVERIFY(keyboard->send({0xF8}));
    QVERIFY(keyboard->send({0xFE}));
    QVERIFY(keyboard->send({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    QVERIFY(keyboard->send({0x9F, 67, 90}));
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "playedlabel"), QStringLiteral("You played G"), arrivalTimeoutMs);
    waitForThruMessages(1);
    QCOMPARE(rig->receiver->bytes(), (std::vector<unsigned char> {0x90, 67, 90}));
}

// Thousands of events a second, from the keyboard's own thread while the
// window's event loop runs: every note reaches the output, and the window
// still answers afterwards.
void TestPlayedJack::floodLosesNoNote()
{
    window = rig->open<formmelody>(notesState);
    clickButton(window, "Notest");
    constexpr int pairs = 5000;
    constexpr auto pairSpacing = std::chrono::microseconds(400); // 5000 events a second
    std::atomic<bool> queued {true};
    std::thread flood([&] {
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < pairs; ++i) {
            const auto note = static_cast<unsigned char>(36 + i % 48);
            queued = queued && keyboard->send({0x90, note, 64}) && keyboard->send({0x80, note, 0});
            next += pairSpacing;
            std::this_thread::sleep_until(next);
        }
    });
    // A failed check returns at once; the keyboard's thread ends first.
    const struct Join {
        std::thread &thread;
        ~Join() { thread.join(); }
    } join {flood};
    QTRY_VERIFY_WITH_TIMEOUT(rig->receiver->messages().size() >= std::size_t(2 * pairs), 5 * arrivalTimeoutMs);
    QVERIFY(queued);
    QCOMPARE(rig->receiver->messages().size(), std::size_t(2 * pairs));
    play({65});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "playedlabel"), QStringLiteral("You played F"), arrivalTimeoutMs);
}

void TestPlayedJack::sendAll(const std::vector<std::vector<unsigned char>> &messages)
{
    for (const std::vector<unsigned char> &message : messages)
        QVERIFY(keyboard->send(message));
    QVERIFY(keyboard->waitUntilSent(arrivalTimeoutMs));
    QVERIFY(keyboard->waitForCycles(2, arrivalTimeoutMs));
}

// Thousands of C E G held at once are no chord anyone plays: past the
// grouper's bound the group answers nothing, whatever its pitch classes,
// and the window answers the next chord as before.
void TestPlayedJack::chordFloodAnswersNothing()
{
    window = rig->open<Formchords>(chordsState);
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
void TestPlayedJack::floodTheProgramCannotReadIsDroppedCountedAndEndsEveryNote()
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
    rig->boxes.clear();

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
void TestPlayedJack::failingOutputShowsOneBoxForAFlood()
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
    QVERIFY(QString::fromStdString(rig->boxes.boxes.front().text)
                .startsWith(QStringLiteral("A note played on the MIDI keyboard could not be passed on")));
    rig->boxes.onShow = {};
    rig->boxes.clear();
}

void TestPlayedJack::keyboardThatGoesAwayEndsItsNotes()
{
    play({60, 64}, 0, false);
    waitForThruMessages(2);
    keyboard->close();
    waitForThruMessages(4);
    const std::vector<MidiReceiver::Message> messages = rig->receiver->messages();
    QCOMPARE(messages.size(), std::size_t(4));
    QCOMPARE(messages[2].bytes, (std::vector<unsigned char> {0x80, 60, 0}));
    QCOMPARE(messages[3].bytes, (std::vector<unsigned char> {0x80, 64, 0}));
}

// Options lists the keyboard's port; chosen alone and without sound, it is
// still answered but sounds nothing; with "None" nothing is heard at all.
void TestPlayedJack::optionsChooseTheKeyboardAndTheSound()
{
    window = rig->open<formmelody>(notesState);
    clickButton(window, "Notest");
    {
        optionsform form(*rig->midi, nullptr, rig->input.get());
        QVERIFY(form.inputlabel->isHidden());
        const int entry
            = form.Comboinput->findText(QString::fromStdString(keyboard->portName() + SystemPorts::jackSuffix));
        QVERIFY(entry > 0);
        QCOMPARE(form.Comboinput->itemText(0), QStringLiteral("All keyboards"));
        QCOMPARE(form.Comboinput->itemText(form.Comboinput->count() - 1), QStringLiteral("None"));
        form.Comboinput->setCurrentIndex(entry);
        form.thrucheck->setChecked(false);
        form.show();
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    }
    QCOMPARE(rig->input->choice().port, keyboard->portName() + SystemPorts::jackSuffix);
    // Closing Options chose the instrument again: bank select, bank select,
    // program change.
    waitForThruMessages(3);
    rig->receiver->clear();
    play({62});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "playedlabel"), QStringLiteral("You played D"), arrivalTimeoutMs);

    rig->input->setChoice({InputChoice::Kind::None, {}});
    play({69});
    QVERIFY(keyboard->waitForCycles(2, arrivalTimeoutMs));
    // Back to all keyboards: this one is no physical port, so it is
    // connected by hand again.
    rig->input->setChoice({});
    rig->input->setThru(true);
    QVERIFY(keyboard->connectTo(rig->input->jackPortName(), arrivalTimeoutMs));
    play({71});
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "playedlabel"), QStringLiteral("You played B"), arrivalTimeoutMs);
    // Nothing of D (no sound) nor of A (not listened to) reached the output.
    waitForThruMessages(2);
    QCOMPARE(rig->receiver->bytes(), (std::vector<unsigned char> {0x90, 71, 100, 0x80, 71, 0}));
}

QTEST_MAIN(TestPlayedJack)
#include "test_played_jack.moc"
