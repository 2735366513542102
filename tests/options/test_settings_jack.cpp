#include "JackOutputRig.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"
#include "options/optionsform.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// The settings window over the program's own MIDI service, on a JACK server
// of the test's own with a real receiving client: choosing the receiver's port
// and closing the window moves all sound there.
class TestSettingsJack : public QObject {
    Q_OBJECT

    std::unique_ptr<JackOutputRig> rig;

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
        // The small SoundFont ahead of the machine's default, so that a large
        // default (FluidR3_GM, 141 MB, read within the limit of 2 s a file)
        // plays no part here.
        std::vector<std::string> soundFonts {"/usr/share/sounds/sf2/TimGM6mb.sf2"};
        const std::vector<std::string> defaults = SynthEngine::defaultSoundFonts();
        soundFonts.insert(soundFonts.end(), defaults.begin(), defaults.end());
        rig = std::make_unique<JackOutputRig>("e2e-synth", soundFonts);
        QVERIFY2(rig->failure().empty(), rig->failure().c_str());
        rig->boxes.clear();
        rig->midi->ToggleMidiOut();
        rig->midi->SelectInstrument(rig->midi->MidiChannel, rig->midi->InstrumentProgram, 0, 0);
        QVERIFY(rig->midi->MidiIsOpen);
    }

    // The server is killed by its process id, and gone.
    void cleanup() { rig.reset(); }

    void listsTheBuiltInSynthesizerAndThePort()
    {
        optionsform form(*rig->midi);
        QCOMPARE(form.Combodevice->itemText(0), QString("Built-in synthesizer"));
        QVERIFY(form.Combodevice->findText(QString::fromStdString(rig->receiver->portName() + SystemPorts::jackSuffix))
            > 0);
        form.show();
        form.close();
    }

    // The program's own MIDI input is a port for others to send to, but
    // chosen as the output it would send every note back into the program.
    void leavesTheProgramsOwnInputOut()
    {
        MidiInput input(*rig->midi);
        input.start();
        const std::string own = input.jackPortName();
        QVERIFY(!own.empty());
        optionsform form(*rig->midi, nullptr, &input);
        QVERIFY(form.Combodevice->findText(QString::fromStdString(rig->receiver->portName() + SystemPorts::jackSuffix))
            > 0);
        QCOMPARE(form.Combodevice->findText(QString::fromStdString(own + SystemPorts::jackSuffix)), -1);
    }

    void choosingThePortSendsTheInstrumentThenNotesArrive()
    {
        optionsform form(*rig->midi);
        closeWith(form, QString::fromStdString(rig->receiver->portName() + SystemPorts::jackSuffix), 3);
        QVERIFY2(rig->boxes.boxes.empty(), rig->boxes.boxes.empty() ? "" : rig->boxes.boxes[0].text.c_str());
        QVERIFY(rig->midi->MidiIsOpen);
        QVERIFY(rig->receiver->waitForMessages(3, MidiReceiver::arrivalTimeoutMs));
        QCOMPARE(rig->receiver->bytes(), (Bytes {0xB2, 0x00, 0x00, 0xB2, 0x20, 0x00, 0xC2, 24}));

        rig->receiver->clear();
        rig->midi->NoteOn(rig->midi->MidiChannel, 67, rig->midi->NoteVelocity);
        QVERIFY(rig->receiver->waitForMessages(1, MidiReceiver::arrivalTimeoutMs));
        QCOMPARE(rig->receiver->bytes(), (Bytes {0x92, 67, 100}));
        QCOMPARE(rig->receiver->messages().size(), size_t(1));
    }

    void aVanishedPortIsReportedAndTheProgramGoesOn()
    {
        optionsform form(*rig->midi);
        const QString port = QString::fromStdString(rig->receiver->portName() + SystemPorts::jackSuffix);
        form.show();
        form.Combodevice->setCurrentIndex(form.Combodevice->findText(port));
        rig->receiver->close();
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QVERIFY(!rig->midi->MidiIsOpen);
        QVERIFY(!rig->boxes.boxes.empty());
        const std::string opening = "The MIDI output \"" + port.toStdString() + "\" could not be opened.\n";
        QVERIFY2(rig->boxes.boxes[0].text.starts_with(opening), rig->boxes.boxes[0].text.c_str());
        QVERIFY2(
            rig->boxes.boxes[0].text.find("no longer there") != std::string::npos, rig->boxes.boxes[0].text.c_str());

        // Back to the built-in synthesizer: sound again, no more errors.
        rig->boxes.clear();
        optionsform again(*rig->midi);
        closeWith(again, "Built-in synthesizer", 1);
        QVERIFY(rig->midi->MidiIsOpen);
    }
};

QTEST_MAIN(TestSettingsJack)
#include "test_settings_jack.moc"
