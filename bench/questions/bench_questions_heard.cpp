// The spacing of the notes of the exercise windows' questions as heard: the
// intervals window (a melodic interval, its two notes one after the other),
// the scales window (a scale note by note) and the chords window with
// Arpeggio, opened in turn in Test mode, each on a program's MIDI output as
// it starts (the built-in synthesizer, a new one per window) that plays
// through a sound server of our own (PulseAudio, or PipeWire at a fixed
// quantum); its null sink's monitor is
// recorded the whole time. New is pressed for every question, by the N key
// and by a click in turn, after a pause of 0.6 to --longest-pause s, every
// --silence-every'th question after a pause until the output has paused
// after a silence, and every --let-go-every'th after one until it has let
// go of its stream (the server tells; nothing ends a note, so a note rings
// for seconds first); each question is then answered, right, as a user
// would. Right before each press the server is asked what the output's
// stream does (playing, paused, let go), and the first gap of the question
// is counted by that.
//
// Every note-on is stamped as it leaves Midi_interface and located in the
// recording by matching its attack against an offline rendering of the same
// note, with the renderings of the notes found before it (placed where they
// were found) taken out of the recording first (NoteOnsets::locateSentOver):
// in a scale at 250 ms the notes still ringing are about as loud as a new
// note's attack, and the attack alone matched some of them tens of
// milliseconds off. The mismatch of the matches is printed, for the first
// notes of the questions and the later ones apart, to show how exactly the
// notes were found.
//
// Per window and pooled: the gap heard less the timing slider's value, the
// gap heard less the gap between the sends, and the gap sent less the
// slider's value (the window's own beat), each with the first gap of a
// question apart by what came before it (the program's start, a silence, a
// let-go, the output still playing); the silence heard before the
// questions; underruns, late messages and notes, the tightest margin and the
// notes not found; the load average at start and end.
//
// Usage: bench_questions_heard [--questions N] [--longest-pause S]
//     [--let-go-every K] [--silence-every J] [--timing MS]
//     [--server pulse|pipewire-256|pipewire-1024] [--verbose]
// N questions per window (default 8); pauses at random 0.6 to S s (default
// 2.5); every K-th question after a let-go (default 3), every other J-th
// after the output paused (default 4; 0: never, for either); MS: every
// window's timing slider (default: each window's own).

#include "Controls.h"
#include "Durations.h"
#include "NoteOnsets.h"
#include "ProgramSynth.h"
#include "PulseRig.h"
#include "QueuedInput.h"
#include "RunEvents.h"
#include "Series.h"
#include "SpacingTally.h"
#include "TestExerciseHost.h"
#include "exercise/SystemRandom.h"
#include "exercise/Waits.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"
#include "exercises/intervals/IntervalsState.h"
#include "exercises/intervals/formintervalli.h"
#include "exercises/scales/Formscales.h"
#include "exercises/scales/ScalesState.h"
#include "midi/synth/PulseOutput.h"
#include "midi/synth/SilenceGate.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Before = SpacingTally::Before;

constexpr double rate = PulseRig::sampleRate;
// A note's match counts as poor above this mismatch.
constexpr double poorMatch = 0.25;

struct Options {
    int questions = 8;
    double longestPause = 2.5;
    int letGoEvery = 3; // 0: never
    int silenceEvery = 4; // 0: never
    int timingMs = -1; // each window's own
    SoundServerKind server;
    bool verbose = false;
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
        if (arg == "--questions")
            o.questions = std::max(1, std::stoi(value));
        else if (arg == "--longest-pause")
            o.longestPause = std::max(0.6, std::stod(value));
        else if (arg == "--let-go-every")
            o.letGoEvery = std::max(0, std::stoi(value));
        else if (arg == "--silence-every")
            o.silenceEvery = std::max(0, std::stoi(value));
        else if (arg == "--timing")
            o.timingMs = std::clamp(std::stoi(value), 0, 2000);
        else if (arg == "--server" && SoundServerKind::parse(value))
            o.server = *SoundServerKind::parse(value);
        else
            return false;
    }
    return true;
}

// The pause taken before a question: none before the first, one at random,
// one until the output has paused after a silence, one until it has let go
// of its stream.
enum class Plan { First, Random, Silence, LetGo };
constexpr const char *planNames[]
    = {"", "a random pause", "a pause until the output paused", "a pause until the stream was let go"};

struct Question {
    Plan plan;
    Before before; // by the output's stream as the server saw it then
    double pauseSeconds; // before it; 0 for the first
    std::vector<StampingService::NoteOn> notes;
};

// One window's questions and what its synthesizer saw.
struct WindowRun {
    std::string name;
    std::string failure; // empty when the window played its questions
    std::string conditions;
    int spacingMs = 0;
    std::vector<Question> questions;
    SynthEngine::Timing timing;
    std::size_t boxes = 0;
    int silentPresses = 0; // presses of New that sent no note
};

// What every window's run goes by.
struct Setup {
    const Options &options;
    std::mt19937 &pauses;
    const PrivatePulseServer &server;
    // The other program's streams, there before ours.
    PrivatePulseServer::Streams others;
};

// What the output's stream is doing, as the server tells: gone (let go),
// corked (paused after a silence) or playing; Start when the server cannot
// be asked.
Before streamState(const Setup &setup)
{
    const PrivatePulseServer::Streams now = setup.server.playbackStreams();
    if (now.connected < 0 || setup.others.connected < 0)
        return Before::Start;
    if (now.connected <= setup.others.connected)
        return Before::LetGo;
    return now.corked > setup.others.corked ? Before::Pause : Before::Running;
}

Plan planOf(const Options &o, int question)
{
    if (question == 0)
        return Plan::First;
    if (o.letGoEvery > 0 && question % o.letGoEvery == 0)
        return Plan::LetGo;
    if (o.silenceEvery > 0 && question % o.silenceEvery == 0)
        return Plan::Silence;
    return Plan::Random;
}

// Takes the pause of the plan; how long it took.
double pauseFor(Plan plan, const Setup &setup)
{
    if (plan == Plan::First)
        return 0.0;
    if (plan == Plan::Random) {
        std::uniform_real_distribution<double> pause(0.6, setup.options.longestPause);
        const double seconds = pause(setup.pauses);
        PauseWithEvents(seconds);
        return seconds;
    }
    // The notes ring for seconds, and the output pauses only once its last
    // voice has ended: the server tells when it has.
    const Before wanted = plan == Plan::Silence ? Before::Pause : Before::LetGo;
    const auto start = Clock::now();
    const auto bound = start + std::chrono::seconds(60);
    PauseWithEvents(1.0);
    while (streamState(setup) != wanted && Clock::now() < bound)
        PauseWithEvents(0.25);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// New by the N key, queued as the window system delivers it, or by a click
// on the button. Either way the whole question has played when it returns:
// New's handler runs inside the event processing that delivers the press.
void pressNew(QWidget *window, bool byKey, const StampingService &service)
{
    if (!byKey) {
        controls::click(window, "New");
        return;
    }
    const std::size_t before = service.sent.size();
    QueuedInput::key(window, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
    runEventsUntil([&] { return service.sent.size() > before; }, 2000);
}

// Opens the window on a program of its own, as the program's factory does,
// in the host the window tests use, and plays its questions.
template <typename Window, typename State>
WindowRun playWindow(
    const std::string &name, const char *answers, const Setup &setup, const std::function<void(Window *)> &arrange = {})
{
    WindowRun run;
    run.name = name;
    ProgramSynth program;
    if (const std::string why = program.open(); !why.empty()) {
        run.failure = "the built-in synthesizer did not open: " + why;
        return run;
    }
    run.conditions = program.conditions();
    // The host goes first, and the window with it.
    State state;
    SystemRandom random;
    TestExerciseHost host;
    auto *window = new Window(state, ExerciseContext {program.midi, random, host});
    window->Form_Load();
    if (!QTest::qWaitForWindowExposed(&host.area)) {
        run.failure = "the window did not show";
        return run;
    }
    controls::untickAutoNew(window);
    if (arrange)
        arrange(window);
    auto *slider = controls::find<QSlider>(window, Window::exercise.timingSlider);
    if (setup.options.timingMs >= 0)
        slider->setValue(setup.options.timingMs);
    run.spacingMs = slider->value();
    controls::find<QPushButton>(window, "New")->setFocus();
    // The output starts while the user looks at the window.
    PauseWithEvents(1.0);

    for (int q = 0; q < setup.options.questions; ++q) {
        Question question {planOf(setup.options, q), Before::Start, 0.0, {}};
        question.pauseSeconds = pauseFor(question.plan, setup);
        if (question.plan != Plan::First)
            question.before = streamState(setup);
        const std::size_t first = program.service.sent.size();
        pressNew(window, q % 2 == 0, program.service);
        question.notes = program.service.noteOnsFrom(first);
        if (question.notes.empty()) {
            ++run.silentPresses;
            continue;
        }
        run.questions.push_back(question);
        controls::click(window, QStringLiteral("%1_%2").arg(QLatin1String(answers)).arg(state.drawn));
    }
    // The last notes reach the recording.
    PauseWithEvents(0.5);
    run.timing = program.synth.timing();
    run.boxes = program.boxes.boxes.size();
    return run;
}

// How long a note rings with nothing to end it, until the synthesizer's
// output counts it as silence.
double ringSeconds(int program, int note)
{
    const NoteOnsets::Reference reference = NoteOnsets::referenceOf({}, program, note, 20.0);
    long last = 0;
    for (long f = 0; f < static_cast<long>(reference.audio.size() / 2); ++f)
        if (NoteOnsets::sampleAt(reference.audio, f) >= SilenceGate::threshold)
            last = f;
    return static_cast<double>(last) / rate;
}

// The silence in the recording right before a frame.
double silenceBefore(const std::vector<float> &audio, long frame)
{
    long f = frame - 1;
    while (f >= 0 && NoteOnsets::sampleAt(audio, f) < SilenceGate::threshold)
        --f;
    return static_cast<double>(frame - 1 - f) / rate;
}

// What the analysis of the recording finds for a run, and pooled.
struct Figures {
    static constexpr std::size_t plans = std::size(planNames);

    SpacingTally heardVsSlider;
    SpacingTally heardVsSent;
    SpacingTally sentVsSlider;
    // The first notes of the questions and the later ones.
    Series firstMismatch;
    Series laterMismatch;
    // By the pause taken: the silence heard before the question, and what
    // the server said of the stream then, counted by Before.
    std::array<Series, plans> silence;
    std::array<std::array<int, 4>, plans> streams {};
    int notes = 0;
    int notFound = 0;
    int poorMatches = 0;

    void add(const Figures &other)
    {
        heardVsSlider.add(other.heardVsSlider);
        heardVsSent.add(other.heardVsSent);
        sentVsSlider.add(other.sentVsSlider);
        firstMismatch.add(other.firstMismatch);
        laterMismatch.add(other.laterMismatch);
        for (std::size_t p = 0; p < plans; ++p) {
            silence[p].add(other.silence[p]);
            for (std::size_t b = 0; b < streams[p].size(); ++b)
                streams[p][b] += other.streams[p][b];
        }
        notes += other.notes;
        notFound += other.notFound;
        poorMatches += other.poorMatches;
    }
};

const char *beforeName(Before before)
{
    switch (before) {
    case Before::Start: return "start";
    case Before::Pause: return "output paused";
    case Before::LetGo: return "stream let go";
    case Before::Running: return "output running";
    }
    return "";
}

// The notes of one window's questions, found in the recording one after the
// other, each with everything found before it in that window taken out
// (the window's synthesizer cuts its notes as it closes). references: by
// note, as long as a note rings.
Figures analyse(const WindowRun &run, const MonitorRecorder &recorder, std::map<int, NoteOnsets::Reference> &references,
    double ringSeconds, bool verbose)
{
    const std::vector<float> &audio = recorder.samples();
    Figures figures;
    std::vector<NoteOnsets::Placed> found;
    for (std::size_t q = 0; q < run.questions.size(); ++q) {
        const Question &question = run.questions[q];
        std::vector<long> onsets;
        for (std::size_t n = 0; n < question.notes.size(); ++n) {
            const StampingService::NoteOn &note = question.notes[n];
            auto reference = references.find(note.note);
            if (reference == references.end())
                reference
                    = references
                          .emplace(note.note,
                              NoteOnsets::referenceOf({}, Midi_interface::startProgram, note.note, ringSeconds + 0.5))
                          .first;
            const NoteOnsets::Match match
                = NoteOnsets::locateSentOver(recorder, reference->second, note.sent, run.timing.offsetMs, found);
            onsets.push_back(match.onset);
            ++figures.notes;
            if (match.onset < 0) {
                ++figures.notFound;
                continue;
            }
            found.push_back({&reference->second, match.onset});
            (n == 0 ? figures.firstMismatch : figures.laterMismatch).add(match.mismatch);
            if (match.mismatch > poorMatch)
                ++figures.poorMatches;
        }
        const auto plan = static_cast<std::size_t>(question.plan);
        ++figures.streams[plan][static_cast<std::size_t>(question.before)];
        if (onsets.front() >= 0)
            figures.silence[plan].add(silenceBefore(audio, onsets.front()));
        if (verbose)
            std::printf("    %s question %zu after %.2f s, %s:", run.name.c_str(), q + 1, question.pauseSeconds,
                beforeName(question.before));
        for (std::size_t n = 1; n < question.notes.size(); ++n) {
            const int gap = static_cast<int>(n);
            const double sent = ms(question.notes[n].sent - question.notes[n - 1].sent);
            figures.sentVsSlider.add(question.before, gap, sent - run.spacingMs);
            if (onsets[n] < 0 || onsets[n - 1] < 0)
                continue;
            const double heard = static_cast<double>(onsets[n] - onsets[n - 1]) * 1000.0 / rate;
            figures.heardVsSlider.add(question.before, gap, heard - run.spacingMs);
            figures.heardVsSent.add(question.before, gap, heard - sent);
            if (verbose)
                std::printf(" %+.2f/%+.2f", heard - run.spacingMs, sent - run.spacingMs);
        }
        if (verbose)
            std::printf(" ms (heard/sent gap - slider)\n");
    }
    return figures;
}

void print(const std::string &title, int spacingMs, const Figures &f)
{
    std::printf("\n== %s\n", title.c_str());
    std::printf("Notes sent %d, not found %d; mismatch of the matches (0 exact, 1 as far off as silence): first "
                "notes of questions median %.4f worst %.4f, later notes median %.4f worst %.4f; %d above %.2f\n",
        f.notes, f.notFound, f.firstMismatch.median(), f.firstMismatch.worst(), f.laterMismatch.median(),
        f.laterMismatch.worst(), f.poorMatches, poorMatch);
    std::printf("The output's stream as the server saw it when New was pressed (the first gaps below go by it):\n");
    for (std::size_t p = 1; p < Figures::plans; ++p) {
        const auto count = [&](Before b) { return f.streams[p][static_cast<std::size_t>(b)]; };
        std::printf("  after %s: playing %d, paused %d, let go %d; silence heard before the question shortest "
                    "%.2f s, median %.2f s\n",
            planNames[p], count(Before::Running), count(Before::Pause), count(Before::LetGo), f.silence[p].best(),
            f.silence[p].median());
    }
    const std::string slider = spacingMs >= 0 ? std::to_string(spacingMs) + " ms" : std::string("each window's");
    f.heardVsSlider.print(("Heard gap - timing slider (" + slider + "), |error|:").c_str());
    f.heardVsSent.print("Heard gap - sent gap, |error|:");
    f.sentVsSlider.print(("Sent gap - timing slider (" + slider + "), the window's own beat, |error|:").c_str());
}

void printLoad(const char *when)
{
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("Load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: see the comment at the top of bench_questions_heard.cpp\n");
        return 2;
    }
    PulseRig rig(options.server);
    if (const std::string why = rig.unavailable(); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    // The lowest note the windows play from their starting root, Fixed C:
    // how long the references of the notes found must be.
    const double ring = ringSeconds(Midi_interface::startProgram, 60);
    if (const std::string why = rig.listen(); !why.empty()) {
        std::fprintf(stderr, "cannot record the monitor: %s\n", why.c_str());
        return 1;
    }
    MonitorRecorder &recorder = rig.recorder();

    std::printf("Exercise questions as heard through the built-in synthesizer\n");
    std::printf("Conditions: Qt %s, platform '%s', %u cores, private %s server (%s), null sink at %.0f Hz "
                "recorded from its monitor, another client playing silence\n",
        qVersion(), qPrintable(QGuiApplication::platformName()), std::thread::hardware_concurrency(),
        options.server.name().c_str(), rig.server().serverName().c_str(), rate);
    std::printf("%d questions per window, in Test mode, each window on a new synthesizer; pauses at random 0.6-%.1f "
                "s; one question in %d after a pause until the output paused, one in %d until it let go of its "
                "stream (after %.1f s of silence); a note rings %.1f s\n",
        options.questions, options.longestPause, options.silenceEvery, options.letGoEvery, PulseOutput::releaseSeconds,
        ring);
    printLoad("at start");
    std::fflush(stdout);

    std::mt19937 pauses(29);
    const Setup setup {options, pauses, rig.server(), rig.server().playbackStreams()};
    std::vector<WindowRun> runs;
    runs.push_back(playWindow<formintervalli, IntervalsState>("intervals window, ascending", "playint", setup));
    runs.push_back(playWindow<Formscales, ScalesState>("scales window", "playscale", setup));
    runs.push_back(playWindow<Formchords, ChordsState>(
        "chords window, arpeggio", "playchord", setup, [](Formchords *w) { controls::click(w, "Arpeggiooption"); }));
    recorder.stop();

    std::map<int, NoteOnsets::Reference> references;
    Figures pooled;
    long late = 0;
    long lateNotes = 0;
    int underruns = 0;
    double tightest = 1e9;
    for (const WindowRun &run : runs) {
        if (!run.failure.empty()) {
            std::printf("\n== %s: %s\n", run.name.c_str(), run.failure.c_str());
            continue;
        }
        const Figures figures = analyse(run, recorder, references, ring, options.verbose);
        print(run.name + ", timing slider " + std::to_string(run.spacingMs) + " ms, "
                + std::to_string(run.questions.size()) + " questions",
            run.spacingMs, figures);
        const SynthEngine::Timing &t = run.timing;
        std::printf("Synthesizer: %s\n  send to sound %.1f ms; late messages %ld (notes %ld), tightest margin %.2f "
                    "ms; buffer %d frames after %d underruns; %zu message boxes; %d presses of New sent nothing\n",
            run.conditions.c_str(), t.offsetMs, t.lateMessages, t.lateNotes, t.tightestMarginMs, t.bufferFrames,
            t.underruns, run.boxes, run.silentPresses);
        pooled.add(figures);
        late += t.lateMessages;
        lateNotes += t.lateNotes;
        underruns += t.underruns;
        tightest = std::min(tightest, t.tightestMarginMs);
    }
    print("pooled over the windows", -1, pooled);
    std::printf("Underruns %d, late messages %ld, notes placed late %ld, tightest margin %.2f ms\n", underruns, late,
        lateNotes, tightest);
    printLoad("at end");
    return 0;
}
