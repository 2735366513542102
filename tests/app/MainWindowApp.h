#pragma once

#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "app/ExerciseWindows.h"
#include "app/MDIForm1.h"
#include "midi/Microphone.h"
#include "midi/Midi_interface.h"

#include <QCoreApplication>
#include <QStringList>
#include <QToolButton>

#include <string>

// The main window with the application around it, for the tests of the main
// window: a recording MIDI output, message boxes of the test's choice (the
// recording ones, or Qt's where a test needs a real modal box), the
// exercise windows the launcher opens, and the microphone that they and
// Options are handed, as the program's are.
template <typename Boxes = RecordingMessageBoxes> struct MainWindowApp {
    RecordingMidiService service;
    Boxes boxes;
    Midi_interface midi {service, boxes};
    Microphone microphone {midi};
    ExerciseWindows exercises {midi};
    MDIForm1 window {midi, boxes, &exercises};

    MainWindowApp()
    {
        exercises.listenTo(microphone);
        window.setMicrophone(&microphone);
    }

    // Starts the window as the program does, with a short splash.
    void start()
    {
        window.splashSeconds = 0.02;
        window.MDIForm_Load();
        QCoreApplication::processEvents();
    }
    // The launcher's buttons that are pressed.
    QList<int> pressed() const
    {
        QList<int> out;
        for (int i = 0; i < Launcher::count; ++i)
            if (window.botton1[i]->isChecked())
                out << i;
        return out;
    }
    // The objectNames of the exercise windows open, in the launcher's order.
    QStringList openWindows() const
    {
        QStringList out;
        for (int i = 0; i < Launcher::count; ++i)
            if (QWidget *w = window.exerciseWindow(i))
                out << w->objectName();
        return out;
    }
    QStringList log() const
    {
        QStringList out;
        for (const std::string &line : service.log())
            out << QString::fromStdString(line);
        return out;
    }
};
