// The microphone's figures. Offline: for sung notes over the voice's range
// (General MIDI voices and a sine with vibrato), clean and in noise, how far
// the pitch read is from the note's, and the notes found in a wrong octave
// or of a wrong pitch class. Through a private PulseAudio server: the time
// from a note's onset, as a recorder of the same source receives it, to the
// note-on handed over, and the capture thread's CPU and the resident memory
// over a run of --seconds (default 60).
#include "MonitorRecorder.h"
#include "PulseRig.h"
#include "ResidentMemory.h"
#include "Series.h"
#include "ThreadCpu.h"
#include "VoiceRig.h"
#include "VoiceSignals.h"

#include "midi/voice/PulseCapture.h"
#include "midi/voice/VoiceAnalysis.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double rate = 48000.0;

// Nanoseconds on the steady clock. The latency figures subtract these from the capture's event
// times and the recorder's frame times, so all three have to count from the same epoch.
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

enum class Voice { Oohs, Aahs, Vibrato };
const char *nameOf(Voice voice)
{
    return voice == Voice::Oohs ? "Voice Oohs" : voice == Voice::Aahs ? "Choir Aahs" : "sine, vibrato 6 Hz ±30 cents";
}

// The defaults suit the offline accuracy pass; the notes to be played ask for a shorter silence.
// An empty signal tells the caller that the SoundFont could not be loaded.
VoiceSignals::Signal sungNote(Voice voice, int note, double silence = 0.5, double length = 1.0)
{
    switch (voice) {
    case Voice::Oohs: return VoiceSignals::rendered(VoiceSignals::voiceOohs, note, rate, silence, length);
    case Voice::Aahs: return VoiceSignals::rendered(VoiceSignals::choirAahs, note, rate, silence, length);
    case Voice::Vibrato: return VoiceSignals::sine(VoiceSignals::hzOf(note), rate, silence, length, 30);
    }
    return {};
}

// Takes its argument by value so that the readings can be moved into the series. An empty list
// gives NaN instead of asking a series without values for its median.
double median(std::vector<double> values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    Series series;
    series.values = std::move(values);
    return series.median();
}

// MIDI 40 to 83: 82 to 988 Hz.
constexpr int lowestNote = 40;
constexpr int highestNote = 83;

// Runs each voice, clean and with noise, over the whole note range, with a fresh analysis per note
// so that nothing carries over from the one before. Only notes that were found enter the error
// series; the others are counted as missed and listed under the row.
void accuracy()
{
    std::printf("\n== pitch of sung notes, MIDI %d-%d (%.0f-%.0f Hz), rendered offline at %.0f Hz ==\n", lowestNote,
        highestNote, VoiceSignals::hzOf(lowestNote), VoiceSignals::hzOf(highestNote), rate);
    std::printf("error: |median pitch read over the held note - the note's|, in cents; the GM samples' own tuning "
                "is part of it\n");
    std::printf("%-30s %-7s %6s %8s %8s %8s %7s %7s %7s\n", "voice", "noise", "notes", "median", "p90", "worst",
        "missed", "octave", "class");
    for (const Voice voice : {Voice::Oohs, Voice::Aahs, Voice::Vibrato}) {
        // Infinity stands for no noise at all: it skips addNoise() and prints as "clean".
        for (const double snr : {std::numeric_limits<double>::infinity(), 10.0}) {
            Series errors;
            int missed = 0;
            int wrongOctave = 0;
            int wrongClass = 0;
            int notes = 0;
            std::string missedNotes;
            for (int note = lowestNote; note <= highestNote; ++note) {
                VoiceSignals::Signal signal = sungNote(voice, note);
                if (signal.samples.empty()) {
                    std::printf("the SoundFont %s cannot be loaded\n", VoiceSignals::soundFont);
                    return;
                }
                if (!std::isinf(snr))
                    VoiceSignals::addNoise(signal, snr, static_cast<std::uint32_t>(note));
                ++notes;
                VoiceAnalysis analysis(rate);
                std::vector<VoiceEvent> events;
                analysis.feed(signal.samples.data(), signal.samples.size(), 0, events);
                analysis.finish(events);
                // Pitch readings taken while a note is held, as fractional MIDI notes. The median
                // over them keeps a few stray readings at the attack or release from deciding the
                // error.
                std::vector<double> held;
                bool holding = false;
                bool found = false;
                for (const VoiceEvent &event : events) {
                    if (event.kind == VoiceEvent::NoteOn) {
                        holding = true;
                        found = found || event.note == note;
                        // These two count note-on events, not sung notes, so one sung note can add
                        // several, even when the right note is found as well. For a sung 57, a
                        // note-on of 69 is a wrong octave (both leave 9 modulo 12), while 58 is a
                        // wrong class.
                        wrongOctave += event.note != note && event.note % 12 == note % 12 ? 1 : 0;
                        wrongClass += event.note % 12 != note % 12 ? 1 : 0;
                    } else if (event.kind == VoiceEvent::NoteOff) {
                        holding = false;
                    } else if (holding && event.voiced) {
                        // Cents are relative to the event's own note: note 57 at -20 cents becomes
                        // 56.8, which is 20 cents off a sung 57. A reading held under a wrong note
                        // thus still counts by its real pitch.
                        held.push_back(event.note + event.cents / 100);
                    }
                }
                // A right note-on without a single voiced reading during the hold also counts as
                // missed, since it leaves no pitch to compare.
                if (!found || held.empty()) {
                    ++missed;
                    missedNotes += " " + std::to_string(note);
                    continue;
                }
                errors.add(std::abs(median(held) - note) * 100);
            }
            std::printf("%-30s %-7s %6d %8.1f %8.1f %8.1f %7d %7d %7d\n", nameOf(voice),
                std::isinf(snr) ? "clean" : "10 dB", notes, errors.median(), errors.percentile(90), errors.worst(),
                missed, wrongOctave, wrongClass);
            if (!missedNotes.empty())
                std::printf("  missed:%s\n", missedNotes.c_str());
        }
    }
}

// Takes the capture's events on a thread of its own, as soon as it is woken,
// as the GUI thread does: the moment each note-on is handed over.
class Taker {
public:
    struct Note {
        int note;
        std::int64_t onsetNs; // as the capture timed it
        std::int64_t deliveredNs;
    };

    // Called from the callback given to the capture. The flag is set under the mutex, so a wake
    // that comes before the thread waits is not lost: the wait's predicate sees it and returns at
    // once.
    void wake()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        woken_ = true;
        ready_.notify_one();
    }
    // The thread keeps a reference to the capture and pops from it, so stop() has to be called
    // before the capture is destroyed.
    void run(PulseCapture &capture)
    {
        thread_ = std::thread([this, &capture] {
            std::unique_lock<std::mutex> lock(mutex_);
            while (!stopping_) {
                // The mutex is let go only inside this wait. A wake() or stop() during the
                // draining below therefore blocks until the queue is empty and is seen at the next
                // wait.
                ready_.wait(lock, [this] { return woken_ || stopping_; });
                woken_ = false;
                VoiceEvent event;
                // Empties the queue on each wake, as several events may stand behind one flag.
                // After a stop that ends the wait, this loop still runs once more, so events
                // already queued are kept.
                while (capture.events().pop(event)) {
                    if (event.kind == VoiceEvent::NoteOn)
                        notes_.push_back({event.note, event.timeNs, nowNs()});
                }
            }
        });
    }
    // Joins before copying the notes: once the thread has ended, nothing else writes to them and
    // they can be read without the mutex. A taker that was never run is not joinable and returns
    // an empty list.
    std::vector<Note> stop()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            ready_.notify_one();
        }
        if (thread_.joinable())
            thread_.join();
        return notes_;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    bool woken_ = false;
    bool stopping_ = false;
    std::vector<Note> notes_;
    std::thread thread_;
};

// Listens to the sink's monitor, the taker taking what is heard, once the
// stream runs.
std::unique_ptr<PulseCapture> listen(Taker &taker)
{
    std::string error;
    // The callback holds a reference to the taker, which must outlive the capture. The callers
    // declare the taker first, so the capture is destroyed before it.
    auto capture = PulseCapture::start(
        VoiceRig::microphone, [&taker] { taker.wake(); }, error);
    if (!capture) {
        std::printf("cannot listen: %s\n", error.c_str());
        return nullptr;
    }
    taker.run(*capture);
    // A sample rate of 0 means the stream does not run yet. The wait ends with either a rate or a
    // failure text, and the failure is checked first afterwards.
    while (capture->sampleRate() == 0 && capture->failure().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!capture->failure().empty()) {
        std::printf("cannot listen: %s\n", capture->failure().c_str());
        // Ends the taker's thread before the return destroys the capture it pops from.
        taker.stop();
        return nullptr;
    }
    return capture;
}

// A note with its rendered samples. The signal's onset is an index into those samples, after the
// leading silence, and latency() relies on it to place the note in the recording.
struct Played {
    int note;
    VoiceSignals::Signal signal;
};

// Plays the notes one after another into the sink until stop is set (or,
// with once, through the list once).
void playLoop(const std::vector<Played> &notes, const std::atomic<bool> &stop, bool once)
{
    // Mono floats at the rate the signals were rendered at, so one sample is one frame and a note
    // lasts exactly as many frames as it has samples.
    const pa_sample_spec format {PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(rate), 1};
    int error = 0;
    pa_simple *stream = pa_simple_new(nullptr, "Singer", PA_STREAM_PLAYBACK, PrivatePulseServer::sinkName, "Sung notes",
        &format, nullptr, nullptr, &error);
    if (!stream) {
        std::printf("cannot play into the sink: %s\n", pa_strerror(error));
        return;
    }
    // One stream serves all the notes, so they follow each other without a gap of their own. The
    // break below leaves only the inner loop; the condition at the end then sees the same flag and
    // ends the outer one.
    do {
        for (const Played &played : notes) {
            if (stop.load())
                break;
            // Blocks while the stream's buffer is full, which paces the loop. The stop flag is
            // looked at only between notes, so a note already begun is written to its end.
            pa_simple_write(stream, played.signal.samples.data(), played.signal.samples.size() * sizeof(float), &error);
        }
    } while (!once && !stop.load());
    // Waits until what was written has been played; freeing the stream straight away would cut off
    // the last note.
    pa_simple_drain(stream, &error);
    pa_simple_free(stream);
}

std::vector<Played> notesToSing()
{
    std::vector<Played> notes;
    // 98 Hz first, the goal's own case; then across the range.
    const std::pair<Voice, int> list[] = {{Voice::Vibrato, 43}, {Voice::Oohs, 43}, {Voice::Oohs, 55}, {Voice::Aahs, 64},
        {Voice::Vibrato, 57}, {Voice::Oohs, 72}, {Voice::Vibrato, 81}, {Voice::Oohs, 64}};
    for (const auto &[voice, note] : list)
        notes.push_back({note, sungNote(voice, note, 0.4, 1.0)});
    return notes;
}

// Plays a known sequence, then pairs each sung note with a note-on the taker received. The
// reference is the onset as the recorder got it, so the delay of playing into the sink does not
// count.
void latency(PulseRig &rig, const std::vector<Played> &notes)
{
    std::printf("\n== onset to note-on handed over, through PulseAudio (%d-frame fragments) ==\n",
        PulseCapture::fragmentFrames);
    Taker taker;
    auto capture = listen(taker);
    if (!capture)
        return;
    // The notes three times over, in one stream: where each begins in it
    // is known from the first one's onset in the recording.
    std::vector<Played> sung;
    for (int round = 0; round < 3; ++round)
        sung.insert(sung.end(), notes.begin(), notes.end());
    const std::atomic<bool> stop {false};
    playLoop(sung, stop, true);
    // Leaves time for the last note's events to reach the taker before it is stopped.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The taker is stopped first, because its thread still uses the capture that the next line
    // destroys.
    const std::vector<Taker::Note> taken = taker.stop();
    capture.reset();
    rig.recorder().stop();

    Series delivered;
    Series delivered98;
    Series timestamp;
    const long first = rig.onsetFrom(0);
    // The recording holds two samples per frame, so its size is halved to compare with frame
    // numbers.
    const long frames = static_cast<long>(rig.recorder().samples().size() / 2);
    // Where the stream itself began in the recording. If the first onset is heard at frame 100000
    // and lies 19200 samples into its signal, the stream began at 80800; with a signal of 67200
    // samples, the second note's signal begins at 148000.
    long start = first - static_cast<long>(sung.front().signal.onset);
    std::size_t next = 0;
    int missed = 0;
    for (const Played &played : sung) {
        const long frame = start + static_cast<long>(played.signal.onset);
        start += static_cast<long>(played.signal.samples.size());
        // Notes beyond the end of the recording have no reference time, so they are left out and
        // not counted as missed.
        if (frame >= frames)
            break;
        const std::int64_t onsetNs
            = std::chrono::duration_cast<std::chrono::nanoseconds>(rig.recorder().timeOfFrame(frame).time_since_epoch())
                  .count();
        // Passes over note-ons that lie more than 200 ms before this onset; they belong to an
        // earlier note or to none.
        while (next < taken.size() && taken[next].onsetNs < onsetNs - 200'000'000)
            ++next;
        // A match is the same note, timed from 200 ms before to 600 ms after the onset. On a miss,
        // next stays where it is, so the same note-on can still match a later sung note.
        if (next == taken.size() || taken[next].note != played.note || taken[next].onsetNs > onsetNs + 600'000'000) {
            ++missed;
            continue;
        }
        const double ms = static_cast<double>(taken[next].deliveredNs - onsetNs) / 1e6;
        delivered.add(ms);
        // MIDI 43 is 98 Hz: 440 * 2^((43 - 69) / 12).
        if (played.note == 43)
            delivered98.add(ms);
        // Compares the onset as the capture timed it with the one in the recording, leaving out
        // the time taken to decide and hand over. Negative values mean the capture put it earlier.
        timestamp.add(static_cast<double>(taken[next].onsetNs - onsetNs) / 1e6);
        ++next;
    }
    std::printf("notes %zu, missed %d (hold %.0f ms)\n", delivered.size(), missed, 150.0);
    std::printf("onset -> note-on handed over: median %.1f ms, p90 %.1f ms, worst %.1f ms (goal <= 250 ms)\n",
        delivered.median(), delivered.percentile(90), delivered.worst());
    std::printf(
        "  at 98 Hz: median %.1f ms, worst %.1f ms (goal <= 300 ms)\n", delivered98.median(), delivered98.worst());
    std::printf("note-on's time less the onset received: median %.1f ms, best %.1f, worst %.1f ms\n",
        timestamp.median(), timestamp.best(), timestamp.worst());
}

// Keeps a player thread singing while this thread samples CPU time and memory. CPU is read for the
// capture's thread alone, memory for the whole process.
void run(const std::vector<Played> &notes, int seconds)
{
    std::printf("\n== listening for %d s, notes sung all along ==\n", seconds);
    Taker taker;
    auto capture = listen(taker);
    if (!capture)
        return;
    std::atomic<bool> stop {false};
    std::thread player([&] { playLoop(notes, stop, false); });
    // Past the start's own allocations.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long thread = capture->threadId();
    // CPU time used so far by the capture's thread, in nanoseconds, or 0 if the sample does not
    // list that thread. Only the difference of two readings is used.
    const auto cpuOf = [thread] {
        const ThreadCpu::Sample sample = ThreadCpu::sample();
        const auto found = sample.find(thread);
        return found == sample.end() ? std::uint64_t(0) : found->second.second;
    };
    const long rssStart = residentKb();
    long rssMost = rssStart;
    const std::uint64_t cpuStart = cpuOf();
    const auto start = Clock::now();
    // Memory is read once a second, so a shorter peak can go unseen. The last sleep may run past
    // the limit, which is why the elapsed time is measured afterwards and not taken from the
    // argument.
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        rssMost = std::max(rssMost, residentKb());
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const std::uint64_t cpu = cpuOf() - cpuStart;
    const long rssEnd = residentKb();
    stop.store(true);
    player.join();
    // Stopped while the capture still lives, as the taker's thread pops from it; the sample rate
    // and the count of events let go are read from the capture below.
    const std::size_t sung = taker.stop().size();
    // Nanoseconds of CPU over seconds of wall time: 600,000,000 ns in 60 s is 1 %.
    std::printf("capture thread CPU: %.2f %% of one core (goal <= 2 %%), at %.0f Hz\n",
        100.0 * static_cast<double>(cpu) / 1e9 / elapsed, capture->sampleRate());
    std::printf("resident memory: %ld kB after 2 s, %ld kB at the end, %ld kB at most\n", rssStart, rssEnd, rssMost);
    std::printf("notes sung %zu, events let go %llu\n", sung, static_cast<unsigned long long>(capture->dropped()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int seconds = 60;
    // Stops one short of the end, so a final --seconds without a value is ignored. A value that is
    // not a number reads as 0 and is raised to 1.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::max(1, std::atoi(argv[i + 1]));
    }
    std::printf("bench_voice: %u cores, aubio yinfast window %u hop %u, low-pass %.0f Hz, hold %.0f ms\n",
        std::thread::hardware_concurrency(), PitchTracker::windowFrames, PitchTracker::hopFrames,
        PitchTracker::lowPassHz, SungNoteRule::holdNs / 1e6);
    accuracy();
    const std::vector<Played> notes = notesToSing();
    {
        // The rig lives only in this block. Its server and its recorder, with the samples it
        // holds, are gone before run() measures memory against a server of its own.
        PulseRig rig;
        if (const std::string why = rig.startListening(); !why.empty()) {
            std::printf("no sound server of our own: %s\n", why.c_str());
            return 0;
        }
        std::printf("\nserver: %s\n", rig.server().serverName().c_str());
        latency(rig, notes);
    }
    PrivatePulseServer server;
    if (!server.running()) {
        std::printf("no sound server of our own: %s\n", server.error().c_str());
        return 0;
    }
    run(notes, seconds);
    return 0;
}
