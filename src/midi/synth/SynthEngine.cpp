#include "midi/synth/SynthEngine.h"

#include "midi/audio/LibraryMessages.h"
#include "midi/message/MidiErrors.h"
#include "midi/synth/AudioConnection.h"
#include "midi/synth/AudioOutput.h"
#include "midi/synth/FluidErrors.h"
#include "midi/synth/LoadedInstruments.h"
#include "midi/synth/LoadedSoundFont.h"
#include "midi/synth/OutputSearch.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SynthPlayer.h"
#include "midi/synth/SynthSender.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// FluidSynth gets channels beyond the 16 a MIDI message can address; the
// first of them reads instruments into memory (see LoadedInstruments).
constexpr int midiChannels = LoadedInstruments::midiChannels;
constexpr int loadingChannel = midiChannels;

std::int64_t nanoseconds(SynthEngine::Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

} // namespace

struct SynthEngine::Impl {
    Impl(std::vector<std::string> soundFonts, Output output)
        : output(output), soundFont(std::move(soundFonts), 2 * midiChannels, checkedProgram, soundFontTimeLimit)
    {
    }

    // While open, the output that runs, if any.
    const AudioOutput *audio() const { return open ? player->output() : nullptr; }
    // Starts the output the search has found, if it has, and plays what was
    // held for it; once the search has found none, nothing is held longer.
    void takeFound()
    {
        if (search.take(*player, config)) {
            sender->selectAgain();
            player->playHeld();
        } else if (player->holding() && search.failed()) {
            player->holdNoLonger();
        }
    }

    const Output output;
    AudioConfig config;

    // Members go in the reverse order of their declaration, so each may
    // point only at members declared before it: the player at the
    // SoundFont's synthesizer, the sender at the player. The search for an
    // output, last, ends its thread before anything else goes.
    LoadedSoundFont soundFont;
    // Once the synthesizer exists; every output renders through the player.
    std::optional<SynthPlayer> player;
    std::optional<SynthSender> sender;
    bool open = false;
    std::string synthError;
    OutputSearch search;
};

SynthEngine::SynthEngine(std::vector<std::string> soundFonts, Output output)
    : d(std::make_unique<Impl>(std::move(soundFonts), output))
{
    // libjack starts a server for a client unless told not to; we only ever
    // play through one the user already runs.
    setenv("JACK_NO_START_SERVER", "1", 1);
    FluidErrors::install();
    LibraryMessages::install();
}

// The rest goes with Impl's members, in their order; the output, if one is
// kept, is closed with the search.
SynthEngine::~SynthEngine()
{
    close();
    if (d->player)
        d->search.dispose(d->player->disconnect());
}

std::vector<std::string> SynthEngine::defaultSoundFonts() { return SoundFontLocator::fromEnvironment(); }

void SynthEngine::setSoundFontCheck(std::shared_ptr<SoundFontCheck> check) { d->soundFont.setCheck(std::move(check)); }

void SynthEngine::preload()
{
    if (!d->soundFont.preload())
        return;
    // ALSA reads its configuration beside the splash too, so that the audio
    // output finds it ready (see AlsaConfiguration), and the output is
    // looked for, so that open() finds it connected.
    if (d->output == Output::Audio) {
        AudioConnection::preload(d->config);
        d->search.start(d->config);
    }
}

void SynthEngine::setAudioConfig(const AudioConfig &config)
{
    d->config = config;
    if (!d->open && d->player)
        d->search.dispose(d->player->disconnect()); // the next open() follows the new settings
}

SynthEngine::AudioConfig SynthEngine::audioConfig() const { return d->config; }

int SynthEngine::open()
{
    if (d->open)
        return midierr::Ok;
    // Again after a failure: a SoundFont may have been installed since.
    const int loaded = d->soundFont.load();
    if (loaded != midierr::Ok) {
        if (loaded == midierr::SynthFailed)
            d->synthError = d->soundFont.synthError();
        return loaded;
    }
    if (!d->player) {
        d->player.emplace(d->soundFont.synth(), d->output == Output::Offline);
        d->sender.emplace(d->soundFont.synth(), loadingChannel, *d->player);
    }
    if (!d->player->attach()) {
        if (d->output == Output::Offline) {
            d->player->startOffline(d->config.idleSeconds);
        } else {
            d->search.dispose(d->player->disconnect());
            d->search.start(d->config);
            d->player->holdForOutput();
            d->takeFound();
        }
    }
    d->open = true;
    return midierr::Ok;
}

void SynthEngine::close()
{
    if (!d->open)
        return;
    d->search.dispose(d->player->close());
    d->sender->reset();
    d->open = false;
}

bool SynthEngine::isOpen() const { return d->open; }

int SynthEngine::send(std::uint32_t packed) { return send(packed, Clock::now()); }

int SynthEngine::send(std::uint32_t packed, Clock::time_point sent)
{
    if (!d->open)
        return midierr::InvalidHandle;
    if (d->player->outputFailed()) {
        d->search.lost(*d->player, d->config);
        return midierr::NoAudioOutput;
    }
    if (d->output == Output::Audio && !d->player->output())
        d->takeFound();
    return d->sender->send(packed, nanoseconds(sent), d->synthError);
}

void SynthEngine::prepareInstrument(int channel, int program)
{
    if (d->open)
        d->sender->prepare(channel, program);
}

void SynthEngine::sequenceStarts()
{
    if (d->player)
        d->player->renderer().sequenceStarts();
}

void SynthEngine::sequenceEnds()
{
    if (d->player)
        d->player->renderer().sequenceEnds();
}

std::string SynthEngine::errorText(int code) const
{
    switch (code) {
    case midierr::Ok: return {};
    case midierr::NoSoundFont: return d->soundFont.noSoundFontText();
    case midierr::NoAudioOutput:
        return !d->search.error().empty() ? d->search.error() : "The built-in synthesizer has no audio output open.";
    case midierr::SynthFailed: return d->synthError;
    case midierr::InvalidHandle:
        return "The built-in synthesizer is not open. Open Options and close the window to open "
               "it again.";
    default: return "The built-in synthesizer reported error " + std::to_string(code) + ".";
    }
}

void SynthEngine::setWake(std::function<void()> wake) { d->search.setWake(std::move(wake)); }

void SynthEngine::update()
{
    if (d->open && d->output == Output::Audio && !d->player->output())
        d->takeFound();
}

bool SynthEngine::waitForOutput(Clock::time_point until)
{
    if (d->output == Output::Audio)
        d->search.waitForAnswer(until);
    update();
    return !audioOutputName().empty();
}

std::string SynthEngine::takeNotice()
{
    update();
    std::string notice = d->soundFont.takeNotice();
    const std::string audio = d->search.takeNotice();
    return notice.empty() || audio.empty() ? notice + audio : notice + "\n\n" + audio;
}

std::string SynthEngine::audioOutputState() const
{
    if (d->output == Output::Offline || !d->player)
        return {};
    if (d->player->output())
        return "Audio output: " + d->player->output()->serverName();
    if (d->player->holding())
        return "Audio output: being opened";
    return "Audio output: none answers yet (the built-in synthesizer looks for one every second)";
}

std::string SynthEngine::soundFontPath() const { return d->soundFont.path(); }

std::string SynthEngine::audioOutputName() const { return d->audio() ? d->audio()->name() : std::string(); }

std::string SynthEngine::audioPriority() const { return d->audio() ? d->audio()->priority() : std::string(); }

SynthEngine::Timing SynthEngine::timing() const
{
    Timing timing;
    if (!d->player)
        return timing;
    const SynthRenderer &renderer = d->player->renderer();
    timing.offsetMs = static_cast<double>(renderer.offsetNs()) / 1e6;
    timing.bufferFrames = d->audio() ? d->audio()->bufferFrames() : 0;
    timing.underruns = d->audio() ? d->audio()->underruns() : 0;
    timing.unprivilegedFrames = d->audio() ? d->audio()->unprivilegedFrames() : 0;
    timing.lateMessages = renderer.lateMessages();
    timing.lateNotes = renderer.lateNotes();
    const std::int64_t tightest = renderer.tightestMarginNs();
    timing.tightestMarginMs = tightest == INT64_MAX ? 0.0 : static_cast<double>(tightest) / 1e6;
    return timing;
}

void SynthEngine::renderOffline(float *interleaved, int frames)
{
    if (!d->player || d->output != Output::Offline) {
        std::fill(interleaved, interleaved + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
        return;
    }
    d->player->renderer().renderNow(SynthRenderer::Buffer::interleaved(interleaved), frames);
}

void SynthEngine::renderOffline(float *interleaved, int frames, Clock::time_point firstFrameHeard)
{
    if (!d->player || d->output != Output::Offline) {
        std::fill(interleaved, interleaved + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
        return;
    }
    d->player->renderer().render(SynthRenderer::Buffer::interleaved(interleaved), frames, nanoseconds(firstFrameHeard));
}

double SynthEngine::sampleRate() const { return d->player ? d->player->sampleRate() : AudioConfig::preferredRate; }
