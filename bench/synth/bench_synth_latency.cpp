// Note-on to sound latency, glitches and idle CPU of the built-in
// synthesizer playing through a real sound server of our own (PulseAudio, or
// PipeWire at a fixed quantum through its pulse service). The
// server's null sink is recorded from its monitor; every note's onset is
// found in the recording and set against the moment the note was sent.
//
// bench_synth_latency [--output pulse|alsa|jack|default] [--pulse-buffer F]
//     [--pulse-request F] [--pulse-max F] [--alsa-device NAME] [--alsa-period F] [--alsa-periods N]
//     [--idle-seconds S] [--notes N] [--after-idle N] [--idle-measure S]
//     [--stress PROCESSES] [--stress-nice N] [--soundfont FILE] [--realtime yes|no] [--verbose]
//     [--dump RAW_FLOAT_STEREO_FILE] [--server-alone] [--server-realtime]
//     [--server pulse|pipewire-256|pipewire-1024]
//
// --server-alone: the other client and the recording leave before the
// silence, so that the server's own idle CPU shows what our stream costs it,
// corked and let go; no notes are played after the silence.
// --stress-nice 19: the busy processes at the lowest priority, which keep
// every CPU busy and take almost nothing from the audio threads, to tell
// the cost of waking an idle CPU apart from load.
// --server-realtime: the server's main thread, too, runs with real-time
// priority (as root), so that underruns it causes under load are told apart
// from ours. The wake-up lateness of our audio thread and of the server's
// threads is printed either way.

#include "AudioOptions.h"
#include "Durations.h"
#include "MonitorRecorder.h"
#include "NoteOnsets.h"
#include "PrivatePulseServer.h"
#include "Series.h"
#include "SilentStream.h"
#include "Stress.h"
#include "ThreadCpu.h"
#include "WakeLateness.h"

#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/PulseOutput.h"
#include "midi/synth/SynthEngine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double rate = 48000.0;
constexpr int piano = 0;
constexpr int organ = 19;
constexpr int gapSamples = 24; // 0.5 ms of digital silence inside a note

struct Options {
    std::string output = "default";
    SynthEngine::AudioConfig config;
    int notes = 24;
    int afterIdle = 5;
    double idleMeasure = 10.0;
    int stress = 0;
    int stressNice = 0;
    std::string soundFont;
    bool verbose = false;
    std::string dump;
    bool serverAlone = false;
    bool serverRealtime = false;
    SoundServerKind server;
};

// One played note, kept until the recording is complete. Both times are on the steady clock, which
// the recorder can relate to its frames.
struct Note {
    int channel;
    int program;
    int key;
    Clock::time_point on;
    Clock::time_point off;
    bool afterIdle;
};

using NoteOnsets::Reference;
using NoteOnsets::referenceOf;
using NoteOnsets::sampleAt;
using NoteOnsets::step;

std::uint32_t noteOn(int channel, int key, int velocity)
{
    return ShortMessage::noteOn(channel, key, velocity).packed();
}

std::uint32_t noteOff(int channel, int key) { return ShortMessage::noteOff(channel, key, 64).packed(); }

std::uint32_t programChange(int channel, int program) { return ShortMessage::programChange(channel, program).packed(); }

// The scheduling class of one of our threads: "normal" or "real-time".
std::string schedulingOf(long thread)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The thread's name stands in parentheses and may itself hold spaces or parentheses, so the
    // fields are counted from the last closing one; after it and a space comes field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // Field 41 is the scheduling policy, where 0 is the normal class; any other value is reported
    // as real-time.
    for (int i = 3; i <= 41 && fields >> field; ++i)
        if (i == 41)
            return field == "0" ? "normal" : "real-time";
    return "?";
}

// Fills o from the arguments; false for an unknown option, a missing value, or a server kind or
// output that is refused. A repeated option overwrites the earlier one.
bool parse(int argc, char **argv, Options &o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The switches without a value have to come first, since everything after this block
        // consumes the next argument too.
        if (arg == "--verbose" || arg == "--server-alone" || arg == "--server-realtime") {
            (arg == "--verbose" ? o.verbose : arg == "--server-alone" ? o.serverAlone : o.serverRealtime) = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        auto &c = o.config;
        if (AudioOptions::take(arg, value, c))
            continue;
        if (arg == "--output")
            o.output = value;
        else if (arg == "--alsa-device")
            c.alsaDevice = value;
        else if (arg == "--alsa-period")
            c.alsaPeriodFrames = std::stoi(value);
        else if (arg == "--alsa-periods")
            c.alsaPeriods = std::stoi(value);
        else if (arg == "--idle-seconds")
            c.idleSeconds = std::stod(value);
        else if (arg == "--notes")
            o.notes = std::stoi(value);
        else if (arg == "--after-idle")
            o.afterIdle = std::stoi(value);
        else if (arg == "--idle-measure")
            o.idleMeasure = std::stod(value);
        else if (arg == "--stress")
            o.stress = std::stoi(value);
        else if (arg == "--stress-nice")
            o.stressNice = std::stoi(value);
        else if (arg == "--soundfont")
            o.soundFont = value;
        else if (arg == "--dump")
            o.dump = value;
        else if (arg == "--realtime")
            o.config.realtime = value != "no";
        else if (arg == "--server" && SoundServerKind::parse(value))
            o.server = *SoundServerKind::parse(value);
        else
            return false;
    }
    // The output is applied last, once config has its other values, whatever their order on the
    // command line; "default" leaves config's own choice alone.
    return o.output == "default" || AudioOptions::chooseOutput(o.output, o.config);
}

} // namespace

// Runs in fixed stages: start the server, render the references, start the helper streams, open
// the engine, play, measure idle CPU, play after silence, then analyse the recording. The analysis
// waits until recorder and engine have stopped, so its work enters none of the CPU figures.
// Returns 2 for bad arguments and 1 when server, recorder or engine cannot start.
int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: see the comment at the top of bench_synth_latency.cpp\n");
        return 2;
    }
    PrivatePulseServer server(static_cast<int>(rate), options.server);
    if (!server.running()) {
        std::fprintf(stderr, "no private %s server: %s\n", options.server.name().c_str(), server.error().c_str());
        return 1;
    }

    // Every key played below must be rendered here: the analysis looks it up with operator[],
    // which would quietly supply an empty Reference with a maxStep of 0.
    std::map<std::pair<int, int>, Reference> references;
    const int pianoKeys[] = {60, 64, 67, 72};
    const int organKeys[] = {48, 55, 60};
    // Rendered for as long as the note is held later (0.25 s, and 2 s for the organ), so that
    // maxStep covers the stretch that is checked for clicks.
    for (int key : pianoKeys)
        references[{piano, key}] = referenceOf(options.soundFont, piano, key, 0.25);
    for (int key : organKeys)
        references[{organ, key}] = referenceOf(options.soundFont, organ, key, 2.0);

    // Another program's stream, and the recording, start first (see
    // SilentStream); their threads are left out of every CPU figure.
    const ThreadCpu::Sample withoutRecorder = ThreadCpu::sample();
    std::optional<SilentStream> other(std::in_place, rate);
    server.catchUp();
    MonitorRecorder recorder(std::string(PrivatePulseServer::sinkName) + ".monitor", rate, 96);
    // The ids that were not there before the two streams started. This has to run before the
    // engine exists, or its threads would be taken for the recorder's.
    std::vector<long> recorderThreads;
    for (const auto &[id, thread] : ThreadCpu::sample())
        if (!withoutRecorder.count(id))
            recorderThreads.push_back(id);
    const auto engineCpu = [&recorderThreads] {
        std::uint64_t total = 0;
        for (const auto &[id, thread] : ThreadCpu::sample())
            if (std::find(recorderThreads.begin(), recorderThreads.end(), id) == recorderThreads.end())
                total += thread.second;
        return total;
    };
    if (!recorder.running()) {
        std::fprintf(stderr, "cannot record the monitor: %s\n", recorder.error().c_str());
        return 1;
    }
    SynthEngine engine(AudioOptions::soundFonts(options.soundFont), SynthEngine::Output::Audio);
    engine.setAudioConfig(options.config);
    engine.preload();
    const int opened = engine.open();
    if (opened != midierr::Ok) {
        std::fprintf(stderr, "%s\n", engine.errorText(opened).c_str());
        return 1;
    }
    // Allows up to 20 s for the output to come up, so that the first notes do not measure the
    // start-up.
    engine.waitForOutput(SynthEngine::Clock::now() + std::chrono::seconds(20));
    const auto &c = options.config;
    std::printf("Conditions: %u cores, private %s server (%s) with a null sink at %.0f Hz, "
                "recorded from its monitor in 2 ms fragments, another client playing silence at 40 ms\n",
        std::thread::hardware_concurrency(), options.server.name().c_str(), server.serverName().c_str(), rate);
    std::printf("SoundFont %s; output %s; PulseAudio buffer %d / request %d frames; ALSA %s %d x %d; "
                "pause after %.1f s of silence; real-time threads %s; %d busy processes at niceness %d\n",
        engine.soundFontPath().c_str(), engine.audioOutputName().c_str(), c.pulseBufferFrames, c.pulseRequestFrames,
        c.alsaDevice.c_str(), c.alsaPeriodFrames, c.alsaPeriods, c.idleSeconds,
        c.realtime ? "asked for" : "not asked for", options.stress, options.stressNice);

    if (options.serverRealtime) {
        const sched_param fifo {5};
        // Given a process id, this changes that process's main thread alone. When no server was
        // found the id is -1, which the call refuses, and the message below appears.
        if (sched_setscheduler(static_cast<pid_t>(WakeLateness::serverPid()), SCHED_FIFO, &fifo) != 0)
            std::printf("The server's main thread could not be given real-time priority\n");
    }
    // Created only now because it picks the threads to watch once, when constructed: the engine's
    // client thread must already be running.
    std::optional<WakeLateness> lateness(std::in_place);

    std::vector<Note> notes;
    // Sends a note, holds it and sends its end, blocking meanwhile. The time is taken before
    // send(), so the engine's own handling counts as latency; waiting for an absolute time keeps a
    // slow send() from lengthening the note.
    const auto play = [&](int channel, int program, int key, auto held, bool afterIdle) {
        Note note {channel, program, key, Clock::now(), {}, afterIdle};
        engine.send(noteOn(channel, key, 100));
        std::this_thread::sleep_until(note.on + held);
        note.off = Clock::now();
        engine.send(noteOff(channel, key));
        notes.push_back(note);
    };

    engine.send(programChange(0, piano));
    engine.send(programChange(1, organ));
    std::this_thread::sleep_for(1500ms);
    std::string sinkLatency;
    std::string threadClasses;
    std::uint64_t playingCpu = 0;
    Clock::duration playingTime {};
    {
        // Scoped to this block, so that the load covers the played notes and not the idle figures.
        const Stress stress(options.stress, options.stressNice);
        const std::uint64_t cpu0 = engineCpu();
        const Clock::time_point t0 = Clock::now();
        // The four keys in turn, one every 800 ms: 250 ms held, then 550 ms to die away before the
        // next note's baseline. Only the first counts as coming after silence.
        for (int i = 0; i < options.notes; ++i) {
            const auto start = Clock::now();
            play(0, piano, pianoKeys[i % 4], 250ms, i == 0);
            if (i == 2)
                sinkLatency = server.sinkLatency();
            std::this_thread::sleep_until(start + 800ms);
        }
        // Held for 2 s with 0.6 s between them; these notes are checked for glitches and attack
        // level but left out of the latency figures.
        for (int key : organKeys) {
            const auto start = Clock::now();
            play(1, organ, key, 2000ms, false);
            std::this_thread::sleep_until(start + 2600ms);
        }
        playingCpu = engineCpu() - cpu0;
        for (const auto &[id, thread] : ThreadCpu::sample())
            if (std::find(recorderThreads.begin(), recorderThreads.end(), id) == recorderThreads.end()
                && thread.second > 0)
                threadClasses += " " + thread.first + " " + schedulingOf(id) + ";";
        playingTime = Clock::now() - t0;
    }
    // Both are read before the silence, so that pausing and restarting the stream cannot enter the
    // figures for playing.
    const std::vector<WakeLateness::Thread> waits = lateness->stop();
    const SynthEngine::Timing playing = engine.timing();

    // Idle: nothing sounds, the synthesizer stays open. First the stream is
    // corked, then let go.
    if (options.serverAlone) {
        other.reset();
        recorder.stop();
        options.afterIdle = 0;
    }
    // Waits 1.5 s beyond the pause, then measures the server for 3 s with the stream corked.
    std::this_thread::sleep_for(std::chrono::duration<double>(c.idleSeconds + 1.5));
    const double serverCorked0 = server.cpuSeconds();
    std::this_thread::sleep_for(3s);
    const double serverCorked = (server.cpuSeconds() - serverCorked0) / 3.0;
    // Together the waits reach releaseSeconds + 3 s past the pause: were releaseSeconds 10, that
    // is 1.5 + 3 + 8.5 = 13. What follows is measured with the stream let go.
    std::this_thread::sleep_for(std::chrono::duration<double>(PulseOutput::releaseSeconds - 1.5));
    // Per-thread and whole-process readings are taken on either side of the same sleep; the time
    // really elapsed is the divisor, as a sleep may run over.
    rusage before {};
    getrusage(RUSAGE_SELF, &before);
    const ThreadCpu::Sample idleBefore = ThreadCpu::sample();
    const double serverBefore = server.cpuSeconds();
    const Clock::time_point idleStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(options.idleMeasure));
    const double idleSeconds = std::chrono::duration<double>(Clock::now() - idleStart).count();
    const ThreadCpu::Sample idleAfter = ThreadCpu::sample();
    const double serverIdle = (server.cpuSeconds() - serverBefore) / idleSeconds;
    double idleCpu = 0.0;
    std::string idleThreads;
    // Each thread's share of one core: 50 ms of CPU in 10 s is 0.005, shown as 0.50 %. A thread
    // born meanwhile has no earlier reading and counts from 0. Shares below 0.0005 are summed but
    // not listed.
    for (const auto &[id, thread] : idleAfter) {
        const auto was = idleBefore.find(id);
        const double share = (thread.second - (was == idleBefore.end() ? 0 : was->second.second)) / 1e9 / idleSeconds;
        if (std::find(recorderThreads.begin(), recorderThreads.end(), id) != recorderThreads.end())
            continue;
        idleCpu += share;
        if (share >= 0.0005)
            idleThreads += " " + thread.first + " " + std::to_string(share * 100).substr(0, 4) + " %;";
    }
    rusage after {};
    getrusage(RUSAGE_SELF, &after);
    const auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    const double processCpu
        = (seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) - seconds(before.ru_stime))
        / idleSeconds;

    // Each pass lasts idleSeconds + 2 s from its note-on, which leaves the tail 1.75 s to fade on
    // top of the silence that pauses the stream. The first pass follows the idle measurement, so
    // it starts from a stream let go.
    for (int i = 0; i < options.afterIdle; ++i) {
        const auto start = Clock::now();
        play(0, piano, pianoKeys[i % 4], 250ms, true);
        std::this_thread::sleep_until(start + std::chrono::duration<double>(c.idleSeconds + 2.0));
    }
    std::this_thread::sleep_for(300ms);
    // Stopped before the engine closes, so that closing cannot add anything to the recording.
    recorder.stop();
    engine.close();

    const std::vector<float> &audio = recorder.samples();
    if (!options.dump.empty()) {
        if (FILE *file = std::fopen(options.dump.c_str(), "wb")) {
            std::fwrite(audio.data(), sizeof(float), audio.size(), file);
            std::fclose(file);
        }
    }
    const long frames = static_cast<long>(audio.size() / 2);
    Series steady, idle, idleAttack, steadyAttack;
    int missed = 0, gaps = 0, clicks = 0, unclear = 0;
    for (const Note &note : notes) {
        const Reference &reference = references[{note.program, note.key}];
        const long from = recorder.firstFrameAfter(note.on);
        // The note must begin within 0.3 s (14400 frames) of its sending. Without 50 ms of
        // recording before it or the full window after it, it counts as missed.
        const long last = from + static_cast<long>(0.3 * rate);
        if (from < static_cast<long>(0.05 * rate) || last >= frames) {
            ++missed;
            continue;
        }
        float baseline = 0.0f;
        // The loudest level in the 2400 frames before the note: what earlier notes still leave
        // ringing there.
        for (long f = from - static_cast<long>(0.05 * rate); f < from; ++f)
            baseline = std::max(baseline, sampleAt(audio, f));
        if (baseline > NoteOnsets::floor / 3)
            ++unclear;
        // The threshold rises with the baseline, so that a ringing tail is not taken for the
        // onset. A baseline of 0.001 gives 0.004; up to 0.0005 the floor of 0.002 stands.
        const float threshold = std::max(NoteOnsets::floor, 4 * baseline);
        long onset = from;
        while (onset < last && sampleAt(audio, onset) <= threshold)
            ++onset;
        if (onset >= last) {
            ++missed;
            if (options.verbose)
                std::printf("  note %d/%d%s from frame %ld: NOT FOUND (threshold %.4f)\n", note.program, note.key,
                    note.afterIdle ? " after idle" : "", from, threshold);
            continue;
        }
        // The clean rendering also needs attackFrames to reach the floor, so that time is the
        // instrument's own and is subtracted: an onset 30 ms after sending, with 96 attack frames,
        // gives 28 ms.
        const double latency = ms(recorder.timeOfFrame(onset) - note.on) - reference.attackFrames * 1000.0 / rate;
        const int noteGaps = gaps, noteClicks = clicks;
        // The first 20 ms of the note against its offline rendering's: a
        // stream that restarts late or drops the attack shows here.
        double energy = 0.0;
        for (long f = onset; f < onset + static_cast<long>(0.02 * rate); ++f)
            energy += double(audio[2 * f]) * audio[2 * f];
        if (note.program == piano)
            (note.afterIdle ? idle : steady).add(latency);
        (note.afterIdle ? idleAttack : steadyAttack).add(std::sqrt(energy / (0.02 * rate)));

        // Stops 5 ms short of the note-off, where the release begins to shape the sound. A note
        // held 250 ms is checked up to onset + 12000 - 240 = onset + 11760; the division drops
        // fractions of a millisecond.
        const long end
            = onset + static_cast<long>((note.off - note.on) / 1ms * rate / 1000) - static_cast<long>(0.005 * rate);
        int quiet = 0;
        long lastClick = -1000;
        for (long f = onset + static_cast<long>(0.02 * rate); f < std::min(end, frames); ++f) {
            // A run of silence is counted when it reaches exactly gapSamples, so a longer gap
            // still counts once.
            quiet = sampleAt(audio, f) < 1e-6f ? quiet + 1 : 0;
            if (quiet == gapSamples)
                ++gaps;
            // A click is a break over three times as sharp as the sharpest in the clean rendering;
            // the 1e-4 keeps a very smooth reference from putting the limit near zero. Breaks
            // within 100 frames (about 2 ms) of the last counted one are not counted again.
            if (step(audio, f) > 3.0 * reference.maxStep + 1e-4 && f - lastClick > 100) {
                ++clicks;
                lastClick = f;
            }
        }
        if (options.verbose)
            std::printf("  note %d/%d%s at frame %ld: %.1f ms, baseline %.4f, %d gaps, %d clicks\n", note.program,
                note.key, note.afterIdle ? " after idle" : "", onset, latency, baseline, gaps - noteGaps,
                clicks - noteClicks);
    }

    std::printf("Pulse sink while playing: %s\n", sinkLatency.c_str());
    std::printf("Underruns while playing: %d, notes placed late %ld; waits for a CPU once woken, worst (over 2 / over "
                "4 ms):",
        playing.underruns, playing.lateNotes);
    for (const WakeLateness::Thread &thread : waits)
        std::printf(" %s %.2f ms (%d / %d);", thread.name.c_str(), thread.worstMs, thread.over2ms, thread.over4ms);
    std::printf("%s\n", options.serverRealtime ? " the server's main thread real-time" : "");
    std::printf("Engine threads:%s\n", threadClasses.c_str());
    std::printf(
        "Note-on to sound reaching the sink's monitor, %zu piano notes 0.8 s apart: median %.1f ms, best %.1f ms, "
        "worst %.1f ms\n",
        steady.values.size(), steady.median(), steady.best(), steady.worst());
    std::printf("First note after at least %.1f s of silence, %zu notes: median %.1f ms, best %.1f ms, worst %.1f ms\n",
        std::min(1.5, c.idleSeconds + 2.0), idle.values.size(), idle.median(), idle.best(), idle.worst());
    std::printf("  (a sound card adds the sink's own latency above; the recording's delivery, under 2 ms, "
                "is included)\n");
    std::printf(
        "Attack level, first 20 ms RMS: after idle %.4f, steady %.4f\n", idleAttack.median(), steadyAttack.median());
    std::printf("Glitches inside sounding notes: %d gaps (>= %d samples of digital silence), "
                "%d clicks; %d notes not found, %d onsets over a noisy baseline\n",
        gaps, gapSamples, clicks, missed, unclear);
    // Nanoseconds become percent of one core: 300 million over 10 s are 3 %. Threads busy on
    // several cores at once can pass 100 %.
    std::printf("CPU of the synthesizer's threads: %.2f %% of a core while playing, "
                "%.2f %% idle over %.1f s (whole process with the recorder: %.2f %%)\n",
        100.0 * playingCpu / 1e9 / std::chrono::duration<double>(playingTime).count(), 100.0 * idleCpu, idleSeconds,
        100.0 * processCpu);
    std::printf("  idle threads over 0.05 %%:%s; the PulseAudio server meanwhile: %.1f %% (while our stream "
                "was corked: %.1f %%)%s\n",
        idleThreads.c_str(), 100.0 * serverIdle, 100.0 * serverCorked,
        options.serverAlone ? ", no other client" : ", another client playing");
    // Also 0 when notes were missed or glitches found: the figures are for reading, not a pass or
    // fail.
    return 0;
}
