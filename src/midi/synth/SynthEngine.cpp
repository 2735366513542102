#include "midi/synth/SynthEngine.h"

#include "midi/MidiErrors.h"
#include "midi/synth/AlsaSink.h"
#include "midi/synth/AudioOutput.h"
#include "midi/synth/FluidErrors.h"
#include "midi/synth/JackOutput.h"
#include "midi/synth/PlaybackThread.h"
#include "midi/synth/PulseOutput.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SynthMessages.h"
#include "midi/synth/SynthRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>

namespace {

// What sound servers and cards run at today; the server converts otherwise.
constexpr double preferredRate = 48000.0;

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
    bool open = false;
    double rate = preferredRate;
    std::string audioError;

    void load();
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
        if (fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED) {
            soundFont = path;
            loaded.store(true, std::memory_order_release);
            loadResult = midierr::Ok;
            return;
        }
        loadReport.push_back(path + " (not a usable SoundFont: " + FluidErrors::last() + ")");
    }
    loadResult = midierr::NoSoundFont;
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
    std::vector<std::string> tried;
    for (const Backend backend : config.order) {
        std::string error;
        if (backend == Backend::PulseAudio) {
            const PulseOutput::Buffer buffer{config.pulseBufferFrames, config.pulseRequestFrames,
                                             std::max(config.pulseBufferFrames, config.pulseMaxBufferFrames)};
            auto pulse = PulseOutput::open(preferredRate, buffer, config.realtime, error);
            if (pulse) {
                matchRate(pulse->sampleRate());
                pulse->start(*renderer, config.idleSeconds);
                audio = std::move(pulse);
                return midierr::Ok;
            }
            tried.push_back("PulseAudio (or PipeWire): " + error);
        } else if (backend == Backend::Alsa) {
            auto sink = AlsaSink::open(config.alsaDevice, preferredRate, config.alsaPeriodFrames,
                                       config.alsaPeriods, error);
            if (sink) {
                matchRate(sink->sampleRate());
                audio = std::make_unique<PlaybackThread>(*renderer, std::move(sink),
                                                        config.idleSeconds, config.realtime);
                return midierr::Ok;
            }
            tried.push_back("ALSA device \"" + config.alsaDevice + "\": " + error);
        } else {
            auto jack = JackOutput::open(error);
            if (jack) {
                matchRate(jack->sampleRate());
                if (jack->start(*renderer, config.idleSeconds, error)) {
                    audio = std::move(jack);
                    return midierr::Ok;
                }
            }
            tried.push_back("JACK: " + error);
        }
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
    if (!d->renderer)
        d->renderer.emplace(d->synth);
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
    fluid_synth_system_reset(d->synth);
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
            + ") stopped: " + d->audio->failure()
            + ".\nCheck that the desktop's sound server (PulseAudio or PipeWire) is running, "
              "then close and open the built-in synthesizer again in Options.";
        return midierr::NoAudioOutput;
    }
    if (!SynthMessages::isValid(packed)) {
        d->synthError = "The built-in synthesizer was sent " + hex(packed)
            + ", which is not a MIDI message (its first byte must be 0x80 or more).";
        return midierr::SynthFailed;
    }
    const std::int64_t sentNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sent.time_since_epoch()).count();
    const bool taken = d->audio ? d->audio->post(packed, sentNs) : d->renderer->post(packed, sentNs);
    if (!taken) {
        d->synthError = "The built-in synthesizer got more MIDI messages at once than it can "
                        "take; some were dropped.";
        return midierr::SynthFailed;
    }
    return midierr::Ok;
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

std::string SynthEngine::soundFontPath() const
{
    return d->loaded.load(std::memory_order_acquire) ? d->soundFont : std::string();
}

std::string SynthEngine::audioOutputName() const
{
    return d->open && d->audio ? d->audio->name() : std::string();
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
