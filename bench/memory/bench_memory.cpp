// Memory of the whole program: its resident size 3 s after the main window,
// and again after ten different instruments were chosen in Options one after
// the other. Also how long closing Options with a new instrument takes (the
// instrument's samples are read then) and how long "Stop noise!" (close,
// open, instrument) takes, and the time from there to the note's sound.
//
// Runs the program's own start-up in this process, under whatever Qt
// platform is set (offscreen will do). The built-in synthesizer needs an
// audio output: without PULSE_SERVER set, the benchmark starts a PulseAudio
// server of its own with a null sink. The SoundFont is the usual one, or
// the one named by TONVERA_SOUNDFONT.
#include "PrivatePulseServer.h"

#include "app/TonveraApp.h"
#include "midi/optionsform.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void waitWithEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void measure(TonveraApp &tonvera)
{
    waitWithEvents(3000);
    std::printf("SoundFont %s, audio output %s\n", tonvera.synth.soundFontPath().c_str(),
                tonvera.synth.audioOutputName().c_str());
    std::printf("resident 3 s after the main window: %.1f MB\n", residentKb() / 1024.0);

    // Ten instruments of different families, each played once after Options closes.
    const int programs[] = {40, 19, 73, 56, 48, 11, 32, 4, 0, 24};
    std::vector<double> closeMs;
    for (const int program : programs) {
        optionsform form(tonvera.midi, &tonvera.window);
        form.comboinstr->setCurrentIndex(program);
        QElapsedTimer timer;
        timer.start();
        form.done(0);
        closeMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 60, 100);
        waitWithEvents(400);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 60, 0);
        waitWithEvents(100);
    }
    std::printf("closing Options with a new instrument: median %.2f ms, worst %.2f ms\n", median(closeMs),
                *std::max_element(closeMs.begin(), closeMs.end()));

    std::vector<double> stopMs;
    for (int i = 0; i < 10; ++i) {
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 64, 100);
        waitWithEvents(200);
        QElapsedTimer timer;
        timer.start();
        tonvera.midi.ToggleMidiOut();
        tonvera.midi.ToggleMidiOut();
        tonvera.midi.SelectInstrument(tonvera.midi.MidiChannel, tonvera.midi.InstrumentProgram, 0, 0);
        stopMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 64, 100);
        waitWithEvents(200);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 64, 0);
    }
    std::printf("\"Stop noise!\" close + open + instrument: median %.2f ms, worst %.2f ms\n", median(stopMs),
                *std::max_element(stopMs.begin(), stopMs.end()));
    const SynthEngine::Timing timing = tonvera.synth.timing();
    std::printf("every note sounds %.1f ms after it is sent (late messages %ld, underruns %d)\n", timing.offsetMs,
                timing.lateMessages, timing.underruns);
    waitWithEvents(3000);
    std::printf("resident 3 s after ten instruments: %.1f MB\n", residentKb() / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<PrivatePulseServer> server;
    if (!std::getenv("PULSE_SERVER")) {
        server = std::make_unique<PrivatePulseServer>();
        if (!server->running()) {
            std::fprintf(stderr, "no PulseAudio server: %s\n", server->error().c_str());
            return 1;
        }
    }
    setenv("JACK_NO_START_SERVER", "1", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tonvera");
    TonveraApp tonvera;
    QObject::connect(&tonvera.window, &MDIForm1::startupFinished, [&] {
        QTimer::singleShot(0, &app, [&] {
            measure(tonvera);
            QCoreApplication::exit(0);
        });
    });
    tonvera.start();
    return app.exec();
}
