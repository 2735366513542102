/*
 * Joins a private sound server, a second stream and a monitor recorder into one fixture for tests
 * that listen to real output. The constructor starts the server alone; listen() adds the other two
 * and needs a running server, which startListening() checks first.
 */
#include "PulseRig.h"

#include "midi/synth/SynthEngine.h"

#include <cmath>

namespace {

// Above the recording's silence, far below a played note.
constexpr float soundLevel = 0.002f;

// Frames a fragment of the recording holds.
constexpr int fragmentFrames = 96;

} // namespace

PulseRig::PulseRig(SoundServerKind kind)
    : kind_(kind), server_(std::make_unique<PrivatePulseServer>(static_cast<int>(sampleRate), kind))
{
}

PulseRig::~PulseRig() { stop(); }

std::string PulseRig::unavailable() const
{
    const std::string none = "no private " + kind_.name() + " server: ";
    if (!server_)
        return none + "stopped";
    return server_->running() ? std::string() : none + server_->error();
}

std::string PulseRig::listen()
{
    // The stream comes first because catchUp() needs one playing; recording starts last, after the
    // sink has been brought to the present.
    otherProgram_ = std::make_unique<SilentStream>(sampleRate);
    server_->catchUp();
    recorder_ = std::make_unique<MonitorRecorder>(
        std::string(PrivatePulseServer::sinkName) + ".monitor", sampleRate, fragmentFrames);
    return recorder_->running() ? std::string() : recorder_->error();
}

std::string PulseRig::startListening()
{
    if (std::string why = unavailable(); !why.empty())
        return why;
    const std::string why = listen();
    return why.empty() ? why : "cannot record the monitor: " + why;
}

void PulseRig::stop()
{
    recorder_.reset();
    otherProgram_.reset();
    server_.reset();
}

std::string PulseRig::start()
{
    // The old server must be gone before the new one is made: its destructor unsets PULSE_SERVER,
    // which would wipe out the new address.
    stop();
    server_ = std::make_unique<PrivatePulseServer>(static_cast<int>(sampleRate), kind_);
    return server_->running() ? std::string() : server_->error();
}

long PulseRig::onsetFrom(long frame) const
{
    const std::vector<float> &audio = recorder_->samples();
    const long frames = static_cast<long>(audio.size() / 2);
    // Samples are interleaved, so frame n has its first channel at index 2n; the second is not
    // looked at.
    while (frame < frames && std::fabs(audio[static_cast<std::size_t>(2 * frame)]) < soundLevel)
        ++frame;
    return frame;
}

void PulseRig::playThroughPulseAudioOnly(SynthEngine &engine)
{
    SynthEngine::AudioConfig config = engine.audioConfig();
    config.order = {SynthEngine::Backend::PulseAudio};
    engine.setAudioConfig(config);
}
