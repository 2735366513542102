#include "midi/synth/SynthPlayer.h"

#include "midi/message/ShortMessage.h"
#include "midi/synth/AudioConnection.h"
#include "midi/synth/SynthMessages.h"

#include <fluidsynth.h>

#include <algorithm>
#include <utility>

namespace {

// Enough for every question an exercise asks, many times over, while the
// output is opened, and a quarter of the output's queue, which takes them
// all at once; beyond it the rest is taken as without an output.
constexpr std::size_t heldAtMost = 1024;

} // namespace

SynthPlayer::SynthPlayer(fluid_synth_t *synth, bool offline) : synth_(synth), offline_(offline), renderer_(synth) {}

bool SynthPlayer::start(AudioConnection &connection, const AudioConfig &config)
{
    if (connection.connected())
        matchRate(connection.sampleRate());
    audio_ = connection.start(renderer_, config);
    if (!audio_)
        return false;
    backend_ = connection.route;
    return true;
}

// A question asked while the output was being opened is heard as soon as
// it runs, from its first note on, every gap kept.
void SynthPlayer::playHeld()
{
    if (!audio_) {
        holdNoLonger();
        return;
    }
    holding_ = false;
    if (held_.empty())
        return;
    movedNs_ = std::max<std::int64_t>(0, SynthRenderer::nowNs() - held_.front().sentNs);
    movedUntilNs_ = held_.back().sentNs + movedNs_;
    keepMoving_ = heldInSequence_ && renderer_.inSequence();
    for (const TimedMessage &message : std::exchange(held_, {}))
        audio_->post(message.packed, message.sentNs + movedNs_);
}

void SynthPlayer::holdNoLonger()
{
    holding_ = false;
    for (const TimedMessage &message : std::exchange(held_, {}))
        applyWithoutOutput(message.packed);
}

// The sequence the held messages belong to goes on as moved as they are;
// any other message comes after them.
std::int64_t SynthPlayer::moved(std::int64_t sentNs)
{
    if (keepMoving_ && renderer_.inSequence()) {
        movedUntilNs_ = sentNs + movedNs_;
        return movedUntilNs_;
    }
    keepMoving_ = false;
    return std::max(sentNs, movedUntilNs_);
}

void SynthPlayer::startOffline(double idleSeconds) { renderer_.start(rate_, idleSeconds, 0); }

bool SynthPlayer::attach()
{
    if (!audio_ || audio_->failed())
        return false;
    audio_->attach();
    return true;
}

bool SynthPlayer::outputFailed() const { return audio_ && audio_->failed(); }

std::unique_ptr<AudioOutput> SynthPlayer::disconnect()
{
    if (audio_)
        audio_->stopRendering();
    keepMoving_ = false;
    movedUntilNs_ = 0;
    return std::move(audio_);
}

std::unique_ptr<AudioOutput> SynthPlayer::dropFailed()
{
    std::unique_ptr<AudioOutput> failed = disconnect();
    // The voices it was playing would sound on at the next output.
    fluid_synth_all_sounds_off(synth_, -1);
    setRate(rate_);
    renderer_.reset();
    return failed;
}

std::unique_ptr<AudioOutput> SynthPlayer::close()
{
    // The output stops at once and drops what it still holds; only then is
    // the synthesizer ours again. An output that can wait, silent, for the
    // next open() stays connected.
    std::unique_ptr<AudioOutput> gone;
    if (audio_ && !audio_->detach())
        gone = disconnect();
    holding_ = false;
    held_.clear();
    keepMoving_ = false;
    movedUntilNs_ = 0;
    fluid_synth_all_sounds_off(synth_, -1);
    SynthMessages::reset(synth_);
    // Without this the reverb would play its tail at the next open.
    setRate(rate_);
    renderer_.reset();
    return gone;
}

bool SynthPlayer::post(std::uint32_t packed, std::int64_t sentNs)
{
    if (audio_)
        return audio_->post(packed, moved(sentNs));
    if (offline_)
        return renderer_.post(packed, sentNs);
    if (holding_ && held_.size() < heldAtMost) {
        held_.push_back(TimedMessage {packed, sentNs});
        heldInSequence_ = renderer_.inSequence();
        return true;
    }
    return applyWithoutOutput(packed);
}

// Without an audio output nothing renders: a message that changes what a
// channel plays is applied at once (no audio thread runs), so that the notes
// played once an output is back sound as chosen; notes are not heard.
bool SynthPlayer::applyWithoutOutput(std::uint32_t packed)
{
    if (ShortMessage(packed).kind() != ShortMessage::NoteOn)
        SynthMessages::apply(synth_, packed);
    return true;
}

// FluidSynth 2.3 can follow an output's rate, and empty its reverb and chorus,
// only through this call, deprecated for being unsafe while audio runs: it is
// called only while no audio thread runs. It also silences every voice.
void SynthPlayer::setRate(double newRate)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    fluid_synth_set_sample_rate(synth_, static_cast<float>(newRate));
#pragma GCC diagnostic pop
    rate_ = newRate;
}

void SynthPlayer::matchRate(double outputRate)
{
    if (outputRate != rate_)
        setRate(outputRate);
}
