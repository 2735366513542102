// The whole program around the scales window, with the recording MIDI
// service and message boxes, in its own process with its own main loop: a
// chromatic scale starts, the main window gets a close request from the
// window system part way through, and the exit question is answered as the
// first argument says ("yes" or "no"). The second argument is the pause in
// milliseconds.
// Prints what happened, one line each, for test_scales_quit to read.
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "app/ExerciseWindows.h"
#include "app/MDIForm1.h"
#include "midi/Midi_interface.h"
#include "midi/message/ShortMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int notesSent(const RecordingMidiService &service)
{
    int notes = 0;
    for (std::uint32_t packed : service.sent())
        if (ShortMessage(packed).kind() == ShortMessage::NoteOn)
            ++notes;
    return notes;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const bool yes = std::strcmp(argv[1], "yes") == 0;
    const int pauseMs = std::atoi(argv[2]);

    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    boxes.answer = yes;
    Midi_interface midi {service, boxes};
    ExerciseWindows exercises {midi};
    MDIForm1 window {midi, boxes, &exercises};
    window.splashSeconds = 0;
    boxes.onShow = [&](const RecordingMessageBoxes::Box &box) {
        std::printf("asked \"%s\" after %d notes\n", box.text.c_str(), notesSent(service));
        // Answered No, the program goes on; this one ends here.
        if (!yes)
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    };

    QTimer::singleShot(0, &window, [&] {
        window.MDIForm_Load();
        window.botton1[3]->click();
        QWidget *scales = window.exerciseWindow(3);
        if (!scales) {
            std::printf("no scales window\n");
            QCoreApplication::exit(3);
            return;
        }
        scales->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
        scales->findChild<QPushButton *>("Nonescales")->click();
        scales->findChild<QCheckBox *>("scales_8")->setChecked(true);
        scales->findChild<QSlider *>("sliderintervals")->setValue(pauseMs);
        service.clear();
        QTimer::singleShot(3 * pauseMs / 2, &window, [&] {
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window.windowHandle());
        });
        const QPointer<QWidget> alive(scales);
        scales->findChild<QPushButton *>("New")->click();
        std::printf("New returned after %d notes\n", notesSent(service));
        if (alive)
            std::printf("questions %s\n", qPrintable(scales->findChild<QLabel *>("questlabel")->text()));
        // A question that never comes ends the program with a failure.
        QTimer::singleShot(5000, &app, [] {
            std::printf("no question\n");
            QCoreApplication::exit(4);
        });
    });
    const int result = app.exec();
    // The device calls in order, runs of note-ons counted: "notes 5, close".
    std::string calls;
    int run = 0;
    const auto endRun = [&] {
        if (run > 0)
            calls += (calls.empty() ? "" : ", ") + std::string("notes ") + std::to_string(run);
        run = 0;
    };
    for (const RecordingMidiService::Event &e : service.events) {
        if (e.kind == RecordingMidiService::Kind::Send && ShortMessage(e.packed).kind() == ShortMessage::NoteOn) {
            ++run;
            continue;
        }
        endRun();
        calls += (calls.empty() ? "" : ", ")
            + std::string(e.kind == RecordingMidiService::Kind::Close ? "close" : "other");
    }
    endRun();
    std::printf("device calls: %s\n", calls.c_str());
    std::printf("exited with %d\n", result);
    return result;
}
