#include "midi/synth/SynthEngine.h"

#include "midi/audio/AlsaConfiguration.h"
#include "midi/audio/AudioWait.h"
#include "midi/audio/LibraryMessages.h"
#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/AlsaSink.h"
#include "midi/synth/AudioOutput.h"
#include "midi/synth/AudioRoutes.h"
#include "midi/synth/FluidDelete.h"
#include "midi/synth/FluidErrors.h"
#include "midi/synth/JackOutput.h"
#include "midi/synth/LoadedInstruments.h"
#include "midi/synth/PlaybackThread.h"
#include "midi/synth/PulseOutput.h"
#include "midi/synth/SoundFontLoad.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SynthMessages.h"
#include "midi/synth/SynthRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// What sound servers and cards run at today; the server converts otherwise.
constexpr double preferredRate = 48000.0;

// FluidSynth gets channels beyond the 16 a MIDI message can address; the
// first of them reads instruments into memory (see LoadedInstruments).
constexpr int midiChannels = LoadedInstruments::midiChannels;
constexpr int loadingChannel = midiChannels;

constexpr auto loadLimit = SynthEngine::soundFontTimeLimit;

// How often the synthesizer looks for an audio output while it has none.
constexpr std::chrono::seconds probeInterval {1};

std::string joinLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += "\n  " + line;
    return text;
}

std::string hex(std::uint32_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value);
    return "0x" + text;
}

std::string seconds(std::chrono::milliseconds time)
{
    const auto whole = time.count() / 1000;
    const auto tenths = (time.count() % 1000) / 100;
    return std::to_string(whole) + (tenths ? "." + std::to_string(tenths) : "") + " seconds";
}

using Backend = SynthEngine::Backend;
using AudioConfig = SynthEngine::AudioConfig;

// An audio output connected, not started yet: made on any thread, started
// by the engine. What was tried on the way says why none connected.
struct Connection {
    Backend route = Backend::PulseAudio;
    std::unique_ptr<PulseOutput> pulse;
    std::unique_ptr<AlsaSink> alsa;
    std::unique_ptr<JackOutput> jack;
    std::vector<std::string> tried;
    bool serverSilent = false; // the sound server accepted us, then did not answer
};

// What a route says of a server or device that let its time pass.
std::string noReply() { return "does not answer (no reply within " + seconds(AudioWait::answerTime) + ")"; }

bool connectPulse(
    const AudioConfig &config, const AudioRoutes::Deadline &deadline, Connection &connection, std::string &why)
{
    const PulseOutput::Buffer buffer {config.pulseBufferFrames, config.pulseRequestFrames,
        std::max(config.pulseBufferFrames, config.pulseMaxBufferFrames)};
    bool noAnswer = false;
    connection.pulse = PulseOutput::open(preferredRate, buffer, config.realtime, deadline(), why, noAnswer);
    if (connection.pulse)
        return true;
    connection.serverSilent = connection.serverSilent || noAnswer;
    if (noAnswer)
        why = "the sound server " + noReply();
    return false;
}

bool connectAlsa(
    const AudioConfig &config, const AudioRoutes::Deadline &deadline, Connection &connection, std::string &why)
{
    // After the sound server failed to answer, ALSA (which asks it while
    // reading its configuration) gets no further wait.
    if (!AlsaConfiguration::ready(connection.serverSilent ? AudioWait::Clock::now() : deadline())) {
        why = "not tried: ALSA is waiting for the sound server, which does not answer";
        connection.serverSilent = true;
        return false;
    }
    if (connection.serverSilent && AlsaConfiguration::goesThroughSoundServer(config.alsaDevice)) {
        why = "not tried: it plays through the same sound server";
        return false;
    }
    struct Opened {
        std::unique_ptr<AlsaSink> sink;
        std::string error;
    };
    auto opened = AudioWait::callUntil(deadline(), [c = config] {
        Opened result;
        result.sink = AlsaSink::open(c.alsaDevice, preferredRate, c.alsaPeriodFrames, c.alsaPeriods, result.error);
        return result;
    });
    if (opened && opened->sink) {
        connection.alsa = std::move(opened->sink);
        return true;
    }
    why = opened ? opened->error : "the device " + noReply();
    return false;
}

bool connectJack(const AudioConfig &, const AudioRoutes::Deadline &deadline, Connection &connection, std::string &why)
{
    struct Opened {
        std::unique_ptr<JackOutput> jack;
        std::string error;
    };
    auto opened = AudioWait::callUntil(deadline(), [] {
        Opened result;
        result.jack = JackOutput::open(result.error);
        return result;
    });
    if (opened && opened->jack) {
        connection.jack = std::move(opened->jack);
        return true;
    }
    why = opened ? opened->error : "the JACK server " + noReply();
    return false;
}

// The routes to an audio output; AudioConfig::order says which are tried,
// in which order.
struct Route {
    Backend backend;
    // As the report of what was tried names it.
    std::string (*name)(const AudioConfig &config);
    bool (*connect)(
        const AudioConfig &config, const AudioRoutes::Deadline &deadline, Connection &connection, std::string &why);
    // What the user can do when the server an output played through stops.
    const char *restartAdvice;
};

const Route routes[] = {
    {Backend::PulseAudio, [](const AudioConfig &) -> std::string { return "PulseAudio (or PipeWire)"; }, connectPulse,
        "Check that the desktop's sound server (PulseAudio or PipeWire) is running"},
    {Backend::Alsa, [](const AudioConfig &config) { return "ALSA device \"" + config.alsaDevice + "\""; }, connectAlsa,
        "Check that the sound card (or the sound server behind the ALSA device) is still there "
        "and not held by another program"},
    {Backend::Jack, [](const AudioConfig &) -> std::string { return "JACK"; }, connectJack,
        "Check that the JACK server is running (start it again, for example with QjackCtl or "
        "\"jack_control start\")"},
};

const Route &routeOf(Backend backend)
{
    return *std::find_if(
        std::begin(routes), std::end(routes), [backend](const Route &route) { return route.backend == backend; });
}

} // namespace

struct SynthEngine::Impl {
    std::vector<std::string> candidates;
    Output output;
    AudioConfig config;

    // Members go in the reverse order of their declaration, so each may
    // point only at members declared before it: the synthesizer at its
    // settings, the renderer and the instruments at the synthesizer, the
    // audio output (whose thread renders) at the renderer. The probe, last,
    // ends its thread before anything else goes.

    // Taken over from the SoundFont search once it has found one.
    FluidSettingsHandle settings;
    FluidSynthHandle synth;
    int loadResult = midierr::SynthFailed;
    std::vector<std::string> loadReport;
    std::string synthError;
    std::string soundFont;
    std::atomic<bool> loaded {false}; // soundFont may be read once this is set

    // The SoundFont search under way, and the paths of the search left to
    // try after it; each file gets loadLimit.
    std::unique_ptr<SoundFontLoad> search;
    std::size_t searchFrom = 0;
    bool loadStarted = false;
    // Once the synthesizer exists; every output renders through it.
    std::optional<SynthRenderer> renderer;
    std::unique_ptr<AudioOutput> audio;
    Backend backend = Backend::PulseAudio; // of audio
    bool open = false;
    double rate = preferredRate;
    std::string audioError;
    // Said once: the SoundFont the user chose could not be used, or one
    // was passed over for taking too long.
    std::string userChoiceNotice;
    std::vector<std::string> slowFiles;
    // Once the renderer exists: the instruments kept in memory.
    std::optional<LoadedInstruments> instruments;
    // Bank selects not posted yet: each waits for the next other message, so
    // that an instrument is loaded before the output wakes up to play the
    // bank select that comes before its program change. The last one per
    // channel and controller is all the audio thread needs.
    std::vector<TimedMessage> heldBankSelects;

    // Said once, until an output is had again: the synthesizer plays into
    // nothing for now.
    bool audioNoticeGiven = false;
    std::string audioNotice;
    struct Probe {
        std::mutex mutex;
        std::condition_variable wake;
        std::thread thread;
        AudioConfig config;
        bool wanted = false;
        bool stop = false;
        bool answered = false; // an output could be connected
        ~Probe()
        {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                stop = true;
            }
            wake.notify_all();
            if (thread.joinable())
                thread.join();
        }
    } probe;

    void startSearch();
    void load();
    void noteUserChoice(const std::string &used);
    std::int64_t beforePosting(std::uint32_t packed);
    bool holdBankSelect(std::uint32_t packed, std::int64_t sentNs);
    bool deliver(std::uint32_t packed, std::int64_t &sentNs);
    bool post(std::uint32_t packed, std::int64_t sentNs);
    static Connection connect(const AudioConfig &config);
    int openAudio();
    int startAudio(Connection &connection);
    void startProbing();
    void probeLoop();
    bool takeProbed();
    bool applyWithoutOutput(std::uint32_t packed);
    void setRate(double newRate);
    void matchRate(double outputRate);
    std::string noSoundFontText() const;
};

void SynthEngine::Impl::startSearch()
{
    if (search || searchFrom >= candidates.size())
        return;
    search = std::make_unique<SoundFontLoad>(
        std::vector<std::string>(candidates.begin() + static_cast<std::ptrdiff_t>(searchFrom), candidates.end()),
        preferredRate, 2 * midiChannels, checkedProgram);
}

// Waits for the search, each file at most loadLimit: a file that takes longer
// is left loading on its thread, and the files after it are searched anew.
void SynthEngine::Impl::load()
{
    if (!search) {
        searchFrom = 0;
        loadReport.clear();
        slowFiles.clear();
    }
    for (;;) {
        startSearch();
        if (!search) {
            loadResult = midierr::NoSoundFont;
            return;
        }
        const bool finished = search->wait(loadLimit);
        const std::vector<std::string> report = search->report();
        loadReport.insert(loadReport.end(), report.begin(), report.end());
        if (finished)
            break;
        const std::size_t slow = searchFrom + search->stuckAt();
        loadReport.push_back(candidates[slow] + " (did not finish loading within " + seconds(loadLimit)
            + ": a slow or hung disk or network share, or a file another program holds)");
        slowFiles.push_back(candidates[slow]);
        search.reset();
        searchFrom = slow + 1;
    }
    SoundFontLoad::Result result = search->take();
    search.reset();
    searchFrom = 0;
    if (result.synthFailed) {
        synthError = result.synthError;
        loadResult = midierr::SynthFailed;
        return;
    }
    if (!result.synth) {
        loadResult = midierr::NoSoundFont;
        return;
    }
    settings = std::move(result.settings);
    synth = std::move(result.synth);
    soundFont = result.path;
    noteUserChoice(soundFont);
    loaded.store(true, std::memory_order_release);
    loadResult = midierr::Ok;
}

void SynthEngine::Impl::noteUserChoice(const std::string &used)
{
    const char *chosen = std::getenv(SoundFontLocator::environmentVariable);
    const std::string &why = loadReport.empty() ? used : loadReport.front(); // the user's choice is tried first
    if (chosen && *chosen && used.rfind(chosen, 0) != 0 && why.rfind(chosen, 0) == 0) {
        userChoiceNotice = std::string("The SoundFont chosen with ") + SoundFontLocator::environmentVariable
            + " cannot be used: " + why + ".\nThe built-in synthesizer uses " + used + " instead.";
        return;
    }
    if (slowFiles.empty())
        return;
    userChoiceNotice = "The built-in synthesizer gave up on a SoundFont that did not finish loading within "
        + seconds(loadLimit) + ":" + joinLines(slowFiles) + "\nIt uses " + used + " instead.";
}

// On the sending thread, before the message is posted: keeps each channel's
// bank, and has a program change's instrument read into memory here, so that
// the audio thread's program change finds it loaded. Returns how long that
// took.
std::int64_t SynthEngine::Impl::beforePosting(std::uint32_t packed)
{
    const ShortMessage message(packed);
    switch (message.kind()) {
    case ShortMessage::ControlChange:
        instruments->bankSelect(message.channel(), message.controller(), message.value());
        return 0;
    case ShortMessage::ProgramChange: {
        const std::int64_t start = SynthRenderer::nowNs();
        // Posted after the bank selects held back for it.
        instruments->select(message.channel(), message.data1(), renderer->posted() + heldBankSelects.size() + 1);
        return SynthRenderer::nowNs() - start;
    }
    case ShortMessage::SystemReset: instruments->reset(); return 0;
    default: return 0;
    }
}

bool SynthEngine::Impl::holdBankSelect(std::uint32_t packed, std::int64_t sentNs)
{
    const ShortMessage message(packed);
    if (!message.isControlChange(ShortMessage::BankSelectMsb) && !message.isControlChange(ShortMessage::BankSelectLsb))
        return false;
    const auto sameController = [message](const TimedMessage &held) {
        const ShortMessage other(held.packed);
        return other.channel() == message.channel() && other.controller() == message.controller();
    };
    std::erase_if(heldBankSelects, sameController);
    heldBankSelects.push_back(TimedMessage {packed, sentNs});
    return true;
}

// A message that read its instrument, and the bank selects before it, count
// as sent once the instrument is in memory (sentNs moves on by that time):
// the output still plays them before any message sent afterwards, and none
// is late.
bool SynthEngine::Impl::deliver(std::uint32_t packed, std::int64_t &sentNs)
{
    const std::int64_t loadNs = beforePosting(packed);
    if (holdBankSelect(packed, sentNs))
        return true;
    bool taken = true;
    for (const TimedMessage &held : heldBankSelects)
        taken = post(held.packed, held.sentNs + loadNs) && taken;
    heldBankSelects.clear();
    sentNs += loadNs;
    return post(packed, sentNs) && taken;
}

bool SynthEngine::Impl::post(std::uint32_t packed, std::int64_t sentNs)
{
    if (audio)
        return audio->post(packed, sentNs);
    return output == Output::Audio ? applyWithoutOutput(packed) : renderer->post(packed, sentNs);
}

// FluidSynth 2.3 can follow an output's rate, and empty its reverb and chorus,
// only through this call, deprecated for being unsafe while audio runs: it is
// called only while no audio thread runs. It also silences every voice.
void SynthEngine::Impl::setRate(double newRate)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    fluid_synth_set_sample_rate(synth.get(), static_cast<float>(newRate));
#pragma GCC diagnostic pop
    rate = newRate;
}

void SynthEngine::Impl::matchRate(double outputRate)
{
    if (outputRate != rate)
        setRate(outputRate);
}

Connection SynthEngine::Impl::connect(const AudioConfig &config)
{
    Connection connection;
    std::vector<AudioRoutes::Route> tries;
    for (const Backend backend : config.order) {
        const Route &route = routeOf(backend);
        tries.push_back({route.name(config),
            [&config, &connection, &route](const AudioRoutes::Deadline &deadline, std::string &why) {
                return route.connect(config, deadline, connection, why);
            }});
    }
    AudioRoutes::Result result = AudioRoutes::connect(tries);
    if (result.connected)
        connection.route = config.order[*result.connected];
    connection.tried = std::move(result.tried);
    return connection;
}

int SynthEngine::Impl::openAudio()
{
    Connection connection = connect(config);
    return startAudio(connection);
}

int SynthEngine::Impl::startAudio(Connection &connection)
{
    if (connection.pulse) {
        matchRate(connection.pulse->sampleRate());
        connection.pulse->start(*renderer, config.idleSeconds);
        audio = std::move(connection.pulse);
    } else if (connection.alsa) {
        matchRate(connection.alsa->sampleRate());
        audio = std::make_unique<PlaybackThread>(
            *renderer, std::move(connection.alsa), config.idleSeconds, config.realtime);
    } else if (connection.jack) {
        matchRate(connection.jack->sampleRate());
        std::string error;
        if (connection.jack->start(*renderer, config.idleSeconds, error))
            audio = std::move(connection.jack);
        else
            connection.tried.push_back("JACK: " + error);
    }
    if (audio) {
        backend = connection.route;
        return midierr::Ok;
    }
    const std::string byItself = "\nThe built-in synthesizer stays open and connects to the audio output by "
                                 "itself as soon as one answers (it tries every second); the notes played "
                                 "meanwhile are not heard. To play through a MIDI port instead, choose it in "
                                 "Options.";
    if (connection.serverSilent) {
        audioError = "The built-in synthesizer could not open an audio output: the sound server does not "
                     "answer. Tried:"
            + joinLines(connection.tried)
            + "\nThe sound server (PulseAudio or PipeWire) accepted the connection but gave no answer: it may "
              "be stopped or hanging. Restart it (for example with \"systemctl --user restart "
              "pipewire-pulse\" or \"pulseaudio -k\")."
            + byItself;
        return midierr::NoAudioOutput;
    }
    audioError = "The built-in synthesizer could not open an audio output. Tried:" + joinLines(connection.tried)
        + "\nStart your desktop's sound server (PulseAudio or PipeWire, for example with "
          "\"systemctl --user start pipewire-pulse\" or \"pulseaudio --start\"), or check that a "
          "sound card is present and not held by another program."
        + byItself;
    return midierr::NoAudioOutput;
}

// The search for an audio output while the synthesizer has none: on a
// thread of its own, once a second, so that a server that does not answer
// never holds the window. It only tries the routes: the output that
// answered is opened again, at once, by the engine (an output must start
// rendering as soon as it is connected).
void SynthEngine::Impl::startProbing()
{
    {
        const std::lock_guard<std::mutex> lock(probe.mutex);
        probe.config = config;
        probe.wanted = true;
    }
    probe.wake.notify_all();
    if (!probe.thread.joinable())
        probe.thread = std::thread([this] { probeLoop(); });
}

void SynthEngine::Impl::probeLoop()
{
    std::unique_lock<std::mutex> lock(probe.mutex);
    while (!probe.stop) {
        probe.wake.wait(lock, [this] { return probe.stop || (probe.wanted && !probe.answered); });
        if (probe.stop)
            break;
        const AudioConfig wanted = probe.config;
        lock.unlock();
        const bool answered = [&] {
            const Connection connection = connect(wanted);
            return connection.pulse || connection.alsa || connection.jack;
        }();
        lock.lock();
        probe.answered = probe.answered || (answered && probe.wanted);
        probe.wake.wait_for(lock, probeInterval, [this] { return probe.stop; });
    }
}

// Opens the output once the search has found one answering; true once the
// engine has an output.
bool SynthEngine::Impl::takeProbed()
{
    {
        const std::lock_guard<std::mutex> lock(probe.mutex);
        if (!probe.wanted)
            return audio != nullptr;
        if (!probe.answered)
            return false;
        probe.wanted = false;
        probe.answered = false;
    }
    renderer->reset();
    if (openAudio() == midierr::Ok) {
        audioNoticeGiven = false;
        // Each channel's instrument is selected again, so that the output
        // plays it as before (the lost output took its samples with it).
        for (int channel = 0; channel < midiChannels; ++channel) {
            int font = 0, bank = 0, program = 0;
            if (instruments->hasInstrument(channel)
                && fluid_synth_get_program(synth.get(), channel, &font, &bank, &program) == FLUID_OK) {
                std::int64_t nowNs = SynthRenderer::nowNs();
                deliver(0xC0u | static_cast<std::uint32_t>(channel) | static_cast<std::uint32_t>(program) << 8, nowNs);
            }
        }
        return true;
    }
    startProbing();
    return false;
}

// Without an audio output nothing renders: a message that changes what a
// channel plays is applied at once (no audio thread runs), so that the notes
// played once an output is back sound as chosen; notes are not heard.
bool SynthEngine::Impl::applyWithoutOutput(std::uint32_t packed)
{
    if (ShortMessage(packed).kind() != ShortMessage::NoteOn)
        SynthMessages::apply(synth.get(), packed);
    return true;
}

std::string SynthEngine::Impl::noSoundFontText() const
{
    return std::string("The built-in synthesizer found no General MIDI SoundFont. Looked for:") + joinLines(loadReport)
        + "\nInstall one with \"sudo apt install timgm6mb-soundfont\" (small, quick to load) or "
          "\"sudo apt install fluid-soundfont-gm\" (larger, richer sound), then open the "
          "built-in synthesizer again in Options. To use another SoundFont, start Tonvera with "
          "the environment variable "
        + SoundFontLocator::environmentVariable + " set to the path of a .sf2 or .sf3 file.";
}

SynthEngine::SynthEngine(std::vector<std::string> soundFonts, Output output) : d(std::make_unique<Impl>())
{
    d->candidates = std::move(soundFonts);
    d->output = output;
    // libjack starts a server for a client unless told not to; we only ever
    // play through one the user already runs.
    setenv("JACK_NO_START_SERVER", "1", 1);
    FluidErrors::install();
    LibraryMessages::install();
}

// The rest goes with Impl's members, in their order.
SynthEngine::~SynthEngine() { close(); }

std::vector<std::string> SynthEngine::defaultSoundFonts() { return SoundFontLocator::fromEnvironment(); }

void SynthEngine::preload()
{
    if (d->loadStarted)
        return;
    d->loadStarted = true;
    d->startSearch();
    // ALSA reads its configuration beside the splash too, so that the audio
    // output finds it ready (see AlsaConfiguration).
    if (d->output == Output::Audio
        && std::find(d->config.order.begin(), d->config.order.end(), Backend::Alsa) != d->config.order.end())
        AlsaConfiguration::preload();
}

void SynthEngine::setAudioConfig(const AudioConfig &config)
{
    d->config = config;
    if (!d->open)
        d->audio.reset(); // the next open() follows the new settings
}

SynthEngine::AudioConfig SynthEngine::audioConfig() const { return d->config; }

int SynthEngine::open()
{
    if (d->open)
        return midierr::Ok;
    d->loadStarted = true;
    if (d->loadResult != midierr::Ok)
        d->load(); // again: a SoundFont may have been installed since
    if (d->loadResult != midierr::Ok)
        return d->loadResult;
    if (!d->renderer) {
        d->renderer.emplace(d->synth.get());
        d->instruments.emplace(d->synth.get(), loadingChannel);
    }
    if (d->audio && !d->audio->failed()) {
        d->audio->attach();
    } else if (d->output == Output::Offline) {
        d->renderer->start(d->rate, d->config.idleSeconds, 0);
    } else {
        d->audio.reset();
        // While the search for an output runs, it is asked; else the output
        // is opened here, and the search starts if none answers.
        bool searching = false;
        {
            const std::lock_guard<std::mutex> lock(d->probe.mutex);
            searching = d->probe.wanted;
        }
        if (searching)
            d->takeProbed();
        else if (d->openAudio() != midierr::Ok)
            d->startProbing();
        if (!d->audio && !d->audioNoticeGiven) {
            d->audioNotice = d->audioError;
            d->audioNoticeGiven = true;
        }
    }
    d->open = true;
    return midierr::Ok;
}

void SynthEngine::close()
{
    if (!d->open)
        return;
    // The output stops at once and drops what it still holds; only then is
    // the synthesizer ours again. An output that can wait, silent, for the
    // next open() stays connected.
    if (d->audio && !d->audio->detach())
        d->audio.reset();
    fluid_synth_all_sounds_off(d->synth.get(), -1);
    SynthMessages::reset(d->synth.get());
    d->instruments->reset();
    d->heldBankSelects.clear();
    // Without this the reverb would play its tail at the next open.
    d->setRate(d->rate);
    d->renderer->reset();
    d->open = false;
}

bool SynthEngine::isOpen() const { return d->open; }

int SynthEngine::send(std::uint32_t packed) { return send(packed, Clock::now()); }

int SynthEngine::send(std::uint32_t packed, Clock::time_point sent)
{
    if (!d->open)
        return midierr::InvalidHandle;
    if (d->audio && d->audio->failed()) {
        // Said once; the output is looked for again, and meanwhile every
        // message is taken.
        d->audioError = "The audio output of the built-in synthesizer (" + d->audio->name()
            + ") stopped: " + d->audio->failure() + ".\n" + routeOf(d->backend).restartAdvice
            + ": the built-in synthesizer connects to it again by itself as soon as it answers (it tries "
              "every second), and plays from there. To play through another device meanwhile, choose it in "
              "Options.";
        d->audio.reset();
        // The voices it was playing would sound on at the next output.
        fluid_synth_all_sounds_off(d->synth.get(), -1);
        d->setRate(d->rate);
        d->renderer->reset();
        d->audioNoticeGiven = true;
        d->startProbing();
        return midierr::NoAudioOutput;
    }
    if (d->output == Output::Audio && !d->audio)
        d->takeProbed();
    const ShortMessage message(packed);
    if (!message.hasStatus()) {
        d->synthError = "The built-in synthesizer was sent " + hex(packed)
            + ", which is not a MIDI message (its first byte must be 0x80 or more).";
        return midierr::SynthFailed;
    }
    std::int64_t sentNs = std::chrono::duration_cast<std::chrono::nanoseconds>(sent.time_since_epoch()).count();
    d->instruments->release(d->renderer->handled());
    bool taken = true;
    // A channel given no instrument since the reset plays the first of its
    // bank (the piano, or the drum kit), read when it first plays.
    if (message.isNoteOn() && !d->instruments->hasInstrument(message.channel()))
        taken = d->deliver(ShortMessage::programChange(message.channel(), 0).packed(), sentNs);
    if (!d->deliver(packed, sentNs) || !taken) {
        d->synthError = "The built-in synthesizer got more MIDI messages at once than it can "
                        "take; some were dropped.";
        return midierr::SynthFailed;
    }
    return midierr::Ok;
}

void SynthEngine::prepareInstrument(int channel, int program)
{
    // Reading an instrument holds FluidSynth's lock: not while the audio
    // thread may need it.
    if (!d->open || !d->renderer->idle() || channel < 0 || channel >= midiChannels || program < 0 || program > 127)
        return;
    d->instruments->prepare(channel, program);
}

void SynthEngine::sequenceStarts()
{
    if (d->renderer)
        d->renderer->sequenceStarts();
}

void SynthEngine::sequenceEnds()
{
    if (d->renderer)
        d->renderer->sequenceEnds();
}

std::string SynthEngine::errorText(int code) const
{
    switch (code) {
    case midierr::Ok: return {};
    case midierr::NoSoundFont: return d->noSoundFontText();
    case midierr::NoAudioOutput:
        return !d->audioError.empty() ? d->audioError : "The built-in synthesizer has no audio output open.";
    case midierr::SynthFailed: return d->synthError;
    case midierr::InvalidHandle:
        return "The built-in synthesizer is not open. Open Options and close the window to open "
               "it again.";
    default: return "The built-in synthesizer reported error " + std::to_string(code) + ".";
    }
}

std::string SynthEngine::takeNotice()
{
    std::string notice = std::exchange(d->userChoiceNotice, std::string());
    const std::string audio = std::exchange(d->audioNotice, std::string());
    return notice.empty() || audio.empty() ? notice + audio : notice + "\n\n" + audio;
}

std::string SynthEngine::audioOutputState() const
{
    if (d->output == Output::Offline || !d->renderer)
        return {};
    if (d->audio)
        return "Audio output: " + d->audio->name();
    return "Audio output: none answers yet (the built-in synthesizer looks for one every second)";
}

std::string SynthEngine::soundFontPath() const
{
    return d->loaded.load(std::memory_order_acquire) ? d->soundFont : std::string();
}

std::string SynthEngine::audioOutputName() const { return d->open && d->audio ? d->audio->name() : std::string(); }

std::string SynthEngine::audioPriority() const
{
    return d->open && d->audio ? d->audio->priority() : std::string();
}

SynthEngine::Timing SynthEngine::timing() const
{
    Timing timing;
    if (!d->renderer)
        return timing;
    timing.offsetMs = static_cast<double>(d->renderer->offsetNs()) / 1e6;
    timing.bufferFrames = d->open && d->audio ? d->audio->bufferFrames() : 0;
    timing.underruns = d->open && d->audio ? d->audio->underruns() : 0;
    timing.lateMessages = d->renderer->lateMessages();
    const std::int64_t tightest = d->renderer->tightestMarginNs();
    timing.tightestMarginMs = tightest == INT64_MAX ? 0.0 : static_cast<double>(tightest) / 1e6;
    return timing;
}

void SynthEngine::renderOffline(float *interleaved, int frames)
{
    if (!d->renderer || d->output != Output::Offline) {
        std::fill(interleaved, interleaved + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
        return;
    }
    d->renderer->renderNow(SynthRenderer::Buffer::interleaved(interleaved), frames);
}

void SynthEngine::renderOffline(float *interleaved, int frames, Clock::time_point firstFrameHeard)
{
    if (!d->renderer || d->output != Output::Offline) {
        std::fill(interleaved, interleaved + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
        return;
    }
    const std::int64_t heardNs
        = std::chrono::duration_cast<std::chrono::nanoseconds>(firstFrameHeard.time_since_epoch()).count();
    d->renderer->render(SynthRenderer::Buffer::interleaved(interleaved), frames, heardNs);
}

double SynthEngine::sampleRate() const { return d->rate; }
