// Memory of the whole program: its resident size 3 s after the main window,
// and again after ten different instruments were chosen in Options one after
// the other. Also how long closing Options takes with an instrument chosen
// while a note still rang (it is read at the close then), and "Stop noise!"
// (close, open, instrument); then, with the sound recorded at the sound
// server, the time from closing Options with a new instrument chosen after a
// pause (it is read when chosen), and from "Stop noise!", to the next note's
// sound, that note sent at once.
//
// Runs the program's own start-up in this process, under whatever Qt
// platform is set (offscreen will do). The built-in synthesizer needs an
// audio output: without PULSE_SERVER set, the benchmark starts a PulseAudio
// server of its own with a null sink, whose monitor it records. The
// SoundFont is the usual one, or the one named by TONVERA_SOUNDFONT.
#include "Durations.h"
#include "MonitorRecorder.h"
#include "NoteOnsets.h"
#include "PrivatePulseServer.h"
#include "ResidentMemory.h"
#include "Series.h"

#include "app/TonveraApp.h"
#include "options/optionsform.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

void waitWithEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

using Clock = std::chrono::steady_clock;

// A note sent at once after each closing of Options with a new instrument,
// and after each "Stop noise!", found in the recording of the server's sink.
void measureHeard(TonveraApp &tonvera)
{
    MonitorRecorder recorder(std::string(PrivatePulseServer::sinkName) + ".monitor", 48000.0, 96);
    if (!recorder.running()) {
        std::printf("cannot record the sound server: %s\n", recorder.error().c_str());
        return;
    }
    struct Note {
        int program;
        int key;
        Clock::time_point asked; // Options closing, or "Stop noise!" pressed
        Clock::time_point sent;
    };
    std::vector<Note> options, stops;
    Series pickMs;
    const int programs[] = {56, 0, 40, 73, 19, 32, 11, 48, 4, 24};
    constexpr int key = 60;
    for (const int program : programs) {
        // The user looks for an instrument for a while (the output pauses
        // meanwhile), picks one, and closes the window.
        optionsform form(tonvera.midi, &tonvera.window);
        waitWithEvents(2500);
        const Clock::time_point pick = Clock::now();
        form.comboinstr->setCurrentIndex(program);
        pickMs.add(ms(Clock::now() - pick));
        waitWithEvents(300);
        const Clock::time_point asked = Clock::now();
        form.done(0);
        const Clock::time_point sent = Clock::now();
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, key, 100);
        options.push_back(Note {program, key, asked, sent});
        waitWithEvents(300);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, key, 0);
    }
    for (int i = 0; i < 10; ++i) {
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, key + 4, 100);
        waitWithEvents(300);
        const Clock::time_point asked = Clock::now();
        tonvera.midi.ToggleMidiOut();
        tonvera.midi.ToggleMidiOut();
        tonvera.midi.SelectInstrument(tonvera.midi.MidiChannel, tonvera.midi.InstrumentProgram, 0, 0);
        const Clock::time_point sent = Clock::now();
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, key, 100);
        stops.push_back(Note {tonvera.midi.InstrumentProgram, key, asked, sent});
        waitWithEvents(300);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, key, 0);
        waitWithEvents(300);
    }
    waitWithEvents(300);
    recorder.stop();

    const std::vector<float> &audio = recorder.samples();
    const std::string soundFont = tonvera.synth.soundFontPath();
    const auto report = [&](const char *what, const std::vector<Note> &notes) {
        Series heard, afterSend;
        int missing = 0;
        for (const Note &note : notes) {
            const NoteOnsets::Reference reference = NoteOnsets::referenceOf(soundFont, note.program, note.key, 0.2);
            const long from = recorder.firstFrameAfter(note.sent);
            const long at = NoteOnsets::locate(audio, reference, from, from + 9600);
            if (at < 0) {
                ++missing;
                continue;
            }
            heard.add(ms(recorder.timeOfFrame(at) - note.asked));
            afterSend.add(ms(recorder.timeOfFrame(at) - note.sent));
        }
        std::printf("%s to the next note heard at the server: median %.1f ms, worst %.1f ms "
                    "(from the note's send: median %.1f ms); %d of %zu notes not found\n",
            what, heard.median(), heard.worst(), afterSend.median(), missing, notes.size());
    };
    std::printf("After a pause in Options, choosing an instrument (it is read then): median %.2f ms, worst %.2f ms\n",
        pickMs.rankAt(0.5), pickMs.worst());
    report("Then closing Options", options);
    report("\"Stop noise!\"", stops);
}

void measure(TonveraApp &tonvera, bool recordable)
{
    waitWithEvents(3000);
    std::printf("SoundFont %s, audio output %s\n", tonvera.synth.soundFontPath().c_str(),
        tonvera.synth.audioOutputName().c_str());
    std::printf("resident 3 s after the main window: %.1f MB\n", residentKb() / 1024.0);

    // Ten instruments of different families, each played once after Options closes.
    const int programs[] = {40, 19, 73, 56, 48, 11, 32, 4, 0, 24};
    Series closeMs;
    for (const int program : programs) {
        optionsform form(tonvera.midi, &tonvera.window);
        form.comboinstr->setCurrentIndex(program);
        QElapsedTimer timer;
        timer.start();
        form.done(0);
        closeMs.add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 60, 100);
        waitWithEvents(400);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 60, 0);
        waitWithEvents(100);
    }
    std::printf("closing Options with a new instrument chosen while a note rang (the instrument is read at the "
                "close): median %.2f ms, worst %.2f ms\n",
        closeMs.rankAt(0.5), closeMs.worst());

    Series stopMs;
    for (int i = 0; i < 10; ++i) {
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 64, 100);
        waitWithEvents(200);
        QElapsedTimer timer;
        timer.start();
        tonvera.midi.ToggleMidiOut();
        tonvera.midi.ToggleMidiOut();
        tonvera.midi.SelectInstrument(tonvera.midi.MidiChannel, tonvera.midi.InstrumentProgram, 0, 0);
        stopMs.add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 64, 100);
        waitWithEvents(200);
        tonvera.midi.NoteOn(tonvera.midi.MidiChannel, 64, 0);
    }
    std::printf("\"Stop noise!\" close + open + instrument: median %.2f ms, worst %.2f ms\n", stopMs.rankAt(0.5),
        stopMs.worst());
    const SynthEngine::Timing timing = tonvera.synth.timing();
    std::printf("every note sounds %.1f ms after it is sent (late messages %ld, notes placed late %ld, underruns %d)\n",
        timing.offsetMs, timing.lateMessages, timing.lateNotes, timing.underruns);
    waitWithEvents(3000);
    std::printf("resident 3 s after ten instruments: %.1f MB\n", residentKb() / 1024.0);
    if (recordable)
        measureHeard(tonvera);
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
            measure(tonvera, server != nullptr);
            QCoreApplication::exit(0);
        });
    });
    tonvera.start();
    return app.exec();
}
