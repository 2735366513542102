#include "JackServer.h"
#include "MidiReceiver.h"
#include "RecordingMessageBoxes.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"
#include "options/optionsform.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using Bytes = std::vector<unsigned char>;

// The settings window over the program's own MIDI service, on a JACK server
// of the test's own with a real receiving client: choosing the receiver's port
// and closing the window moves all sound there.
class TestSettingsJack : public QObject {
    Q_OBJECT

    std::unique_ptr<JackServer> server;
    std::unique_ptr<MidiReceiver> receiver;
    std::unique_ptr<SynthEngine> synth;
    std::unique_ptr<SystemPorts> ports;
    std::unique_ptr<SystemMidiService> service;
    RecordingMessageBoxes boxes;
    std::unique_ptr<Midi_interface> midi;

    void closeWith(optionsform &form, const QString &device, int channel)
    {
        form.show();
        const int index = form.Combodevice->findText(device);
        QVERIFY2(index >= 0, qPrintable("no entry " + device));
        form.Combodevice->setCurrentIndex(index);
        form.Combochannel->setCurrentIndex(channel - 1);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    }

private slots:
    void init()
    {
        server = std::make_unique<JackServer>();
        QVERIFY2(server->start(), server->failure().c_str());
        receiver = std::make_unique<MidiReceiver>("e2e-synth");
        QVERIFY2(receiver->isOpen(), receiver->failure().c_str());
        synth = std::make_unique<SynthEngine>(SynthEngine::defaultSoundFonts(), SynthEngine::Output::Offline);
        ports = std::make_unique<SystemPorts>();
        service = std::make_unique<SystemMidiService>(*synth, *ports);
        midi = std::make_unique<Midi_interface>(*service, boxes);
        boxes.clear();
        midi->ToggleMidiOut();
        midi->SelectInstrument(midi->MidiChannel, midi->InstrumentProgram, 0, 0);
        QVERIFY(midi->MidiIsOpen);
    }

    void cleanup()
    {
        if (midi && midi->MidiIsOpen)
            midi->ToggleMidiOut();
        midi.reset();
        service.reset();
        ports.reset();
        synth.reset();
        receiver.reset();
        server.reset(); // killed by its process id, and gone
    }

    void listsTheBuiltInSynthesizerAndThePort()
    {
        optionsform form(*midi);
        QCOMPARE(form.Combodevice->itemText(0), QString("Built-in synthesizer"));
        QVERIFY(form.Combodevice->findText(QString::fromStdString(receiver->portName() + SystemPorts::jackSuffix)) > 0);
        form.show();
        form.close();
    }

    void choosingThePortSendsTheInstrumentThenNotesArrive()
    {
        optionsform form(*midi);
        closeWith(form, QString::fromStdString(receiver->portName() + SystemPorts::jackSuffix), 3);
        QVERIFY2(boxes.boxes.empty(), boxes.boxes.empty() ? "" : boxes.boxes[0].text.c_str());
        QVERIFY(midi->MidiIsOpen);
        QVERIFY(receiver->waitForMessages(3, 3000));
        QCOMPARE(receiver->bytes(), (Bytes{0xB2, 0x00, 0x00, 0xB2, 0x20, 0x00, 0xC2, 24}));

        receiver->clear();
        midi->NoteOn(midi->MidiChannel, 67, midi->NoteVelocity);
        QVERIFY(receiver->waitForMessages(1, 3000));
        QCOMPARE(receiver->bytes(), (Bytes{0x92, 67, 100}));
        QCOMPARE(receiver->messages().size(), size_t(1));
    }

    void aVanishedPortIsReportedAndTheProgramGoesOn()
    {
        optionsform form(*midi);
        const QString port = QString::fromStdString(receiver->portName() + SystemPorts::jackSuffix);
        form.show();
        form.Combodevice->setCurrentIndex(form.Combodevice->findText(port));
        receiver->close();
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QVERIFY(!midi->MidiIsOpen);
        QVERIFY(!boxes.boxes.empty());
        QVERIFY2(boxes.boxes[0].text.starts_with("Operation:Open\r\n"), boxes.boxes[0].text.c_str());
        QVERIFY2(boxes.boxes[0].text.find("no longer there") != std::string::npos, boxes.boxes[0].text.c_str());

        // Back to the built-in synthesizer: sound again, no more errors.
        boxes.clear();
        optionsform again(*midi);
        closeWith(again, "Built-in synthesizer", 1);
        QVERIFY(midi->MidiIsOpen);
    }
};

QTEST_MAIN(TestSettingsJack)
#include "test_settings_jack.moc"
