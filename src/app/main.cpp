#include "app/MDIForm1.h"
#include "exercise/QtMessageBoxes.h"
#include "midi/Midi_interface.h"
#include "midi/SystemMidiService.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // Our JACK clients join a running server; they never start one.
    setenv("JACK_NO_START_SERVER", "1", 1);

    QApplication app(argc, argv);
    QApplication::setApplicationName("Tonvera");
    QApplication::setApplicationVersion(TONVERA_VERSION);
    QApplication::setDesktopFileName("tonvera");
    QApplication::setWindowIcon(QIcon(":/icons/tonvera.svg"));

    // The SoundFont loads while the splash is on screen.
    SynthEngine synth;
    synth.preload();
    SystemPorts ports;
    SystemMidiService service(synth, ports);
    QtMessageBoxes boxes;
    Midi_interface midi(service, boxes);

    MDIForm1 mainWindow(midi, boxes);
    boxes.setParent(&mainWindow);
    mainWindow.MDIForm_Load();
    return app.exec();
}
