// Spacing of notes as heard through the built-in synthesizer and a real
// sound server of our own (PulseAudio, or PipeWire at a fixed quantum): groups of notes at a steady pace, each group
// after a silence long enough for the output to pause (as an exercise plays a
// question after the user has thought). The server's null sink is recorded
// from its monitor; each note is located by matching its attack against an
// offline rendering of the same note, which is exact to a frame, and the gaps
// between notes as heard are set against the gaps between their sends.
// The first group plays right after the output opened, and every
// --let-go-every'th group after a silence long enough for the output to let
// go of its stream: their first gaps are shown apart.
//
// bench_synth_spacing [--output pulse|alsa|jack] [--groups N] [--notes N]
//     [--pace MS] (repeatable; default 250 and 1250) [--pause S] [--let-go-every N]
//     [--stress PROCESSES] [--pulse-buffer F] [--pulse-request F] [--pulse-max F]
//     [--soundfont FILE] [--server pulse|pipewire-256|pipewire-1024] [--verbose]

#include "AudioOptions.h"
#include "Durations.h"
#include "NoteOnsets.h"
#include "PulseRig.h"
#include "Series.h"
#include "SpacingTally.h"
#include "Stress.h"

#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/PulseOutput.h"
#include "midi/synth/SynthEngine.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Taken from the rig that makes the recording, so that frame numbers and milliseconds agree.
constexpr double rate = PulseRig::sampleRate;
constexpr int piano = 0;
// Neighbours in this list differ, also from the last back to the first, so within a group a note
// never has the key of the one before it. Releasing the old note then can't silence the new one.
constexpr int keys[] = {60, 67, 64, 72, 62, 69};

struct Options {
    std::string output = "pulse";
    SynthEngine::AudioConfig config;
    int groups = 8;
    int notes = 4;
    std::vector<int> paces;
    double pause = 2.5;
    int letGoEvery = 4; // 0: never
    int stress = 0;
    std::string soundFont;
    SoundServerKind server;
    bool verbose = false;
};

using Before = SpacingTally::Before;

// One note as sent. index counts within the group, and before tells what preceded the whole group,
// so it is the same for all its notes. at is the very time handed to the engine with the note.
struct Sent {
    int pace;
    int group;
    int index;
    int key;
    Before before;
    Clock::time_point at;
};

bool parse(int argc, char **argv, Options &o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            o.verbose = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        if (AudioOptions::take(arg, value, o.config))
            continue;
        if (arg == "--output")
            o.output = value;
        else if (arg == "--groups")
            o.groups = std::stoi(value);
        else if (arg == "--notes")
            o.notes = std::max(2, std::stoi(value));
        else if (arg == "--pace")
            o.paces.push_back(std::stoi(value));
        else if (arg == "--pause")
            o.pause = std::stod(value);
        else if (arg == "--let-go-every")
            o.letGoEvery = std::stoi(value);
        else if (arg == "--stress")
            o.stress = std::stoi(value);
        else if (arg == "--soundfont")
            o.soundFont = value;
        else if (arg == "--server" && SoundServerKind::parse(value))
            o.server = *SoundServerKind::parse(value);
        else
            return false;
    }
    if (o.paces.empty())
        o.paces = {250, 1250};
    return AudioOptions::chooseOutput(o.output, o.config);
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: see the comment at the top of bench_synth_spacing.cpp\n");
        return 2;
    }
    PulseRig rig(options.server);
    if (const std::string why = rig.unavailable(); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    std::map<int, NoteOnsets::Reference> references;
    for (int key : keys)
        references[key] = NoteOnsets::referenceOf(options.soundFont, piano, key, 0.1);

    if (const std::string why = rig.listen(); !why.empty()) {
        std::fprintf(stderr, "cannot record the monitor: %s\n", why.c_str());
        return 1;
    }
    MonitorRecorder &recorder = rig.recorder();
    SynthEngine engine(AudioOptions::soundFonts(options.soundFont), SynthEngine::Output::Audio);
    engine.setAudioConfig(options.config);
    const int opened = engine.open();
    if (opened != midierr::Ok) {
        std::fprintf(stderr, "%s\n", engine.errorText(opened).c_str());
        return 1;
    }
    engine.waitForOutput(SynthEngine::Clock::now() + std::chrono::seconds(20));
    const auto &c = options.config;
    std::printf("Conditions: %u cores, %d busy processes, private %s server (%s) with a null sink at %.0f Hz "
                "recorded from its monitor, another client playing silence at 40 ms\n",
        std::thread::hardware_concurrency(), options.stress, options.server.name().c_str(),
        rig.server().serverName().c_str(), rate);
    const double letGoPause = PulseOutput::releaseSeconds + 1.5;
    std::printf("SoundFont %s; output %s; PulseAudio buffer %d (request %d) growing up to %d frames; "
                "%d groups of %d piano notes per pace, each after %.1f s of silence, every %d%s after %.1f s\n",
        engine.soundFontPath().c_str(), engine.audioOutputName().c_str(), c.pulseBufferFrames, c.pulseRequestFrames,
        c.pulseMaxBufferFrames, options.groups, options.notes, options.pause, options.letGoEvery,
        options.letGoEvery == 1 ? "st" : "th", letGoPause);

    engine.send(ShortMessage::programChange(0, piano).packed());
    std::vector<Sent> sent;
    {
        const Stress stress(options.stress);
        for (int pace : options.paces) {
            for (int g = 0; g < options.groups; ++g) {
                Before before = sent.empty() ? Before::Start : Before::Pause;
                if (options.letGoEvery > 0 && g % options.letGoEvery == options.letGoEvery - 1)
                    before = Before::LetGo;
                std::this_thread::sleep_for(
                    std::chrono::duration<double>(before == Before::LetGo ? letGoPause : options.pause));
                const Clock::time_point start = Clock::now();
                // As an exercise window plays its questions.
                engine.sequenceStarts();
                for (int i = 0; i < options.notes; ++i) {
                    std::this_thread::sleep_until(start + std::chrono::milliseconds(pace * i));
                    const int key = keys[(g + i) % std::size(keys)];
                    const Clock::time_point now = Clock::now();
                    if (i > 0)
                        engine.send(ShortMessage::noteOff(0, sent.back().key, 64).packed(), now);
                    engine.send(ShortMessage::noteOn(0, key, 100).packed(), now);
                    sent.push_back({pace, g, i, key, before, now});
                }
                engine.sequenceEnds();
                std::this_thread::sleep_until(start + std::chrono::milliseconds(pace * options.notes));
                engine.send(ShortMessage::noteOff(0, sent.back().key, 64).packed());
            }
        }
    }
    std::this_thread::sleep_for(500ms);
    recorder.stop();
    const SynthEngine::Timing timing = engine.timing();
    engine.close();

    std::vector<long> onsets;
    Series latency;
    int missed = 0;
    for (const Sent &note : sent) {
        const long onset = NoteOnsets::locateSent(recorder, references[note.key], note.at, timing.offsetMs);
        onsets.push_back(onset);
        if (onset < 0) {
            ++missed;
            continue;
        }
        latency.add(ms(recorder.timeOfFrame(onset) - note.at));
    }

    std::printf("Late messages %ld (notes placed late %ld), tightest margin %.2f ms; send to sound %.1f ms (offset), "
                "buffer settled at %d frames after %d underruns\n",
        timing.lateMessages, timing.lateNotes, timing.tightestMarginMs, timing.offsetMs, timing.bufferFrames,
        timing.underruns);
    std::printf("Send to sound reaching the monitor (recording delivery included): median %.1f, worst %.1f ms; "
                "%d notes not found\n",
        latency.median(), latency.worst(), missed);
    for (int pace : options.paces) {
        SpacingTally tally;
        for (std::size_t n = 1; n < sent.size(); ++n) {
            if (sent[n].pace != pace || sent[n].index == 0 || onsets[n] < 0 || onsets[n - 1] < 0)
                continue;
            const double heard = (onsets[n] - onsets[n - 1]) * 1000.0 / rate;
            const double error = heard - ms(sent[n].at - sent[n - 1].at);
            tally.add(sent[n].before, sent[n].index, error);
            if (options.verbose)
                std::printf("    pace %d group %d%s gap %d: heard %.2f ms, error %+.2f ms\n", pace, sent[n].group,
                    sent[n].before == Before::Start       ? " (start)"
                        : sent[n].before == Before::LetGo ? " (let go)"
                                                          : "",
                    sent[n].index, heard, error);
        }
        const std::string title = "Spacing error at a " + std::to_string(pace) + " ms pace, |heard gap - sent gap|:";
        tally.print(title.c_str());
    }
    return 0;
}
