// A key press in the notes window to the note heard: the built-in
// synthesizer plays through a PulseAudio server of our own, whose null sink
// is recorded from its monitor. Each letter key is queued at the window-system
// level (practice mode, so the key sounds its note); the moment it reaches
// the window, the moment its note-on leaves Midi_interface and the note's
// onset in the recording give the two legs of the latency. The onset is
// found by matching the note's attack against an offline rendering of the
// same note and program (NoteOnsets::locate), so that notes sounding over
// earlier ones are found as exactly as the first. Glitches: runs of silence and clicks (steps far steeper
// than the offline rendering ever makes) in the first 300 ms of each note.
//
// Where the time goes is asked of the server itself at each press (ServerView):
// what it holds of our stream and the sink's latency beyond it, against the
// offset the renderer placed the note at.
//
// Usage: bench_notes_heard [--server KIND] [--presses N] [--after-idle N] [--longest-pause S] [--churn S]
//                          [--stress N] [--pulse-buffer F] [--pulse-request F] [--pulse-max F] [--verbose]
// (presses 0.6 s apart, or at random 0.6 to S s apart; --churn: another
// program opens a low-latency stream on the same sink for a second every S
// seconds, as a desktop's notification sounds and players do; --stress: N
// busy processes beside the run)

#include "ArrivalStamp.h"
#include "AudioOptions.h"
#include "Durations.h"
#include "NoteOnsets.h"
#include "ProgramSynth.h"
#include "PulseRig.h"
#include "RunEvents.h"
#include "Series.h"
#include "ServerView.h"
#include "SilentStream.h"
#include "Stress.h"

#include "QueuedInput.h"
#include "TestExerciseHost.h"
#include "exercise/SystemRandom.h"
#include "exercise/Waits.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/formmelody.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double rate = PulseRig::sampleRate;
constexpr int gapFrames = 24; // 0.5 ms of silence inside a sounding note
constexpr double examined = 0.3; // seconds of each note searched for glitches

using NoteOnsets::Reference;
using NoteOnsets::referenceOf;
using NoteOnsets::sampleAt;
using NoteOnsets::step;

void print(const Series &summary, const char *name, const char *unit, double scale = 1.0)
{
    std::printf("  %-34s n %2zu  median %7.2f  worst %7.2f  best %7.2f %s\n", name, summary.values.size(),
        summary.median() * scale, summary.worst() * scale, summary.best() * scale, unit);
}

struct Press {
    int note;
    Clock::time_point arrival;
    Clock::time_point noteOn;
    bool afterIdle;
    SynthEngine::Timing timing; // the output's state as the key was pressed
};

struct Keystroke {
    Qt::Key key;
    const char *text;
    int note;
};

// The letters of the white keys, sounding 60 to 71 in practice mode.
constexpr Keystroke letters[] = {
    {Qt::Key_C, "c", 60},
    {Qt::Key_D, "d", 62},
    {Qt::Key_E, "e", 64},
    {Qt::Key_F, "f", 65},
    {Qt::Key_G, "g", 67},
    {Qt::Key_A, "a", 69},
    {Qt::Key_B, "b", 71},
};

// Another program's streams coming and going on the sink: each one asks for
// a short latency, so the sink's own latency drops while it plays.
class Churn {
public:
    explicit Churn(double everySeconds)
    {
        if (everySeconds > 0)
            thread_ = std::thread([this, everySeconds] { run(everySeconds); });
    }
    ~Churn()
    {
        stopping_.store(true);
        if (thread_.joinable())
            thread_.join();
    }
    Churn(const Churn &) = delete;
    Churn &operator=(const Churn &) = delete;
    int streams() const { return streams_.load(); }

private:
    void run(double everySeconds)
    {
        const auto wait = [this](double seconds) {
            const Clock::time_point until
                = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
            while (!stopping_.load() && Clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        };
        while (!stopping_.load()) {
            wait(everySeconds);
            if (stopping_.load())
                break;
            {
                const SilentStream other(rate, 0.005);
                streams_.fetch_add(1);
                wait(1.0);
            }
        }
    }

    std::atomic<bool> stopping_ {false};
    std::atomic<int> streams_ {0};
    std::thread thread_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int pressCount = 20;
    int afterIdle = 5;
    bool verbose = false;
    double longestPause = 0.6;
    double churnEvery = 0.0;
    int stress = 0;
    std::vector<std::pair<std::string, std::string>> audioOptions;
    SoundServerKind server;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--server") == 0 && i + 1 < argc && SoundServerKind::parse(argv[i + 1]))
            server = *SoundServerKind::parse(argv[++i]);
        else if (std::strcmp(argv[i], "--presses") == 0 && i + 1 < argc)
            pressCount = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--after-idle") == 0 && i + 1 < argc)
            afterIdle = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--longest-pause") == 0 && i + 1 < argc)
            longestPause = std::max(0.6, std::atof(argv[++i]));
        else if (std::strcmp(argv[i], "--churn") == 0 && i + 1 < argc)
            churnEvery = std::max(0.0, std::atof(argv[++i]));
        else if (std::strcmp(argv[i], "--stress") == 0 && i + 1 < argc)
            stress = std::max(0, std::atoi(argv[++i]));
        else if (std::strncmp(argv[i], "--pulse-", 8) == 0 && i + 1 < argc) {
            audioOptions.emplace_back(argv[i], argv[i + 1]);
            ++i;
        } else if (std::strcmp(argv[i], "--verbose") == 0)
            verbose = true;
    }

    PulseRig rig(server);
    // Another program's stream and the recording start first: a null sink
    // with nothing attached renders ahead and would delay a new stream's
    // start by seconds (see SilentStream).
    if (const std::string why = rig.startListening(); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    MonitorRecorder &recorder = rig.recorder();

    // As the program starts: device 0, the built-in synthesizer, and its
    // instrument.
    ProgramSynth program;
    SynthEngine::AudioConfig asked = program.synth.audioConfig();
    for (const auto &[option, value] : audioOptions)
        if (!AudioOptions::take(option, value, asked)) {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 1;
        }
    program.synth.setAudioConfig(asked);
    if (const std::string why = program.open(); !why.empty()) {
        std::fprintf(stderr, "the built-in synthesizer did not open: %s\n", why.c_str());
        return 1;
    }
    StampingService &service = program.service;
    Midi_interface &midi = program.midi;

    SystemRandom random;
    // The state outlives the host, which closes the window that writes to it.
    NotesState state;
    TestExerciseHost host;
    auto *window = new formmelody(state, ExerciseContext {midi, random, host});
    window->Form_Load();
    window->findChild<QCheckBox *>("autonewcheck")->setChecked(false);
    window->findChild<QRadioButton *>("Notest")->setChecked(true);
    QWidget *focus = window->findChild<QComboBox *>("nnotescombo");
    focus->setFocus();
    ArrivalStamp stamp(window, QEvent::KeyPress);
    qApp->installEventFilter(&stamp);

    std::map<int, Reference> references;
    for (const Keystroke &k : letters)
        references[k.note] = referenceOf({}, midi.InstrumentProgram, k.note, examined);

    const SynthEngine::AudioConfig config = program.synth.audioConfig();
    std::printf("Notes window, key press to note heard\n");
    std::printf("Conditions: Qt %s, platform '%s', %u cores, private %s server (%s), null sink at %.0f Hz "
                "recorded from its monitor in 2 ms fragments\n",
        qVersion(), qPrintable(QGuiApplication::platformName()), std::thread::hardware_concurrency(),
        server.name().c_str(), rig.server().serverName().c_str(), rate);
    std::printf("%s\n", program.conditions().c_str());

    ServerView view("Tonvera");
    PauseWithEvents(1.0);
    std::vector<Press> presses;
    const auto press = [&](const Keystroke &k, bool idle) {
        stamp.arm();
        const std::size_t before = service.sent.size();
        QueuedInput::key(focus, k.key, {}, QString::fromLatin1(k.text));
        if (!runEventsUntil([&] { return service.sent.size() > before && stamp.stamped; }, 1000)) {
            std::fprintf(stderr, "key %s sent no note\n", k.text);
            return;
        }
        presses.push_back({k.note, stamp.time, service.sent[before].second, idle, program.synth.timing()});
        if (!idle)
            view.sample();
    };
    // One press that is not counted: while the output has been idle since
    // start-up the sink's monitor delivers nothing, so the first note would
    // fall at the very start of the recording.
    press(letters[0], false);
    PauseWithEvents(0.6);
    presses.clear();
    view.forget();
    auto churn = std::make_unique<Churn>(churnEvery);
    auto busy = std::make_unique<Stress>(stress);
    std::mt19937 spacing(17);
    std::uniform_real_distribution<double> pause(0.6, longestPause);
    for (int i = 0; i < pressCount; ++i) {
        press(letters[i % std::size(letters)], false);
        PauseWithEvents(pause(spacing));
    }
    for (int i = 0; i < afterIdle; ++i) {
        PauseWithEvents(config.idleSeconds + 1.5);
        press(letters[(i * 3) % std::size(letters)], true);
    }
    PauseWithEvents(examined + 0.3);
    const int otherStreams = churn->streams();
    churn.reset();
    busy.reset();
    recorder.stop();
    const SynthEngine::Timing timing = program.synth.timing();
    qApp->removeEventFilter(&stamp);

    const std::vector<float> &audio = recorder.samples();
    const long frames = static_cast<long>(audio.size() / 2);
    Series toNoteOn, toSound, steady, idle, firstMinute, lastMinute, offsets, placed;
    // Minute by minute: how the latency follows the output's buffer.
    struct Minute {
        Series heard;
        SynthEngine::Timing last;
    };
    std::vector<Minute> minutes;
    const Clock::time_point firstPress = presses.empty() ? Clock::time_point() : presses.front().noteOn;
    const Clock::time_point lastPress = presses.empty() ? Clock::time_point() : presses.back().noteOn;
    int missed = 0, gaps = 0, clicks = 0;
    for (const Press &p : presses) {
        const Reference &reference = references[p.note];
        const long from = recorder.firstFrameAfter(p.noteOn);
        const long last = from + static_cast<long>(examined * rate);
        if (from < static_cast<long>(0.05 * rate) || last >= frames) {
            ++missed;
            if (verbose)
                std::printf("  note %d%s: outside the recording (frame %ld of %ld)\n", p.note,
                    p.afterIdle ? " after idle" : "", from, frames);
            continue;
        }
        // Earlier notes still ring (nothing ends a note): the attack is found
        // by its shape, matched against the offline rendering.
        const long onset = NoteOnsets::locateSent(recorder, reference, p.noteOn, timing.offsetMs);
        if (onset < 0) {
            ++missed;
            if (verbose)
                std::printf("  note %d%s: not found\n", p.note, p.afterIdle ? " after idle" : "");
            continue;
        }
        const double heard = ms(recorder.timeOfFrame(onset) - p.noteOn);
        toNoteOn.values.push_back(ms(p.noteOn - p.arrival));
        toSound.values.push_back(heard);
        (p.afterIdle ? idle : steady).values.push_back(ms(p.noteOn - p.arrival) + heard);
        if (!p.afterIdle) {
            offsets.add(p.timing.offsetMs);
            placed.add(heard - p.timing.offsetMs);
        }
        if (!p.afterIdle && p.noteOn - firstPress < std::chrono::minutes(1))
            firstMinute.add(ms(p.noteOn - p.arrival) + heard);
        if (!p.afterIdle && lastPress - p.noteOn < std::chrono::minutes(1))
            lastMinute.add(ms(p.noteOn - p.arrival) + heard);
        if (!p.afterIdle) {
            const auto minute = static_cast<std::size_t>(
                std::chrono::duration_cast<std::chrono::minutes>(p.noteOn - firstPress).count());
            if (minutes.size() <= minute)
                minutes.resize(minute + 1);
            minutes[minute].heard.add(ms(p.noteOn - p.arrival) + heard);
            minutes[minute].last = p.timing;
        }

        int quiet = 0, noteGaps = 0, noteClicks = 0;
        long lastClick = -1000;
        const long end = std::min(onset + static_cast<long>(examined * rate), frames);
        for (long f = onset + reference.attackFrames + 2; f < end; ++f) {
            quiet = sampleAt(audio, f) < 1e-6f ? quiet + 1 : 0;
            if (quiet == gapFrames)
                ++noteGaps;
            if (step(audio, f) > 3.0 * reference.maxStep + 1e-4 && f - lastClick > 100) {
                ++noteClicks;
                lastClick = f;
            }
        }
        gaps += noteGaps;
        clicks += noteClicks;
        if (verbose)
            std::printf("  note %d%s: key to note-on %.3f ms, note-on to sound %.2f ms, %d gaps, %d clicks\n", p.note,
                p.afterIdle ? " after idle" : "", ms(p.noteOn - p.arrival), heard, noteGaps, noteClicks);
    }

    std::printf("Presses %zu (%d while the output runs, 0.6-%.1f s apart; %d after the output paused); "
                "%d streams of another program came and went; %d busy processes beside it\n",
        presses.size(), pressCount, longestPause, afterIdle, otherStreams, stress);
    print(toNoteOn, "key reaching the window to note-on", "us", 1000.0);
    print(toSound, "note-on to sound", "ms");
    print(steady, "key to sound, output running", "ms");
    print(idle, "key to sound, after a pause", "ms");
    print(firstMinute, "key to sound, first minute", "ms");
    print(lastMinute, "key to sound, last minute", "ms");
    if (!steady.values.empty())
        std::printf("  key to sound, output running, p99 %.2f ms\n", steady.percentile(99));
    const ServerView::Figures told = view.figures();
    const auto range = [](const Series &s) { return s.empty() ? 0.0 : s.percentile(95) - s.percentile(5); };
    std::printf("Where note-on to sound goes, output running (medians of the presses; the server asked at each):\n");
    std::printf("  the renderer's offset, which it places each note at   %6.2f ms (p99 %.2f)\n", offsets.median(),
        offsets.empty() ? 0.0 : offsets.percentile(99));
    std::printf("  heard beyond the offset (block rounding; late notes)  %6.2f ms (p99 %.2f)\n", placed.median(),
        placed.empty() ? 0.0 : placed.percentile(99));
    std::printf("  the server's hold of our stream (its queue)           %6.2f ms (p5-p95 range %.2f: the "
                "request step)\n",
        told.queueMs.median(), range(told.queueMs));
    std::printf("  the sink's latency beyond it                          %6.2f ms\n", told.sinkMs.median());
    std::printf("  the offset beyond both: waiting for the next block, the block, the margin, and what the\n"
                "    offset keeps beyond the server's latency            %6.2f ms\n",
        offsets.median() - told.queueMs.median() - told.sinkMs.median());
    std::printf("  of the sound heard, the monitor's delay to the recorder %5.2f ms (%zu samples)\n",
        told.recordMs.median(), told.queueMs.size());
    std::printf(
        "Minute by minute (key to sound median; at its last press: underruns so far, buffer, send to sound):\n");
    for (std::size_t m = 0; m < minutes.size(); ++m) {
        const Minute &minute = minutes[m];
        if (minute.heard.values.empty())
            continue;
        std::printf("  minute %2zu  n %2zu  median %6.2f ms  underruns %3d  buffer %4d  send to sound %5.1f ms\n",
            m + 1, minute.heard.values.size(), minute.heard.median(), minute.last.underruns, minute.last.bufferFrames,
            minute.last.offsetMs);
    }
    std::printf("Glitches in the first %.0f ms of each note: %d runs of silence, %d clicks; %d notes not found; "
                "%zu message boxes\n",
        examined * 1000, gaps, clicks, missed, program.boxes.boxes.size());
    std::printf("Synthesizer timing: send to sound %.1f ms for every message, buffer settled at %d frames after "
                "%d underruns, %ld late messages, %ld notes placed late\n",
        timing.offsetMs, timing.bufferFrames, timing.underruns, timing.lateMessages, timing.lateNotes);
    return 0;
}
