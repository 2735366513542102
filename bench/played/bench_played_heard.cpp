// A key on a MIDI keyboard to the note heard through the built-in
// synthesizer ("Sound the keys I play"). A real JACK client sends note-ons
// into the program's JACK input on a private JACK server (dummy driver); the
// synthesizer plays through a PulseAudio server of our own whose null sink
// is recorded from its monitor. The legs: the keyboard's cycle writing the
// note-on to the note-on leaving for the synthesizer, and from there to the
// note's onset in the recording, found by matching its attack against an
// offline rendering of the same note and program (NoteOnsets::locate).
//
// Usage: bench_played_heard [--keys N] [--after-idle N] [--verbose]

#include "Durations.h"
#include "JackServer.h"
#include "MidiSender.h"
#include "NoteOnsets.h"
#include "ProgramSynth.h"
#include "PulseRig.h"
#include "RunEvents.h"
#include "Series.h"
#include "exercise/Waits.h"
#include "midi/MidiInput.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double rate = PulseRig::sampleRate;
constexpr double examined = 0.3; // seconds of each note the reference covers

void print(const Series &summary, const char *name)
{
    std::printf("  %-40s n %2zu  median %7.2f  worst %7.2f  best %7.2f ms\n", name, summary.values.size(),
        summary.median(), summary.worst(), summary.best());
}

struct Key {
    int note;
    Clock::time_point written;
    Clock::time_point noteOn;
    bool afterIdle;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int keyCount = 20;
    int afterIdle = 5;
    bool verbose = false;
    SoundServerKind server;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--server") == 0 && i + 1 < argc && SoundServerKind::parse(argv[i + 1]))
            server = *SoundServerKind::parse(argv[++i]);
        else if (std::strcmp(argv[i], "--keys") == 0 && i + 1 < argc)
            keyCount = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--after-idle") == 0 && i + 1 < argc)
            afterIdle = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--verbose") == 0)
            verbose = true;
    }

    PulseRig rig(server);
    if (const std::string why = rig.startListening(); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    MonitorRecorder &recorder = rig.recorder();
    JackServer jack;
    if (!jack.start()) {
        std::fprintf(stderr, "no private JACK server: %s\n", jack.failure().c_str());
        return 1;
    }

    ProgramSynth program;
    if (const std::string why = program.open(); !why.empty()) {
        std::fprintf(stderr, "the built-in synthesizer did not open: %s\n", why.c_str());
        return 1;
    }
    StampingService &service = program.service;
    Midi_interface &midi = program.midi;
    auto input = std::make_unique<MidiInput>(midi);
    input->start();
    auto keyboard = std::make_unique<MidiSender>("bench-heard-keyboard");
    if (!keyboard->isOpen() || !keyboard->connectTo(input->jackPortName())) {
        std::fprintf(stderr, "the keyboard could not connect to the input: %s\n", keyboard->failure().c_str());
        return 1;
    }

    const int notes[] = {60, 62, 64, 65, 67, 69, 71};
    std::map<int, NoteOnsets::Reference> references;
    for (int note : notes)
        references[note] = NoteOnsets::referenceOf({}, midi.InstrumentProgram, note, examined);

    const SynthEngine::AudioConfig config = program.synth.audioConfig();
    std::printf("MIDI keyboard key to note heard through the built-in synthesizer\n");
    std::printf("Conditions: %u cores; keyboard: a JACK client on a private server (dummy driver, 48 kHz, 64-frame "
                "periods) into Tonvera:midi_in; private %s server (%s), null sink at %.0f Hz recorded from its "
                "monitor\n",
        std::thread::hardware_concurrency(), server.name().c_str(), rig.server().serverName().c_str(), rate);
    std::printf("%s\n", program.conditions().c_str());

    PauseWithEvents(1.0);
    std::vector<Key> keys;
    const auto strike = [&](int note, bool idle) {
        const std::size_t before = service.sent.size();
        const Clock::time_point written = keyboard->lastWritten();
        keyboard->send({0x90, static_cast<unsigned char>(note), 100});
        runEventsUntil([&] { return service.sent.size() > before && keyboard->lastWritten() != written; }, 1000);
        if (service.sent.size() == before) {
            std::fprintf(stderr, "key %d sounded nothing\n", note);
            return;
        }
        keys.push_back({note, keyboard->lastWritten(), service.sent[before].second, idle});
        PauseWithEvents(0.3);
        keyboard->send({0x80, static_cast<unsigned char>(note), 0});
    };
    // Not counted: the monitor delivers nothing while the output has been
    // idle since start-up.
    strike(notes[0], false);
    PauseWithEvents(0.6);
    keys.clear();
    for (int i = 0; i < keyCount; ++i) {
        strike(notes[i % std::size(notes)], false);
        PauseWithEvents(0.3);
    }
    for (int i = 0; i < afterIdle; ++i) {
        PauseWithEvents(config.idleSeconds + 1.5);
        strike(notes[(i * 3) % std::size(notes)], true);
    }
    PauseWithEvents(examined + 0.3);
    recorder.stop();
    const SynthEngine::Timing timing = program.synth.timing();

    const std::vector<float> &audio = recorder.samples();
    const long frames = static_cast<long>(audio.size() / 2);
    Series toNoteOn, toSound, steady, idle;
    int missed = 0;
    for (const Key &k : keys) {
        const long from = recorder.firstFrameAfter(k.noteOn);
        if (from < static_cast<long>(0.05 * rate) || from + static_cast<long>(examined * rate) >= frames) {
            ++missed;
            continue;
        }
        const long onset = NoteOnsets::locateSent(recorder, references[k.note], k.noteOn, timing.offsetMs);
        if (onset < 0) {
            ++missed;
            continue;
        }
        const double heard = ms(recorder.timeOfFrame(onset) - k.noteOn);
        const double input = ms(k.noteOn - k.written);
        toNoteOn.values.push_back(input);
        toSound.values.push_back(heard);
        (k.afterIdle ? idle : steady).values.push_back(input + heard);
        if (verbose)
            std::printf("  note %d%s: keyboard to note-on %.3f ms, note-on to sound %.2f ms\n", k.note,
                k.afterIdle ? " after idle" : "", input, heard);
    }
    std::printf("Keys %zu (%d while the output runs, 0.6 s apart; %d after the output paused); %d not found; %zu "
                "message boxes\n",
        keys.size(), keyCount, afterIdle, missed, program.boxes.boxes.size());
    print(toNoteOn, "keyboard's cycle to note-on sent");
    print(toSound, "note-on to sound");
    print(steady, "key to sound, output running");
    print(idle, "key to sound, after a pause");
    std::printf("Synthesizer timing: send to sound %.1f ms for every message, %d underruns, %ld notes placed late\n",
        timing.offsetMs, timing.underruns, timing.lateNotes);
    // Every JACK client goes before its server.
    keyboard.reset();
    input.reset();
    return 0;
}
