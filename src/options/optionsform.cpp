/*
 * Builds the settings dialog, fills it from the MIDI interface, the MIDI input and the microphone,
 * and writes the choices back when it closes. The constructor lays out the controls, lets
 * Form_Load() show the current settings, and only then connects the signals that prepare an
 * instrument or switch the note names. OK, Escape and the window's close button all end in done(),
 * which stores everything through Form_Unload(), so there is no cancelling. Input and microphone
 * may be null: their controls are still created, but stay hidden and unread.
 */
#include "options/optionsform.h"

#include "midi/InstrumentNames.h"
#include "midi/Microphone.h"
#include "midi/MidiInput.h"
#include "midi/Midi_interface.h"
#include "midi/NoteNaming.h"
#include "ui/NamedComboBox.h"
#include "ui/TabOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

optionsform::optionsform(Midi_interface &midi, QWidget *parent, MidiInput *input, Microphone *microphone)
    : QDialog(parent), Label4(new QLabel(tr("MIDI Device"), this)), Combodevice(new NamedComboBox(this)),
      soundfontlabel(new QLabel(this)), Label1(new QLabel(tr("MIDI Channel"), this)),
      Combochannel(new NamedComboBox(this)), Label2(new QLabel(tr("Volume (0-127)"), this)),
      volumeslider(new QSlider(Qt::Horizontal, this)), volumesliderlabel(new QLabel("100", this)),
      Label3(new QLabel(tr("Instrument"), this)), comboinstr(new NamedComboBox(this)),
      Command1(new QPushButton(tr("OK"), this)), Label5(new QLabel(tr("MIDI input"), this)),
      Comboinput(new NamedComboBox(this)), inputlabel(new QLabel(this)), droppedlabel(new QLabel(this)),
      thrucheck(new QCheckBox(tr("Sound the keys I play"), this)), notenameslabel(new QLabel(tr("Note names"), this)),
      Combonames(new NamedComboBox(this)), midi_(midi), input_(input), microphone_(microphone)
{
    setObjectName("optionsform");
    setWindowTitle(tr("Settings"));
    const std::pair<QWidget *, const char *> named[] = {{Label4, "Label4"}, {Combodevice, "Combodevice"},
        {soundfontlabel, "soundfontlabel"}, {Label1, "Label1"}, {Combochannel, "Combochannel"}, {Label2, "Label2"},
        {volumeslider, "volumeslider"}, {volumesliderlabel, "volumesliderlabel"}, {Label3, "Label3"},
        {comboinstr, "comboinstr"}, {Command1, "Command1"}, {Label5, "Label5"}, {Comboinput, "Comboinput"},
        {inputlabel, "inputlabel"}, {droppedlabel, "droppedlabel"}, {thrucheck, "thrucheck"},
        {notenameslabel, "notenameslabel"}, {Combonames, "Combonames"}};
    for (const auto &[widget, name] : named)
        widget->setObjectName(name);

    // A screen reader calls each control by the caption beside it.
    Label4->setBuddy(Combodevice);
    Label1->setBuddy(Combochannel);
    Label2->setBuddy(volumeslider);
    Label3->setBuddy(comboinstr);
    Label5->setBuddy(Comboinput);
    notenameslabel->setBuddy(Combonames);

    // The entry's index is the channel less one; Form_Load() and Form_Unload() convert between the
    // two.
    for (int channel = 1; channel <= 16; ++channel)
        Combochannel->addItem(QString::number(channel));
    // Entries go in by program number, so that the index can be stored as InstrumentProgram
    // without a lookup.
    for (int program = 0; program < InstrumentNames::count; ++program)
        comboinstr->addItem(QString::fromStdString(InstrumentNames::entry(program)));
    comboinstr->setMaxVisibleItems(20);
    // The index doubles as the enum value, which applyNoteNames() casts back.
    for (int system = 0; system < NoteNaming::systemCount; ++system)
        Combonames->addItem(NoteNaming::caption(static_cast<NoteNaming::System>(system)));

    volumeslider->setRange(0, 127);
    volumeslider->setSingleStep(1);
    volumeslider->setPageStep(5);
    volumeslider->setTickInterval(10);
    volumeslider->setTickPosition(QSlider::TicksBelow);
    soundfontlabel->setWordWrap(true);
    soundfontlabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for four digits, more than 127 needs, so that the slider beside it keeps its width
    // while the number changes.
    volumesliderlabel->setMinimumWidth(volumesliderlabel->fontMetrics().horizontalAdvance("1000"));
    connect(volumeslider, &QSlider::valueChanged, volumesliderlabel,
        [this](int value) { volumesliderlabel->setNum(value); });
    connect(Command1, &QPushButton::clicked, this, &optionsform::Command1_Click);
    Command1->setDefault(true);

    auto *grid = new QGridLayout;
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(Combodevice, 0, 1, 1, 2);
    grid->addWidget(soundfontlabel, 1, 1, 1, 2);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(Combochannel, 2, 1, 1, 2);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(volumeslider, 3, 1);
    grid->addWidget(volumesliderlabel, 3, 2);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Label3);
    layout->addWidget(comboinstr);
    auto *inputGrid = new QGridLayout;
    inputGrid->addWidget(Label5, 0, 0);
    inputGrid->addWidget(Comboinput, 0, 1);
    inputGrid->addWidget(droppedlabel, 0, 2);
    inputGrid->addWidget(inputlabel, 1, 1, 1, 2);
    inputGrid->addWidget(thrucheck, 2, 1, 1, 2);
    inputGrid->setColumnStretch(1, 1);
    inputlabel->setWordWrap(true);
    layout->addLayout(inputGrid);
    auto *namesRow = new QHBoxLayout;
    namesRow->addWidget(notenameslabel);
    namesRow->addWidget(Combonames, 1);
    layout->addLayout(namesRow);
    for (QWidget *widget : {static_cast<QWidget *>(Label5), static_cast<QWidget *>(Comboinput),
             static_cast<QWidget *>(inputlabel), static_cast<QWidget *>(thrucheck)})
        widget->setVisible(input_ != nullptr);
    // GetInDevs() shows it again if events were dropped.
    droppedlabel->hide();
    layout->addWidget(buildMicrophoneFrame());
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    TabOrder::followLayouts(this);
    setMinimumWidth(380);

    // Has to come after buildMicrophoneFrame(), whose controls it fills, and before the
    // connections below, so that filling the lists neither prepares an instrument nor sets the
    // note names again.
    Form_Load();
    // What the user picks is read while the window is still open, so that
    // closing it does not wait for the instrument.
    const auto prepare = [this] { prepareChoice(); };
    connect(comboinstr, &QComboBox::currentIndexChanged, this, prepare);
    connect(Combochannel, &QComboBox::currentIndexChanged, this, prepare);
    connect(Combodevice, &QComboBox::currentIndexChanged, this, prepare);
    connect(Combonames, &QComboBox::currentIndexChanged, this, &optionsform::applyNoteNames);
}

// Creates the controls even without a microphone, so that the pointers to them are valid, and then
// hides the whole frame. The values are filled in later by Form_Load().
QGroupBox *optionsform::buildMicrophoneFrame()
{
    microphoneframe = new QGroupBox(tr("Microphone"), this);
    Labelmicrophone = new QLabel(tr("Microphone"), microphoneframe);
    Combomicrophone = new NamedComboBox(microphoneframe);
    microphonelabel = new QLabel(microphoneframe);
    octavecheck = new QCheckBox(tr("Ignore the octave I sing in"), microphoneframe);
    Labeltolerance = new QLabel(tr("Tolerance"), microphoneframe);
    Combotolerance = new NamedComboBox(microphoneframe);
    Labelsensitivity = new QLabel(tr("Microphone sensitivity"), microphoneframe);
    sensitivityslider = new QSlider(Qt::Horizontal, microphoneframe);
    const std::pair<QWidget *, const char *> named[]
        = {{microphoneframe, "microphoneframe"}, {Labelmicrophone, "Labelmicrophone"},
            {Combomicrophone, "Combomicrophone"}, {microphonelabel, "microphonelabel"}, {octavecheck, "octavecheck"},
            {Labeltolerance, "Labeltolerance"}, {Combotolerance, "Combotolerance"},
            {Labelsensitivity, "Labelsensitivity"}, {sensitivityslider, "sensitivityslider"}};
    for (const auto &[widget, name] : named)
        widget->setObjectName(name);
    Labelmicrophone->setBuddy(Combomicrophone);
    Labeltolerance->setBuddy(Combotolerance);
    Labelsensitivity->setBuddy(sensitivityslider);
    // A slider has no caption of its own for a screen reader to read.
    sensitivityslider->setAccessibleName(Labelsensitivity->text());

    // The cents travel as item data: Form_Load() finds the entry by them and applyMicrophone()
    // reads them back, so the captions can be translated or reordered freely.
    Combotolerance->addItem(tr("±25 cents"), 25);
    Combotolerance->addItem(tr("±50 cents"), 50);
    sensitivityslider->setRange(0, 100);
    sensitivityslider->setSingleStep(5);
    sensitivityslider->setPageStep(10);
    sensitivityslider->setTickInterval(10);
    sensitivityslider->setTickPosition(QSlider::TicksBelow);
    microphonelabel->setWordWrap(true);

    auto *grid = new QGridLayout(microphoneframe);
    grid->addWidget(Labelmicrophone, 0, 0);
    grid->addWidget(Combomicrophone, 0, 1);
    grid->addWidget(microphonelabel, 1, 1);
    grid->addWidget(octavecheck, 2, 1);
    grid->addWidget(Labeltolerance, 3, 0);
    grid->addWidget(Combotolerance, 3, 1);
    grid->addWidget(Labelsensitivity, 4, 0);
    grid->addWidget(sensitivityslider, 4, 1);
    grid->setColumnStretch(1, 1);
    microphoneframe->setVisible(microphone_ != nullptr);
    // activated comes only from a pick by the user, not from setCurrentIndex(), so refilling the
    // list by code leaves sourcePicked_ as it was.
    if (microphone_) {
        // The server's sources are read off the GUI thread: the list fills
        // when they are in.
        connect(Combomicrophone, &QComboBox::activated, this, [this] { sourcePicked_ = true; });
        // Connected before the refresh is asked for, so that its answer cannot be missed however
        // soon it comes.
        connect(microphone_, &Microphone::sourcesChanged, this, &optionsform::GetMicrophones);
        microphone_->refreshSources();
    }
    return microphoneframe;
}

// Does nothing while no device is listed, as the index is then -1. The channel is handed over
// counted from 0, unlike MidiChannel, which counts from 1.
void optionsform::prepareChoice()
{
    if (Combodevice->currentIndex() >= 0)
        midi_.service().prepareInstrument(
            Combodevice->currentIndex(), Combochannel->currentIndex(), comboinstr->currentIndex());
}

// Adds the devices in the service's order, so that an entry's index is the device number kept in
// MidiDeviceId. It appends without clearing, and so is meant to run once for a dialog.
void optionsform::GetOutDevs()
{
    const int count = midi_.service().deviceCount();
    for (int index = 0; index < count; ++index)
        Combodevice->addItem(QString::fromStdString(midi_.service().deviceName(index)));
    // The list stays empty and its index at -1, which prepareChoice() and Form_Unload() test; the
    // text is a placeholder and not an entry, so it cannot be taken for a device.
    if (count == 0) {
        Combodevice->setPlaceholderText(tr(noDeviceText));
        Combodevice->setEnabled(false);
    }
    const QString detail = QString::fromStdString(midi_.service().synthesizerDetail());
    soundfontlabel->setText(detail);
    soundfontlabel->setVisible(!detail.isEmpty());
}

void optionsform::Form_Load()
{
    GetOutDevs();
    // A device chosen earlier may have gone since; the built-in synthesizer
    // (entry 0) is then what the close will open.
    const int device = midi_.MidiDeviceId < Combodevice->count() ? midi_.MidiDeviceId : 0;
    // With a stored device 3 and only two listed, entry 0 is shown; with none listed, no entry is.
    Combodevice->setCurrentIndex(Combodevice->count() > 0 ? device : -1);
    Combochannel->setCurrentIndex(midi_.MidiChannel - 1);
    volumeslider->setValue(midi_.NoteVelocity);
    // Set by hand because valueChanged is not sent when the value stays the same: a stored
    // velocity of 0 equals the slider's initial value, and the label would go on showing its
    // initial 100.
    volumesliderlabel->setNum(volumeslider->value());
    comboinstr->setCurrentIndex(midi_.InstrumentProgram);
    Combonames->setCurrentIndex(static_cast<int>(NoteNaming::program().system()));
    GetInDevs();
    if (microphone_) {
        // Must be set before GetMicrophones(), which selects this source as long as the user has
        // picked none.
        shownSource_ = microphone_->source();
        GetMicrophones();
        octavecheck->setChecked(microphone_->ignoreOctave());
        // A tolerance that matches neither entry gives -1 from findData(), and the first entry, 25
        // cents, is shown.
        Combotolerance->setCurrentIndex(std::max(0, Combotolerance->findData(microphone_->toleranceCents())));
        sensitivityslider->setValue(microphone_->sensitivity());
    }
}

// Lists the entry for all inputs first, then the ports, then the entry for none. applyInput()
// relies on these positions: with two ports, 0 is all, 1 and 2 are the ports and 3 is none.
void optionsform::GetInDevs()
{
    if (!input_)
        return;
    Comboinput->addItem(QCoreApplication::translate("MidiInput", MidiInput::allText));
    for (const std::string &port : input_->ports())
        Comboinput->addItem(QString::fromStdString(port));
    Comboinput->addItem(QCoreApplication::translate("MidiInput", MidiInput::noneText));
    const InputChoice &choice = input_->choice();
    int current = 0;
    if (choice.kind == InputChoice::Kind::None)
        current = Comboinput->count() - 1;
    else if (choice.kind == InputChoice::Kind::One)
        current = std::max(0, Comboinput->findText(QString::fromStdString(choice.port)));
    Comboinput->setCurrentIndex(current);
    inputlabel->setText(
        input_->systemAvailable() ? QString() : QCoreApplication::translate("MidiInput", MidiInput::noSystemText));
    inputlabel->setVisible(!input_->systemAvailable());
    // The plural form of tr() takes an int, so the 64-bit count is capped at INT_MAX instead of
    // wrapping to a wrong or negative number.
    const std::uint64_t dropped = input_->dropped();
    droppedlabel->setText(
        tr("%n event(s) dropped", nullptr, static_cast<int>(std::min<std::uint64_t>(dropped, INT_MAX))));
    droppedlabel->setVisible(dropped != 0);
    thrucheck->setChecked(input_->thru());
}

// Runs once from Form_Load() with the sources known so far and again whenever sourcesChanged
// comes, so it rebuilds the list from nothing each time. Entry 0 stands for no microphone and
// carries an empty name; the sources follow from entry 1.
void optionsform::GetMicrophones()
{
    if (!microphone_)
        return;
    // Refilled when the sources come in: what the user picked meanwhile stays.
    const QString wanted = sourcePicked_ ? Combomicrophone->currentData().toString() : shownSource_;
    // Clearing and refilling move the current index several times; the blocker keeps the box from
    // reporting those steps as changes. The wanted source is read above, before clear() discards
    // the item data.
    const QSignalBlocker refilling(Combomicrophone);
    Combomicrophone->clear();
    Combomicrophone->addItem(QCoreApplication::translate("Microphone", Microphone::noneText), QString());
    const std::vector<Microphone::Source> &sources = microphone_->sources();
    for (const Microphone::Source &source : sources)
        Combomicrophone->addItem(source.description.isEmpty() ? source.name : source.description, source.name);
    // "default" is the server's default source, listed first.
    int index
        = wanted == QLatin1String(Microphone::defaultName) && !sources.empty() ? 1 : Combomicrophone->findData(wanted);
    // A source no longer listed gives -1, which becomes entry 0, no microphone.
    Combomicrophone->setCurrentIndex(std::max(0, index));
    // The label explains an empty list and takes no room otherwise.
    microphonelabel->setText(sources.empty() ? microphone_->whyEmpty() : QString());
    microphonelabel->setVisible(sources.empty());
}

// Reads the choice back by position. The last entry is tested first, because it too has an index
// above 0 and would otherwise be taken for a port; index 0 leaves the choice as constructed.
void optionsform::applyInput()
{
    if (!input_)
        return;
    const int index = Comboinput->currentIndex();
    InputChoice choice;
    if (index == Comboinput->count() - 1)
        choice.kind = InputChoice::Kind::None;
    else if (index > 0)
        choice = {InputChoice::Kind::One, Comboinput->currentText().toStdString()};
    input_->setChoice(choice);
    input_->setThru(thrucheck->isChecked());
    // Notes still sounding would hang on the output that is about to be
    // reopened.
    input_->endAllNotes();
}

// Stores the octave, tolerance and sensitivity each time, but sets the source only when it differs
// from the one in use.
void optionsform::applyMicrophone()
{
    if (!microphone_)
        return;
    microphone_->setIgnoreOctave(octavecheck->isChecked());
    microphone_->setToleranceCents(Combotolerance->currentData().toInt());
    microphone_->setSensitivity(sensitivityslider->value());
    // Entry 1 carries the real name of the server's default source. If "default" was the setting
    // and that entry is still selected, "default" is kept, so that closing the dialog does not tie
    // the microphone to the source that happens to be the default now.
    const QString shown = shownSource_ == QLatin1String(Microphone::defaultName) && Combomicrophone->currentIndex() == 1
        ? shownSource_
        : Combomicrophone->currentData().toString();
    if (shown != microphone_->source())
        microphone_->setSource(shown);
}

// Runs at each change of the list and not on closing, so the new names are in force while the
// dialog is still open.
void optionsform::applyNoteNames()
{
    NoteNaming::program().setSystem(static_cast<NoteNaming::System>(Combonames->currentIndex()));
}

// close() leads through the dialog's close event and reject() to done(), so the button needs no
// storing of its own.
void optionsform::Command1_Click() { close(); }

// Stores first, so that whoever waits for the dialog to finish already finds the new settings in
// place.
void optionsform::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

// Writes the controls back and reopens the output. The order matters: the input's notes are ended
// while the old output is still open, and the device number is stored before the toggling that
// opens it.
void optionsform::Form_Unload()
{
    // A second pass through done() would toggle the output again and restart the device for
    // nothing.
    if (unloaded_)
        return;
    unloaded_ = true;
    midi_.MidiChannel = static_cast<std::int16_t>(Combochannel->currentIndex() + 1);
    midi_.NoteVelocity = static_cast<std::int16_t>(volumeslider->value());
    midi_.InstrumentProgram = static_cast<std::int16_t>(comboinstr->currentIndex());
    applyInput();
    applyMicrophone();
    // With no device listed there is nothing valid to store: the device
    // chosen before stays.
    if (Combodevice->currentIndex() >= 0)
        midi_.MidiDeviceId = Combodevice->currentIndex();
    // Two toggles re-open an open device on the chosen one. From a closed
    // device (an earlier open failed) they would open and close it again,
    // and the user could never get sound back: one toggle opens it.
    const bool wasOpen = midi_.MidiIsOpen;
    // The state is read beforehand because the first toggle changes it: an open device is closed
    // here and opened by the second toggle, a closed one is opened here and left so.
    midi_.ToggleMidiOut();
    if (wasOpen)
        midi_.ToggleMidiOut();
    // Comes last so that the instrument is chosen on the newly opened output, not on the one just
    // closed.
    midi_.SelectInstrument(midi_.MidiChannel, midi_.InstrumentProgram, 0, 0);
}
