/*
 * Plays a software keyboard into the program's ALSA input and follows one note from key press to
 * unplugging. The keyboard is a separate sequencer client, so its events reach MidiInput through
 * the real sequencer, while the program's output is recorded instead of sounded. The test waits
 * for the port to be listed before playing, then expects the note both as a signal and on the
 * output, and at last a note-off that the keyboard never sent.
 */
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"

#include <alsa/asoundlib.h>

#include <QFileInfo>
#include <QTest>

#include <memory>

namespace {

// An upper limit only: each wait ends as soon as its condition holds.
constexpr int arrivalTimeoutMs = 5000;

// A keyboard on the sequencer: a client of its own with one port that
// others read from.
class SeqKeyboard {
public:
    SeqKeyboard()
    {
        if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
            seq_ = nullptr;
            return;
        }
        snd_seq_set_client_name(seq_, "tonvera-test-keyboard");
        // The two capabilities let other clients read from the port and subscribe to it. The test
        // makes no connection by hand, so the input has to subscribe by itself.
        port_ = snd_seq_create_simple_port(seq_, "out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
            SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_HARDWARE);
    }
    ~SeqKeyboard() { unplug(); }

    bool isOpen() const { return seq_ && port_ >= 0; }
    // Sends a note-on on channel 0 to whoever subscribes to the port, at once and without a queue
    // or a later drain. The keyboard must be open, since seq_ is used unchecked.
    void note(int note, int velocity)
    {
        snd_seq_event_t ev;
        snd_seq_ev_clear(&ev);
        snd_seq_ev_set_source(&ev, static_cast<unsigned char>(port_));
        snd_seq_ev_set_subs(&ev);
        snd_seq_ev_set_direct(&ev);
        snd_seq_ev_set_noteon(&ev, 0, note, velocity);
        snd_seq_event_output_direct(seq_, &ev);
    }
    // Closing the client takes its port away with it. Clearing the pointer lets the destructor
    // call this again after an explicit unplug.
    void unplug()
    {
        if (seq_)
            snd_seq_close(seq_);
        seq_ = nullptr;
    }

private:
    snd_seq_t *seq_ = nullptr;
    // Negative means no port, because 0 is a valid port number.
    int port_ = -1;
};

// The packed short messages in the order they were sent; other kinds of recorded event are left
// out.
std::vector<std::uint32_t> sent(const RecordingMidiService &service)
{
    std::vector<std::uint32_t> packed;
    for (const RecordingMidiService::Event &event : service.events)
        if (event.kind == RecordingMidiService::Kind::Send)
            packed.push_back(event.packed);
    return packed;
}

} // namespace

// The ALSA sequencer input, where the machine has a sequencer: a keyboard
// that appears is connected by itself, what it plays is read and sounds,
// and unplugged, its notes are ended.
class TestInputAlsa : public QObject {
    Q_OBJECT

private slots:
    void keyboardPluggedInPlaysAndGoesAway();
};

void TestInputAlsa::keyboardPluggedInPlaysAndGoesAway()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq")))
        QSKIP("This machine has no ALSA sequencer (/dev/snd/seq is missing): the ALSA input is not tested here; "
              "the JACK tests cover what both inputs share.");
    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi(service, boxes);
    midi.ToggleMidiOut();
    MidiInput input(midi);
    input.start();
    QVERIFY(input.systemAvailable());
    std::vector<ShortMessage> played;
    // Connected before the keyboard exists, so that no message can be missed.
    connect(&input, &MidiInput::played, this, [&](ShortMessage message, qint64) { played.push_back(message); });

    SeqKeyboard keyboard;
    QVERIFY(keyboard.isOpen());
    const std::string listed = "tonvera-test-keyboard:out (ALSA)";
    // The lambda asks for the ports anew at each poll, while the event loop turns and lets the
    // input notice the new client.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const std::vector<std::string> ports = input.ports();
            return std::find(ports.begin(), ports.end(), listed) != ports.end();
        }(),
        arrivalTimeoutMs);
    // Drops what was recorded during the setup, so the counts of one and two below are exact.
    service.events.clear();
    keyboard.note(64, 90);
    QTRY_COMPARE_WITH_TIMEOUT(played.size(), std::size_t(1), arrivalTimeoutMs);
    QVERIFY(played.front() == ShortMessage::noteOn(0, 64, 90));
    QCOMPARE(sent(service), (std::vector<std::uint32_t> {ShortMessage::noteOn(0, 64, 90).packed()}));

    keyboard.unplug();
    // The key was never released, so this second message can only come from the program ending the
    // note itself.
    QTRY_COMPARE_WITH_TIMEOUT(sent(service).size(), std::size_t(2), arrivalTimeoutMs);
    QCOMPARE(sent(service).back(), ShortMessage::noteOff(0, 64).packed());
    QVERIFY(boxes.boxes.empty());
}

QTEST_MAIN(TestInputAlsa)
#include "test_input_alsa.moc"
