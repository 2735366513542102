// How long the program stops answering when its sound server accepts
// connections but never answers (the server process stopped with SIGSTOP):
// at start and at Options -> OK, and when the server stops while the
// synthesizer plays through it: at Options -> OK, while a question plays,
// at the first note after the stream was let go, and at the program's end. The real program (its synthesizer, MIDI
// ports and message boxes) runs against a private PulseAudio server; a timer
// every 5 ms stands for the window system's paint and ping requests, and the
// longest gap between two of its turns is the time the window did not answer.
#include "Durations.h"
#include "PrivatePulseServer.h"
#include "app/TonveraApp.h"
#include "midi/audio/AudioWait.h"
#include "options/optionsform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The longest time between two turns of the event loop.
class Responsiveness : public QObject {
public:
    Responsiveness()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const auto now = Clock::now();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        timer_.start();
    }
    void restart()
    {
        last_ = Clock::now();
        longest_ = {};
    }
    double longestMs() const { return ms(std::max(longest_, Clock::now() - last_)); }

private:
    QTimer timer_;
    Clock::time_point last_ = Clock::now();
    Clock::duration longest_ {};
};

// Answers every message box the way a user would, a moment after it shows,
// and keeps each text.
class BoxReader : public QObject {
public:
    BoxReader()
    {
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().simplified().toStdString());
                box->accept();
            }
        });
        timer_.start();
    }
    std::vector<std::string> texts;

private:
    QTimer timer_;
};

// Opens Options and presses OK, as a user would; returns when the window has closed.
void optionsOk(TonveraApp &tonvera)
{
    QTimer::singleShot(100, [] {
        if (auto *form = qobject_cast<optionsform *>(QApplication::activeModalWidget()))
            form->Command1->click();
    });
    tonvera.window.optionmnu->trigger();
}

void waitMs(int time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// A question as the windows play one: notes 150 ms apart, each ringing on.
void playQuestion(TonveraApp &tonvera, int notes)
{
    for (int i = 0; i < notes; ++i) {
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 60 + i, 100);
        waitMs(150);
    }
}

void report(const char *what, double longest, const BoxReader &boxes, std::size_t firstBox, TonveraApp &tonvera)
{
    std::printf("%-34s longest unanswered %7.1f ms   output: %s\n", what, longest,
        tonvera.synth.isOpen() ? tonvera.synth.audioOutputName().c_str() : "(none)");
    for (std::size_t i = firstBox; i < boxes.texts.size(); ++i)
        std::printf("    box: %s\n", boxes.texts[i].c_str());
}

} // namespace

int main(int argc, char *argv[])
{
    setenv("JACK_NO_START_SERVER", "1", 1);
    setenv("JACK_DEFAULT_SERVER", "tonvera-bench-no-server", 1);
    const PrivatePulseServer server;
    if (!server.running()) {
        std::fprintf(stderr, "no private PulseAudio server: %s\n", server.error().c_str());
        return 1;
    }
    server.setStopped(true);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    QApplication app(argc, argv);
    std::printf("Private PulseAudio server stopped with SIGSTOP; no JACK server; platform %s; our "
                "limit %lld ms per audio output opening\n",
        qPrintable(QGuiApplication::platformName()), static_cast<long long>(AudioWait::answerTime.count()));
    Responsiveness probe;
    BoxReader boxes;
    auto program = std::make_unique<TonveraApp>();
    TonveraApp &tonvera = *program;
    tonvera.window.splashSeconds = 0.2;

    probe.restart();
    tonvera.start();
    // A question asked at once, then the box of the failed open answered.
    playQuestion(tonvera, 3);
    waitMs(AudioWait::answerTime.count() + 500);
    report("start (splash 0.2 s), a question", probe.longestMs(), boxes, 0, tonvera);

    std::vector<double> options;
    for (int round = 0; round < rounds; ++round) {
        const std::size_t first = boxes.texts.size();
        probe.restart();
        optionsOk(tonvera);
        waitMs(300);
        options.push_back(probe.longestMs());
        report(("Options -> OK, round " + std::to_string(round + 1)).c_str(), options.back(), boxes, first, tonvera);
    }

    server.setStopped(false);
    const std::size_t first = boxes.texts.size();
    probe.restart();
    optionsOk(tonvera);
    waitMs(300);
    report("server running again: Options -> OK", probe.longestMs(), boxes, first, tonvera);

    // The server stops while the synthesizer plays through it.
    server.setStopped(true);
    for (int round = 0; round < 2; ++round) {
        const std::size_t before = boxes.texts.size();
        probe.restart();
        optionsOk(tonvera);
        waitMs(300);
        options.push_back(probe.longestMs());
        report(("stopped while in use: Options -> OK, round " + std::to_string(round + 1)).c_str(), options.back(),
            boxes, before, tonvera);
    }
    std::size_t before = boxes.texts.size();
    probe.restart();
    playQuestion(tonvera, 8);
    waitMs(300);
    report("stopped while in use: a question", probe.longestMs(), boxes, before, tonvera);
    // The output lets its stream go after 5 s of silence and connects a new
    // one at the next note, to a server that does not answer.
    waitMs(6000);
    before = boxes.texts.size();
    probe.restart();
    playQuestion(tonvera, 3);
    waitMs(AudioWait::answerTime.count() + 500);
    report("stopped while in use: a question after 6 s", probe.longestMs(), boxes, before, tonvera);
    std::printf(
        "worst Options -> OK with the server stopped: %.1f ms\n", *std::max_element(options.begin(), options.end()));

    // The program ends while the server is stopped.
    tonvera.window.hide();
    const auto end = Clock::now();
    program.reset();
    std::printf("the program's end with the server stopped: %.1f ms\n", ms(Clock::now() - end));
    server.setStopped(false);
    return 0;
}
