#pragma once

#include <QDialog>

class Microphone;
class MidiInput;
class Midi_interface;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

// The sound settings window: shows the current settings when it opens and
// applies whatever it shows on every kind of close (there is no Cancel).
class optionsform : public QDialog {
    Q_OBJECT

public:
    // With input, the window also chooses the keyboards played and whether
    // they sound; with microphone, the record source answers are sung into
    // and how sung notes are judged.
    explicit optionsform(
        Midi_interface &midi, QWidget *parent = nullptr, MidiInput *input = nullptr, Microphone *microphone = nullptr);

    static constexpr const char *noDeviceText = QT_TR_NOOP("No MIDI output device found");

    QLabel *Label4;
    QComboBox *Combodevice;
    // Below the device list: the SoundFont the built-in synthesizer plays.
    QLabel *soundfontlabel;
    QLabel *Label1;
    QComboBox *Combochannel;
    QLabel *Label2;
    QSlider *volumeslider;
    QLabel *volumesliderlabel;
    QLabel *Label3;
    QComboBox *comboinstr;
    QPushButton *Command1;
    // The keyboards listened to: "All keyboards", each port found, "None";
    // below them why there are no ports when there is no MIDI system.
    QLabel *Label5;
    QComboBox *Comboinput;
    QLabel *inputlabel;
    // What the input let go of a flood it could not keep up with; hidden
    // while nothing was.
    QLabel *droppedlabel;
    QCheckBox *thrucheck;
    // The microphone: "None", then the sound server's record sources, its
    // default first; below them why there are none.
    QGroupBox *microphoneframe;
    QLabel *Labelmicrophone;
    QComboBox *Combomicrophone;
    QLabel *microphonelabel;
    QCheckBox *octavecheck;
    QLabel *Labeltolerance;
    QComboBox *Combotolerance;
    QLabel *Labelsensitivity;
    QSlider *sensitivityslider;
    // The system in which the program names notes (NoteNaming); a choice
    // applies at once, to the windows open behind.
    QLabel *notenameslabel;
    QComboBox *Combonames;

    void done(int result) override;

public slots:
    void Command1_Click();

private:
    void Form_Load();
    void GetOutDevs();
    void prepareChoice();
    void Form_Unload();
    void GetInDevs();
    void applyInput();
    QGroupBox *buildMicrophoneFrame();
    void GetMicrophones();
    void applyMicrophone();
    void applyNoteNames();

    Midi_interface &midi_;
    MidiInput *input_;
    Microphone *microphone_;
    // The source shown as the window opened: unchanged, it is not chosen
    // anew ("default" stays the server's default, whatever that becomes).
    QString shownSource_;
    // The user has picked a source in the list.
    bool sourcePicked_ = false;
    bool unloaded_ = false;
};
