#include "midi/synth/SynthEngine.h"

#include "midi/MidiErrors.h"
#include "midi/audio/AlsaConfiguration.h"
#include "midi/audio/AudioWait.h"
#include "midi/audio/LibraryMessages.h"
#include "midi/synth/AlsaSink.h"
#include "midi/synth/AudioOutput.h"
#include "midi/synth/FluidErrors.h"
#include "midi/synth/JackOutput.h"
#include "midi/synth/LoadedInstruments.h"
#include "midi/synth/PlaybackThread.h"
#include "midi/synth/PulseOutput.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SynthMessages.h"
#include "midi/synth/SynthRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

std::string joinLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += "\n  " + line;
    return text;
}

// SoundFonts are RIFF files. Checked first because FluidSynth's loaders
// complain on the terminal about anything else.
bool hasRiffHeader(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::string(magic, sizeof magic) == "RIFF";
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

// A SoundFont can load and still be unable to sound (a damaged file whose
// instrument list points at missing samples): this much of a note, rendered
// offline, shows whether it sounds. FluidSynth's silence is about 1e-8 RMS,
// a quiet note some 1e-3.
constexpr int checkFrames = 4800;
constexpr double audibleRms = 1e-5;

double rms(const std::vector<float> &samples)
{
    double sum = 0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

std::string seconds(std::chrono::milliseconds time)
{
    const auto whole = time.count() / 1000;
    const auto tenths = (time.count() % 1000) / 100;
    return std::to_string(whole) + (tenths ? "." + std::to_string(tenths) : "") + " seconds";
}

// What the user can do when the server an output played through stops.
std::string restartAdvice(SynthEngine::Backend backend)
{
    switch (backend) {
    case SynthEngine::Backend::PulseAudio:
        return "Check that the desktop's sound server (PulseAudio or PipeWire) is running";
    case SynthEngine::Backend::Alsa:
        return "Check that the sound card (or the sound server behind the ALSA device) is still there "
               "and not held by another program";
    case SynthEngine::Backend::Jack:
        break;
    }
    return "Check that the JACK server is running (start it again, for example with QjackCtl or "
           "\"jack_control start\")";
}

} // namespace

struct SynthEngine::Impl {
    std::vector<std::string> candidates;
    Output output;
    AudioConfig config;

    // Written by the loader (worker thread or open()), read after it is joined.
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    int loadResult = midierr::SynthFailed;
    std::vector<std::string> loadReport;
    std::string synthError;
    std::string soundFont;
    std::atomic<bool> loaded{false}; // soundFont may be read once this is set

    std::thread loader;
    bool loadStarted = false;
    // Once the synthesizer exists; every output renders through it.
    std::optional<SynthRenderer> renderer;
    std::unique_ptr<AudioOutput> audio;
    Backend backend = Backend::PulseAudio; // of audio
    bool open = false;
    double rate = preferredRate;
    std::string audioError;
    // Said once: the SoundFont the user chose could not be used.
    std::string userChoiceNotice;
    // Once the renderer exists: the instruments kept in memory.
    std::optional<LoadedInstruments> instruments;
    // Bank selects not posted yet: each waits for the next other message, so
    // that an instrument is loaded before the output wakes up to play the
    // bank select that comes before its program change. The last one per
    // channel and controller is all the audio thread needs.
    std::vector<TimedMessage> heldBankSelects;

    void load();
    bool canSound();
    void noteUserChoice(const std::string &used);
    std::int64_t beforePosting(std::uint32_t packed);
    bool holdBankSelect(std::uint32_t packed, std::int64_t sentNs);
    bool deliver(std::uint32_t packed, std::int64_t &sentNs);
    bool post(std::uint32_t packed, std::int64_t sentNs);
    int openAudio();
    void setRate(double newRate);
    void matchRate(double outputRate);
    void handOver();
    std::string noSoundFontText() const;
};

void SynthEngine::Impl::load()
{
    if (!synth) {
        settings = new_fluid_settings();
        if (settings) {
            fluid_settings_setnum(settings, "synth.sample-rate", preferredRate);
            // Only the samples of the instruments selected on some channel are
            // read into memory; the rest of the SoundFont stays on disk.
            fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
            // FluidSynth has channels in sixteens.
            fluid_settings_setint(settings, "synth.midi-channels", 2 * midiChannels);
            synth = new_fluid_synth(settings);
        }
        if (!synth) {
            synthError = "FluidSynth could not create a synthesizer (" + FluidErrors::last()
                + "). Reinstall the package libfluidsynth3 and start Tonvera again.";
            loadResult = midierr::SynthFailed;
            return;
        }
    }
    loadReport.clear();
    for (const std::string &path : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            loadReport.push_back(path + " (no .sf2 or .sf3 file in this folder)");
            continue;
        }
        if (!std::filesystem::exists(path, error)) {
            loadReport.push_back(path + " (not found)");
            continue;
        }
        if (!hasRiffHeader(path)) {
            loadReport.push_back(path + " (not a SoundFont)");
            continue;
        }
        FluidErrors::clear();
        // No channel gets an instrument yet: none is read before it is chosen.
        const int id = fluid_synth_sfload(synth, path.c_str(), 0);
        if (id == FLUID_FAILED) {
            loadReport.push_back(path + " (not a usable SoundFont: " + FluidErrors::last() + ")");
            continue;
        }
        if (!canSound()) {
            // Its reset gave the SoundFont a new id.
            fluid_synth_sfunload(synth, fluid_sfont_get_id(fluid_synth_get_sfont(synth, 0)), 1);
            loadReport.push_back(path + " (loads, but its instrument " + std::to_string(checkedProgram + 1)
                                 + " plays no sound: the file may be damaged)");
            continue;
        }
        soundFont = path;
        noteUserChoice(path);
        loaded.store(true, std::memory_order_release);
        loadResult = midierr::Ok;
        return;
    }
    loadResult = midierr::NoSoundFont;
}

// Plays a note of the instrument the program starts with, offline, and
// returns the synthesizer to its power-on state afterwards. Runs before any
// audio output has the synthesizer.
bool SynthEngine::Impl::canSound()
{
    fluid_synth_bank_select(synth, 0, 0);
    fluid_synth_program_change(synth, 0, checkedProgram);
    fluid_synth_noteon(synth, 0, 60, 100);
    std::vector<float> block(2 * static_cast<std::size_t>(checkFrames));
    fluid_synth_write_float(synth, checkFrames, block.data(), 0, 2, block.data(), 1, 2);
    const bool sounds = rms(block) > audibleRms;
    fluid_synth_all_sounds_off(synth, -1);
    SynthMessages::reset(synth);
    setRate(rate); // empties reverb and chorus
    // FluidSynth stops the cut voice at its next block: rendered here, or the
    // first note played would start on the voice's state, with a step.
    static_assert(checkFrames % SynthRenderer::blockFrames == 0);
    fluid_synth_write_float(synth, SynthRenderer::blockFrames, block.data(), 0, 2, block.data(), 1, 2);
    return sounds;
}

void SynthEngine::Impl::noteUserChoice(const std::string &used)
{
    const char *chosen = std::getenv(SoundFontLocator::environmentVariable);
    if (!chosen || !*chosen || used == chosen || loadReport.empty())
        return;
    const std::string &why = loadReport.front(); // the user's choice is tried first
    if (why.rfind(chosen, 0) != 0)
        return;
    userChoiceNotice = std::string("The SoundFont chosen with ") + SoundFontLocator::environmentVariable
        + " cannot be used: " + why + ".\nThe built-in synthesizer uses " + used + " instead.";
}

// On the sending thread, before the message is posted: keeps each channel's
// bank, and has a program change's instrument read into memory here, so that
// the audio thread's program change finds it loaded. Returns how long that
// took.
std::int64_t SynthEngine::Impl::beforePosting(std::uint32_t packed)
{
    const int channel = static_cast<int>(packed & 0x0F);
    const int data1 = static_cast<int>((packed >> 8) & 0x7F);
    const int data2 = static_cast<int>((packed >> 16) & 0x7F);
    switch (packed & 0xF0) {
    case 0xB0:
        instruments->bankSelect(channel, data1, data2);
        return 0;
    case 0xC0: {
        const std::int64_t start = SynthRenderer::nowNs();
        // Posted after the bank selects held back for it.
        instruments->select(channel, data1, renderer->posted() + heldBankSelects.size() + 1);
        return SynthRenderer::nowNs() - start;
    }
    default:
        if ((packed & 0xFF) == 0xFF)
            instruments->reset();
        return 0;
    }
}

bool SynthEngine::Impl::holdBankSelect(std::uint32_t packed, std::int64_t sentNs)
{
    const int data1 = static_cast<int>((packed >> 8) & 0x7F);
    if ((packed & 0xF0) != 0xB0 || (data1 != 0 && data1 != 32))
        return false;
    const auto sameController = [packed](const TimedMessage &held) {
        return (held.packed & 0xFFFF) == (packed & 0xFFFF);
    };
    std::erase_if(heldBankSelects, sameController);
    heldBankSelects.push_back(TimedMessage{packed, sentNs});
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
    return audio ? audio->post(packed, sentNs) : renderer->post(packed, sentNs);
}

void SynthEngine::Impl::handOver()
{
    if (loader.joinable())
        loader.join();
}

// FluidSynth 2.3 can follow an output's rate, and empty its reverb and chorus,
// only through this call, deprecated for being unsafe while audio runs: it is
// called only while no audio thread runs. It also silences every voice.
void SynthEngine::Impl::setRate(double newRate)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    fluid_synth_set_sample_rate(synth, static_cast<float>(newRate));
#pragma GCC diagnostic pop
    rate = newRate;
}

void SynthEngine::Impl::matchRate(double outputRate)
{
    if (outputRate != rate)
        setRate(outputRate);
}

int SynthEngine::Impl::openAudio()
{
    using AudioWait::Clock;
    // One limit for the whole search: a server that does not answer costs
    // that time once, and each route after it only a moment.
    const Clock::time_point limit = Clock::now() + AudioWait::answerTime;
    const auto deadline = [limit] { return std::max(limit, Clock::now() + AudioWait::lateRouteTime); };
    const std::string late = "does not answer (no reply within " + seconds(AudioWait::answerTime) + ")";
    std::vector<std::string> tried;
    bool serverSilent = false; // the sound server accepted us, then did not answer
    for (const Backend route : config.order) {
        std::string error;
        if (route == Backend::PulseAudio) {
            const PulseOutput::Buffer buffer{config.pulseBufferFrames, config.pulseRequestFrames,
                                             std::max(config.pulseBufferFrames, config.pulseMaxBufferFrames)};
            bool noAnswer = false;
            auto pulse = PulseOutput::open(preferredRate, buffer, config.realtime, deadline(), error, noAnswer);
            if (pulse) {
                matchRate(pulse->sampleRate());
                pulse->start(*renderer, config.idleSeconds);
                audio = std::move(pulse);
                backend = route;
                return midierr::Ok;
            }
            serverSilent = serverSilent || noAnswer;
            tried.push_back("PulseAudio (or PipeWire): " + (noAnswer ? "the sound server " + late : error));
        } else if (route == Backend::Alsa) {
            const std::string device = "ALSA device \"" + config.alsaDevice + "\": ";
            // After the sound server failed to answer, ALSA (which asks it
            // while reading its configuration) gets no further wait.
            if (!AlsaConfiguration::ready(serverSilent ? Clock::now() : deadline())) {
                tried.push_back(device + "not tried: ALSA is waiting for the sound server, which does not answer");
                serverSilent = true;
                continue;
            }
            if (serverSilent && AlsaConfiguration::goesThroughSoundServer(config.alsaDevice)) {
                tried.push_back(device + "not tried: it plays through the same sound server");
                continue;
            }
            struct Opened {
                std::unique_ptr<AlsaSink> sink;
                std::string error;
            };
            auto opened = AudioWait::callUntil(deadline(), [c = config] {
                Opened result;
                result.sink = AlsaSink::open(c.alsaDevice, preferredRate, c.alsaPeriodFrames, c.alsaPeriods,
                                             result.error);
                return result;
            });
            if (opened && opened->sink) {
                matchRate(opened->sink->sampleRate());
                audio = std::make_unique<PlaybackThread>(*renderer, std::move(opened->sink), config.idleSeconds,
                                                        config.realtime);
                backend = route;
                return midierr::Ok;
            }
            tried.push_back(device + (opened ? opened->error : "the device " + late));
        } else {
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
                matchRate(opened->jack->sampleRate());
                if (opened->jack->start(*renderer, config.idleSeconds, error)) {
                    audio = std::move(opened->jack);
                    backend = route;
                    return midierr::Ok;
                }
            } else {
                error = opened ? opened->error : "the JACK server " + late;
            }
            tried.push_back("JACK: " + error);
        }
    }
    if (serverSilent) {
        audioError = "The built-in synthesizer could not open an audio output: the sound server does not "
                     "answer. Tried:"
            + joinLines(tried)
            + "\nThe sound server (PulseAudio or PipeWire) accepted the connection but gave no answer: it may "
              "be stopped or hanging. Restart it (for example with \"systemctl --user restart "
              "pipewire-pulse\" or \"pulseaudio -k\"), then open the built-in synthesizer again in Options, "
              "or choose a MIDI output port there.";
        return midierr::NoAudioOutput;
    }
    audioError = "The built-in synthesizer could not open an audio output. Tried:"
        + joinLines(tried)
        + "\nStart your desktop's sound server (PulseAudio or PipeWire, for example with "
          "\"systemctl --user start pipewire-pulse\" or \"pulseaudio --start\"), check that a "
          "sound card is present and not held by another program, then open the built-in "
          "synthesizer again in Options, or choose a MIDI output port there.";
    return midierr::NoAudioOutput;
}

std::string SynthEngine::Impl::noSoundFontText() const
{
    return std::string("The built-in synthesizer found no General MIDI SoundFont. Looked for:")
        + joinLines(loadReport)
        + "\nInstall one with \"sudo apt install timgm6mb-soundfont\" (small, quick to load) or "
          "\"sudo apt install fluid-soundfont-gm\" (larger, richer sound), then open the "
          "built-in synthesizer again in Options. To use another SoundFont, start Tonvera with "
          "the environment variable "
        + SoundFontLocator::environmentVariable + " set to the path of a .sf2 or .sf3 file.";
}

SynthEngine::SynthEngine(std::vector<std::string> soundFonts, Output output)
    : d(std::make_unique<Impl>())
{
    d->candidates = std::move(soundFonts);
    d->output = output;
    // libjack starts a server for a client unless told not to; we only ever
    // play through one the user already runs.
    setenv("JACK_NO_START_SERVER", "1", 1);
    FluidErrors::install();
    LibraryMessages::install();
}

SynthEngine::~SynthEngine()
{
    d->handOver();
    close();
    d->audio.reset();
    if (d->synth)
        delete_fluid_synth(d->synth);
    if (d->settings)
        delete_fluid_settings(d->settings);
}

std::vector<std::string> SynthEngine::defaultSoundFonts()
{
    return SoundFontLocator::fromEnvironment();
}

void SynthEngine::preload()
{
    if (d->loadStarted)
        return;
    d->loadStarted = true;
    d->loader = std::thread([impl = d.get()] { impl->load(); });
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

SynthEngine::AudioConfig SynthEngine::audioConfig() const
{
    return d->config;
}

int SynthEngine::open()
{
    if (d->open)
        return midierr::Ok;
    d->handOver();
    d->loadStarted = true;
    if (d->loadResult != midierr::Ok)
        d->load(); // again: a SoundFont may have been installed since
    if (d->loadResult != midierr::Ok)
        return d->loadResult;
    if (!d->renderer) {
        d->renderer.emplace(d->synth);
        d->instruments.emplace(d->synth, loadingChannel);
    }
    if (d->audio && !d->audio->failed()) {
        d->audio->attach();
    } else if (d->output == Output::Offline) {
        d->renderer->start(d->rate, d->config.idleSeconds, 0);
    } else {
        d->audio.reset();
        const int result = d->openAudio();
        if (result != midierr::Ok)
            return result;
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
    fluid_synth_all_sounds_off(d->synth, -1);
    SynthMessages::reset(d->synth);
    d->instruments->reset();
    d->heldBankSelects.clear();
    // Without this the reverb would play its tail at the next open.
    d->setRate(d->rate);
    d->renderer->reset();
    d->open = false;
}

bool SynthEngine::isOpen() const
{
    return d->open;
}

int SynthEngine::send(std::uint32_t packed)
{
    return send(packed, Clock::now());
}

int SynthEngine::send(std::uint32_t packed, Clock::time_point sent)
{
    if (!d->open)
        return midierr::InvalidHandle;
    if (d->audio && d->audio->failed()) {
        d->audioError = "The audio output of the built-in synthesizer (" + d->audio->name()
            + ") stopped: " + d->audio->failure() + ".\n" + restartAdvice(d->backend)
            + ", then close and open the built-in synthesizer again in Options, or choose another "
              "device there.";
        return midierr::NoAudioOutput;
    }
    if (!SynthMessages::isValid(packed)) {
        d->synthError = "The built-in synthesizer was sent " + hex(packed)
            + ", which is not a MIDI message (its first byte must be 0x80 or more).";
        return midierr::SynthFailed;
    }
    std::int64_t sentNs = std::chrono::duration_cast<std::chrono::nanoseconds>(sent.time_since_epoch()).count();
    d->instruments->release(d->renderer->handled());
    bool taken = true;
    // A channel given no instrument since the reset plays the first of its
    // bank (the piano, or the drum kit), read when it first plays.
    const int channel = static_cast<int>(packed & 0x0F);
    if (SynthMessages::startsNote(packed) && !d->instruments->hasInstrument(channel))
        taken = d->deliver(0xC0u | static_cast<std::uint32_t>(channel), sentNs);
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

std::string SynthEngine::errorText(int code) const
{
    switch (code) {
    case midierr::Ok:
        return {};
    case midierr::NoSoundFont:
        return d->noSoundFontText();
    case midierr::NoAudioOutput:
        return !d->audioError.empty() ? d->audioError
                                      : "The built-in synthesizer has no audio output open.";
    case midierr::SynthFailed:
        return d->synthError;
    case midierr::InvalidHandle:
        return "The built-in synthesizer is not open. Open Options and close the window to open "
               "it again.";
    default:
        return "The built-in synthesizer reported error " + std::to_string(code) + ".";
    }
}

std::string SynthEngine::takeNotice()
{
    d->handOver();
    return std::exchange(d->userChoiceNotice, std::string());
}

std::string SynthEngine::soundFontPath() const
{
    return d->loaded.load(std::memory_order_acquire) ? d->soundFont : std::string();
}

std::string SynthEngine::audioOutputName() const
{
    return d->open && d->audio ? d->audio->name() : std::string();
}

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
    if (!d->renderer || d->output != Output::Offline || d->loader.joinable()) {
        std::fill(interleaved, interleaved + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
        return;
    }
    d->renderer->renderNow(SynthRenderer::Buffer::interleaved(interleaved), frames);
}

void SynthEngine::renderOffline(float *interleaved, int frames, Clock::time_point firstFrameHeard)
{
    if (!d->renderer || d->output != Output::Offline || d->loader.joinable()) {
        std::fill(interleaved, interleaved + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
        return;
    }
    const std::int64_t heardNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(firstFrameHeard.time_since_epoch()).count();
    d->renderer->render(SynthRenderer::Buffer::interleaved(interleaved), frames, heardNs);
}

double SynthEngine::sampleRate() const
{
    return d->rate;
}
