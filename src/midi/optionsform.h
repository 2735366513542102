#pragma once

#include <QDialog>

class Midi_interface;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The sound settings window: shows the current settings when it opens and
// applies whatever it shows on every kind of close (there is no Cancel).
class optionsform : public QDialog {
    Q_OBJECT

public:
    explicit optionsform(Midi_interface &midi, QWidget *parent = nullptr);

    static constexpr const char *noDeviceText = "No MIDI output device found";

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

    void done(int result) override;

public slots:
    void Command1_Click();

private:
    void Form_Load();
    void GetOutDevs();
    void prepareChoice();
    void Form_Unload();

    Midi_interface &midi_;
    bool unloaded_ = false;
};
