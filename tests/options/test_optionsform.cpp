/*
 * Drives the settings window against a recording MIDI service and recorded message boxes, so no
 * test opens a real output device. A typical test builds a fixture, changes the MIDI state, then
 * constructs the window, works its controls and closes it. The outcome is read from the fields of
 * the MIDI interface, from the service's log and from the boxes. State that the window is to show
 * must be in place before it is constructed. The window is declared after the fixture, so it is
 * destroyed before the objects it refers to.
 */
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "ScreenReader.h"
#include "midi/Microphone.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"
#include "midi/NoteNaming.h"
#include "options/optionsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>

#include <functional>

using Closer = std::function<void(optionsform &)>;
// Lets a test table hold a callable in a column, and lets QFETCH take it out again by its type.
Q_DECLARE_METATYPE(Closer)

namespace {

// The starting point of the tests: three devices, the first one open, and an empty log. Whatever
// the log holds later was therefore caused by the test itself.
struct Settings {
    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    // Stays below the service and the boxes: members are constructed in the order of declaration,
    // and this one takes both by reference.
    Midi_interface midi {service, boxes};

    Settings()
    {
        service.devices = {"Built-in synthesizer", "Port A", "Port B"};
        midi.ToggleMidiOut();
        // Drops what the opening just recorded. The device list survives this, so a window built
        // afterwards still finds three entries.
        service.clear();
    }
};

// Turns the log into a QStringList, so that a test can compare the whole sequence, order included,
// in one QCOMPARE.
QStringList logOf(const RecordingMidiService &service)
{
    QStringList out;
    for (const std::string &line : service.log())
        out << QString::fromStdString(line);
    return out;
}

} // namespace

// Qt Test calls each slot whose name ends in _data to fill a table, then runs the slot of the same
// name once for each row. Every run builds its own fixture, so nothing carries over except the
// program-wide note naming, which its test puts back.
class TestOptionsForm : public QObject {
    Q_OBJECT

private slots:
    // The SoundFont in use stands below the device list; a service without
    // a built-in synthesizer shows nothing there.
    void showsTheSoundFontBelowTheDeviceList_data()
    {
        // clang-format off
        QTest::addColumn<QString>("detail");
        QTest::newRow("a SoundFont") << "Built-in synthesizer's SoundFont: /usr/share/sounds/sf2/TimGM6mb.sf2";
        QTest::newRow("none") << QString();
        // clang-format on
    }

    void showsTheSoundFontBelowTheDeviceList()
    {
        QFETCH(QString, detail);
        Settings s;
        s.service.detail = detail.toStdString();
        optionsform form(s.midi);
        // Needed before the checks below: isVisible is false for a child of a window that has not
        // been shown, whatever the child's own state.
        form.show();
        QCOMPARE(form.soundfontlabel->text(), detail);
        QCOMPARE(form.soundfontlabel->isVisible(), !detail.isEmpty());
        if (!detail.isEmpty())
            QVERIFY(form.soundfontlabel->geometry().top() >= form.Combodevice->geometry().bottom());
    }

    void listsTheInstrumentsInProgramOrder()
    {
        Settings s;
        optionsform form(s.midi);
        QCOMPARE(form.comboinstr->count(), 128);
        QCOMPARE(form.comboinstr->itemText(0), QString("1 Acoustic Grand Piano"));
        QCOMPARE(form.comboinstr->itemText(24), QString("25 Acoustic Guitar (nylon)"));
        QCOMPARE(form.comboinstr->itemText(127), QString("128 Gunshot"));
        // Zero-based rows whose text ends in a space. The loop demands that space on these ten and
        // forbids it on the other 118. Row 36 reads "37 Slap Bass ", as the number shown is the
        // row plus one.
        const QList<int> paired {36, 37, 38, 39, 48, 49, 50, 51, 62, 63};
        for (int i = 0; i < 128; ++i)
            QVERIFY2(form.comboinstr->itemText(i).endsWith(' ') == paired.contains(i),
                qPrintable(form.comboinstr->itemText(i)));
        QCOMPARE(form.comboinstr->itemText(36), QString("37 Slap Bass "));
        QCOMPARE(form.comboinstr->itemText(63), QString("64 Synth Brass "));
        QCOMPARE(form.Combochannel->count(), 16);
        QCOMPARE(form.Combochannel->itemText(15), QString("16"));
        QCOMPARE(form.windowTitle(), QString("Settings"));
    }

    // No JACK server runs for this test: the list has only its two fixed
    // entries, and the window says why, without a message box.
    void withoutAMidiSystemSaysWhyTheInputListIsEmpty()
    {
        Settings s;
        MidiInput input(s.midi);
        // Comes before the window is built, so that the window finds the outcome of the attempt
        // and can show its reason.
        input.start();
        optionsform form(s.midi, nullptr, &input);
        QStringList entries;
        for (int i = 0; i < form.Comboinput->count(); ++i)
            entries << form.Comboinput->itemText(i);
        QCOMPARE(entries, (QStringList {"All keyboards", "None"}));
        QCOMPARE(form.Comboinput->currentText(), QString("All keyboards"));
        QVERIFY(form.thrucheck->isChecked());
        QCOMPARE(form.thrucheck->text(), QString("Sound the keys I play"));
        QCOMPARE(form.inputlabel->text(), QString(MidiInput::noSystemText));
        // Asks isHidden, not isVisible, because the window itself has not been shown yet at this
        // point.
        QVERIFY(!form.inputlabel->isHidden());

        form.Comboinput->setCurrentIndex(1);
        form.thrucheck->setChecked(false);
        form.show();
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QCOMPARE(input.choice().kind, InputChoice::Kind::None);
        QVERIFY(!input.thru());
        QVERIFY(s.boxes.boxes.empty());
    }

    // The stored values count differently: the device id and the program are zero-based, the
    // channel is one-based. Id 2 is thus the third entry, "Port B", and program 40 reads "41
    // Violin", while channel 5 reads "5". Building the window must neither send anything nor raise
    // a box.
    void showsTheCurrentSettings()
    {
        Settings s;
        s.midi.MidiDeviceId = 2;
        s.midi.MidiChannel = 5;
        s.midi.NoteVelocity = 64;
        s.midi.InstrumentProgram = 40;
        optionsform form(s.midi);
        QCOMPARE(form.Combodevice->count(), 3);
        QCOMPARE(form.Combodevice->currentText(), QString("Port B"));
        QCOMPARE(form.Combochannel->currentText(), QString("5"));
        QCOMPARE(form.volumeslider->value(), 64);
        QCOMPARE(form.volumesliderlabel->text(), QString("64"));
        QCOMPARE(form.comboinstr->currentText(), QString("41 Violin"));
        QVERIFY(s.service.events.empty());
        QVERIFY(s.boxes.boxes.empty());
    }

    // Starts from a volume of 100: Right adds 1 for 101, Page Down takes 5 for 96, and End goes to
    // the maximum of 127.
    void movingTheSliderUpdatesItsLabel()
    {
        Settings s;
        optionsform form(s.midi);
        form.show();
        form.volumeslider->setFocus();
        QTest::keyClick(form.volumeslider, Qt::Key_Right);
        QCOMPARE(form.volumesliderlabel->text(), QString("101"));
        QTest::keyClick(form.volumeslider, Qt::Key_PageDown);
        QCOMPARE(form.volumesliderlabel->text(), QString("96"));
        QTest::keyClick(form.volumeslider, Qt::Key_End);
        QCOMPARE(form.volumesliderlabel->text(), QString("127"));
    }

    // There is no Cancel: every way out stores what the window shows, reopens
    // the chosen device and selects the instrument on the chosen channel.
    void appliesOnEveryClose_data()
    {
        // clang-format off
        QTest::addColumn<Closer>("closer");
        // Each row leaves by another route, so settings stored on only one of them would fail the
        // other rows.
        QTest::newRow("OK") << Closer([](optionsform &f) { QTest::mouseClick(f.Command1, Qt::LeftButton); });
        QTest::newRow("window close") << Closer([](optionsform &f) { f.close(); });
        QTest::newRow("Escape") << Closer([](optionsform &f) { QTest::keyClick(&f, Qt::Key_Escape); });
        // clang-format on
    }
    void appliesOnEveryClose()
    {
        QFETCH(Closer, closer);
        Settings s;
        optionsform form(s.midi);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The values lie at the ends of their ranges: the last channel, the lowest volume and the
        // last instrument. An offset by one in either direction would show. Row 15 of the channels
        // is channel 16.
        form.Combodevice->setCurrentIndex(1);
        form.Combochannel->setCurrentIndex(15);
        form.volumeslider->setValue(0);
        form.comboinstr->setCurrentIndex(127);
        QVERIFY(s.service.events.empty());
        closer(form);
        QVERIFY(!form.isVisible());
        QCOMPARE(s.midi.MidiDeviceId, 1);
        QCOMPARE(s.midi.MidiChannel, std::int16_t(16));
        QCOMPARE(s.midi.NoteVelocity, std::int16_t(0));
        QCOMPARE(s.midi.InstrumentProgram, std::int16_t(127));
        // The status byte is the lowest of each packed message. 0x007fcf is status 0xCF, a program
        // change on channel 16, with program 0x7F, which is 127. The two bank select controllers,
        // 0x00 and 0x20, go first, because a receiver applies the bank at the program change. All
        // three must follow the open.
        QCOMPARE(
            logOf(s.service), (QStringList {"close", "open 1", "send 0x0000bf", "send 0x0020bf", "send 0x007fcf"}));
        QVERIFY(s.midi.MidiIsOpen);
        s.service.clear();
        // Shows that later notes use the stored values: 0x003c9f is a note-on for channel 16, with
        // note 0x3C, which is 60, and velocity 0.
        s.midi.NoteOn(s.midi.MidiChannel, 60, s.midi.NoteVelocity);
        QCOMPARE(logOf(s.service), QStringList {"send 0x003c9f"});
    }

    // What the user picks is handed to the service to read ahead, for the
    // device and channel shown, while the window is open; nothing is sent.
    void picksArePreparedWhileTheWindowIsOpen()
    {
        Settings s;
        optionsform form(s.midi);
        form.show();
        QVERIFY(s.service.prepared.empty());
        form.comboinstr->setFocus();
        QTest::keyClick(form.comboinstr, Qt::Key_Down);
        form.Combochannel->setCurrentIndex(9);
        form.Combodevice->setCurrentIndex(2);
        using Prepared = std::vector<std::array<int, 3>>;
        // An entry is device, zero-based channel and program. The Down key moves the program from
        // 24 to 25, then the channel row becomes 9, then the device 2. Each pick hands over all
        // three current values, not only the one that changed.
        QCOMPARE(s.service.prepared, (Prepared {{0, 0, 25}, {0, 9, 25}, {2, 9, 25}}));
        QVERIFY(s.service.events.empty());
    }

    // Closing applies without looking for changes: the open device 0 is closed and reopened, and
    // program 0x18, which is 24, is sent again on channel 1.
    void unchangedCloseReopensTheSameDevice()
    {
        Settings s;
        optionsform form(s.midi);
        form.show();
        form.close();
        QCOMPARE(
            logOf(s.service), (QStringList {"close", "open 0", "send 0x0000b0", "send 0x0020b0", "send 0x0018c0"}));
        QVERIFY(s.boxes.boxes.empty());
    }

    // After a failed open the window is the way back to sound: closing it
    // opens the chosen device instead of opening and closing it again.
    void closeFromAClosedDeviceOpensTheChosenDevice()
    {
        Settings s;
        // The second toggle closes the device that the fixture opened. That is why no "close"
        // leads the log expected below.
        s.midi.ToggleMidiOut();
        s.service.clear();
        optionsform form(s.midi);
        form.show();
        form.Combodevice->setCurrentIndex(2);
        form.close();
        QCOMPARE(logOf(s.service), (QStringList {"open 2", "send 0x0000b0", "send 0x0020b0", "send 0x0018c0"}));
        QVERIFY(s.midi.MidiIsOpen);
        QVERIFY(s.boxes.boxes.empty());
    }

    void failingOpenLeavesTheDeviceClosedWithThreeRefusals()
    {
        Settings s;
        // Set after the fixture has opened its device, so only the reopening fails. One box
        // reports that failure. The two bank selects and the program change are then each refused
        // with a box of their own, before they reach the service, so the log ends at the open.
        s.service.openResult = 6;
        optionsform form(s.midi);
        form.show();
        form.close();
        QCOMPARE(logOf(s.service), (QStringList {"close", "open 0"}));
        QVERIFY(!s.midi.MidiIsOpen);
        QCOMPARE(s.boxes.texts(),
            (std::vector<std::string> {
                "The MIDI output \"Built-in synthesizer\" could not be opened.\nrecorded error 6",
                "You must open the MIDI device first", "You must open the MIDI device first",
                "You must open the MIDI device first"}));
    }

    // The stored id 2 lies beyond the single entry left, so the list falls back to row 0 instead
    // of showing nothing.
    void aDeviceGoneSinceShowsTheBuiltInSynthesizer()
    {
        Settings s;
        s.midi.MidiDeviceId = 2;
        s.service.devices = {"Built-in synthesizer"};
        optionsform form(s.midi);
        QCOMPARE(form.Combodevice->currentIndex(), 0);
    }

    void emptyDeviceListStoresNoDevice()
    {
        Settings s;
        // With no entry to choose, closing must leave this id as it is rather than store the
        // list's missing selection. The other settings are still stored, as the instrument shows.
        s.midi.MidiDeviceId = 3;
        s.service.devices.clear();
        optionsform form(s.midi);
        QCOMPARE(form.Combodevice->count(), 0);
        QVERIFY(!form.Combodevice->isEnabled());
        QCOMPARE(form.Combodevice->placeholderText(), QString(optionsform::noDeviceText));
        form.show();
        form.comboinstr->setCurrentIndex(0);
        form.close();
        QCOMPARE(s.midi.MidiDeviceId, 3);
        QCOMPARE(s.midi.InstrumentProgram, std::int16_t(0));
        // Only the first two entries are compared: the service is asked to reopen the id that was
        // kept.
        QCOMPARE(logOf(s.service).mid(0, 2), (QStringList {"close", "open 3"}));
    }

    // A screen reader calls each control by the caption beside it, and a
    // list not by the entry it shows, which is its value.
    void controlsAreNamedByTheirCaptions_data()
    {
        // clang-format off
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("device")     << "Combodevice"  << "MIDI Device";
        QTest::newRow("channel")    << "Combochannel" << "MIDI Channel";
        QTest::newRow("volume")     << "volumeslider" << "Volume (0-127)";
        QTest::newRow("instrument") << "comboinstr"   << "Instrument";
        QTest::newRow("input")      << "Comboinput"   << "MIDI input";
        QTest::newRow("microphone") << "Combomicrophone" << "Microphone";
        QTest::newRow("octave")     << "octavecheck" << "Ignore the octave I sing in";
        QTest::newRow("tolerance")  << "Combotolerance" << "Tolerance";
        QTest::newRow("sensitivity") << "sensitivityslider" << "Microphone sensitivity";
        QTest::newRow("note names") << "Combonames"   << "Note names";
        // clang-format on
    }
    void controlsAreNamedByTheirCaptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        Settings s;
        MidiInput input(s.midi);
        Microphone microphone(s.midi);
        // The input and the microphone are passed in so that the controls belonging to them are
        // there to be named.
        optionsform form(s.midi, nullptr, &input, &microphone);
        QWidget *widget = form.findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(screenreader::name(widget), caption);
        if (auto *list = qobject_cast<QComboBox *>(widget)) {
            QCOMPARE(screenreader::role(list), QAccessible::ComboBox);
            QCOMPARE(screenreader::value(list), list->currentText());
            // Keeps the comparison above from passing merely because both texts are empty.
            QVERIFY(!list->currentText().isEmpty());
        }
    }

    // Tab goes down the window, OK last.
    void tabGoesDownTheWindowOkLast()
    {
        Settings s;
        MidiInput input(s.midi);
        Microphone microphone(s.midi);
        optionsform form(s.midi, nullptr, &input, &microphone);
        form.show();
        // Keyboard focus belongs to the active window, so the Tab order is read only once this one
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(screenreader::tabChain(&form),
            (QStringList {"MIDI Device", "MIDI Channel", "Volume (0-127)", "Instrument", "MIDI input",
                "Sound the keys I play", "Note names", "Microphone", "Ignore the octave I sing in", "Tolerance",
                "Microphone sensitivity", "OK"}));
    }

    // The microphone group starts as the microphone does (none listened to,
    // the octave ignored, ±50 cents, half sensitivity); with no source to
    // list it says why, in the group, without a message box. What it shows
    // is applied on close, as the rest of the window is.
    void microphoneGroupShowsAndApplies()
    {
        Settings s;
        Microphone microphone(s.midi);
        optionsform form(s.midi, nullptr, nullptr, &microphone);
        QVERIFY(!form.microphoneframe->isHidden());
        QCOMPARE(form.Combomicrophone->currentText(), QString("None"));
        // The sources depend on the machine that runs the test, so the expected values are taken
        // from the microphone itself. The extra entry is "None".
        QCOMPARE(form.Combomicrophone->count(), int(microphone.sources().size()) + 1);
        QCOMPARE(form.microphonelabel->text(), microphone.sources().empty() ? microphone.whyEmpty() : QString());
        QCOMPARE(form.microphonelabel->isHidden(), !microphone.sources().empty());
        QVERIFY(form.octavecheck->isChecked());
        QStringList tolerances;
        for (int i = 0; i < form.Combotolerance->count(); ++i)
            tolerances << form.Combotolerance->itemText(i);
        QCOMPARE(tolerances, (QStringList {"±25 cents", "±50 cents"}));
        QCOMPARE(form.Combotolerance->currentText(), QString("±50 cents"));
        QCOMPARE(form.sensitivityslider->value(), 50);

        int changes = 0;
        connect(&microphone, &Microphone::settingsChanged, &form, [&changes] { ++changes; });
        form.show();
        // One change to each control: the octave goes from ignored to heeded, the tolerance from
        // ±50 to ±25, and the sensitivity from 50 up one page to 60.
        form.octavecheck->click();
        QTest::keyClick(form.Combotolerance, Qt::Key_Up);
        QTest::keyClick(form.sensitivityslider, Qt::Key_PageUp);
        // Nothing may reach the microphone before the window is closed.
        QCOMPARE(changes, 0);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QVERIFY(!microphone.ignoreOctave());
        QCOMPARE(microphone.toleranceCents(), 25);
        QCOMPARE(microphone.sensitivity(), 60);
        QCOMPARE(microphone.source(), QString());
        QVERIFY(s.boxes.boxes.empty());
    }

    void withoutAMicrophoneTheGroupIsHidden()
    {
        Settings s;
        optionsform form(s.midi);
        QVERIFY(form.microphoneframe->isHidden());
    }

    // The list of note names shows the system the program names notes in,
    // and a choice applies at once, to the windows open behind, and stays
    // when the window closes.
    void noteNamesApplyAtOnce_data()
    {
        QTest::addColumn<NoteNaming::System>("before");
        // The row in the list, which must equal the numeric value of the naming system it stands
        // for.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<NoteNaming::System>("after");
        // clang-format off
        QTest::newRow("C D E to Do Re Mi")      << NoteNaming::System::Letters << 1 << NoteNaming::System::FixedDo;
        QTest::newRow("C D E to German")        << NoteNaming::System::Letters << 2 << NoteNaming::System::German;
        QTest::newRow("German back to C D E")   << NoteNaming::System::German  << 0 << NoteNaming::System::Letters;
        // clang-format on
    }
    void noteNamesApplyAtOnce()
    {
        QFETCH(NoteNaming::System, before);
        QFETCH(int, chosen);
        QFETCH(NoteNaming::System, after);
        NoteNaming &naming = NoteNaming::program();
        // The naming is shared by the whole process, and a failed check returns from the test
        // early. The guard puts the letters back on that path too, so later tests do not inherit
        // another system.
        const auto restore = qScopeGuard([&naming] { naming.setSystem(NoteNaming::System::Letters); });
        naming.setSystem(before);
        Settings s;
        optionsform form(s.midi);
        auto *list = form.findChild<QComboBox *>(QStringLiteral("Combonames"));
        QVERIFY(list);
        QCOMPARE(list->count(), NoteNaming::systemCount);
        QCOMPARE(list->currentIndex(), static_cast<int>(before));
        // Goes to row 0 from wherever the list stands, then down one row at a time. Row 2 is
        // reached by way of row 1, and for row 0 this key alone makes the choice.
        QTest::keyClick(list, Qt::Key_Home);
        for (int step = 0; step < chosen; ++step)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentText(), NoteNaming::caption(after));
        // Checked before the close as well as after it, which tells a choice applied at once from
        // one stored on closing.
        QCOMPARE(naming.system(), after);
        form.close();
        QCOMPARE(naming.system(), after);
    }

    // Building the window must ask the service for its devices exactly once, not once for each use
    // of the list.
    void takesTheDeviceListOncePerOpening()
    {
        Settings s;
        optionsform form(s.midi);
        QCOMPARE(s.service.listings, 1);
    }
};

// Supplies the QApplication that widgets need. The moc output is included below because a class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestOptionsForm)
#include "test_optionsform.moc"
