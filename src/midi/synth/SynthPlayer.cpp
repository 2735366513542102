#include "midi/synth/SynthPlayer.h"

#include "midi/message/ShortMessage.h"
#include "midi/synth/AudioConnection.h"
#include "midi/synth/SynthMessages.h"

#include <fluidsynth.h>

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

void SynthPlayer::startOffline(double idleSeconds) { renderer_.start(rate_, idleSeconds, 0); }

bool SynthPlayer::attach()
{
    if (!audio_ || audio_->failed())
        return false;
    audio_->attach();
    return true;
}

bool SynthPlayer::outputFailed() const { return audio_ && audio_->failed(); }

void SynthPlayer::dropFailed()
{
    audio_.reset();
    // The voices it was playing would sound on at the next output.
    fluid_synth_all_sounds_off(synth_, -1);
    setRate(rate_);
    renderer_.reset();
}

void SynthPlayer::close()
{
    // The output stops at once and drops what it still holds; only then is
    // the synthesizer ours again. An output that can wait, silent, for the
    // next open() stays connected.
    if (audio_ && !audio_->detach())
        audio_.reset();
    fluid_synth_all_sounds_off(synth_, -1);
    SynthMessages::reset(synth_);
    // Without this the reverb would play its tail at the next open.
    setRate(rate_);
    renderer_.reset();
}

bool SynthPlayer::post(std::uint32_t packed, std::int64_t sentNs)
{
    if (audio_)
        return audio_->post(packed, sentNs);
    return offline_ ? renderer_.post(packed, sentNs) : applyWithoutOutput(packed);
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
