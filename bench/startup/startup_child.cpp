// The program's own start-up, reporting when its main window shows and when
// the start-up sequence has finished (device open, notes window shown).
#include "app/CommandLine.h"
#include "app/TonveraApp.h"
#include "midi/synth/SoundFontProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long long monotonicNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

class ShowWatch : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !seen) {
            seen = true;
            std::printf("shown %lld\n", monotonicNs());
            std::fflush(stdout);
        }
        return false;
    }
    bool seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    // As the program's main(): the SoundFont check runs in this binary, and
    // --soundfont is read.
    if (const std::optional<int> status = SoundFontProbe::runIfAsked(argc, argv))
        return *status;
    setenv("JACK_NO_START_SERVER", "1", 1);
    if (const std::optional<int> status = CommandLine::handle(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tonvera");
    TonveraApp tonvera;
    ShowWatch watch;
    tonvera.window.installEventFilter(&watch);
    QObject::connect(&tonvera.window, &MDIForm1::startupFinished, [&] {
        std::printf("ready %lld open %d\n", monotonicNs(), tonvera.midi.MidiIsOpen ? 1 : 0);
        std::fflush(stdout);
        // exit(), not quit(): quit() would close the window and ask the exit question.
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    });
    // A box at start (a SoundFont that cannot be used) is closed as soon as
    // it shows, as a user would read it and press OK; the time it was on
    // screen counts.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            std::printf("box %lld\n", monotonicNs());
            std::fflush(stdout);
            box->close();
        }
    });
    boxes.start(20);
    tonvera.start();
    return app.exec();
}
