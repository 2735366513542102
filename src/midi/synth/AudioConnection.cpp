/*
 * Connects the synthesizer to the first audio output that answers, keeps what was learned about
 * the ones that did not, and starts the one found. Each backend has a row in a table holding its
 * name, its connect function and its restart advice; the search walks the configured order through
 * that table. The connect functions share one AudioConnection: a success fills one of its output
 * pointers, and a stall sets flags that later routes and the failure text read. Connecting comes
 * first and may wait; starting then hands the output over and leaves the connection empty.
 */
#include "midi/synth/AudioConnection.h"

#include "midi/audio/AlsaConfiguration.h"
#include "midi/audio/AudioWait.h"
#include "midi/audio/UserText.h"
#include "midi/synth/AlsaSink.h"
#include "midi/synth/AudioRoutes.h"
#include "midi/synth/JackOutput.h"
#include "midi/synth/PlaybackThread.h"
#include "midi/synth/PulseOutput.h"
#include "midi/synth/ReportText.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Backend = AudioConfig::Backend;

// How long a route waited for a server or device that let its time pass.
std::string waited() { return ReportText::seconds(AudioWait::answerTime); }

bool connectPulse(
    const AudioConfig &config, const AudioRoutes::Deadline &deadline, AudioConnection &connection, std::string &why)
{
    // The largest size is raised to the starting size where it is configured smaller: a start of
    // 2048 with a maximum of 1536 gives 2048, while the defaults stay at 384 and 1536.
    const PulseOutput::Buffer buffer {config.pulseBufferFrames, config.pulseRequestFrames,
        std::max(config.pulseBufferFrames, config.pulseMaxBufferFrames), config.pulseUnprivilegedBufferFrames};
    PulseOutput::Stall stall = PulseOutput::Stall::None;
    connection.pulse = PulseOutput::open(AudioConfig::preferredRate, buffer, config.realtime, deadline(), why, stall);
    // The flags below are only added to, so a stall noted by an earlier route survives this one.
    if (connection.pulse)
        return true;
    // ALSA's PulseAudio plugin would wait for the same server either way.
    connection.serverSilent = connection.serverSilent || stall != PulseOutput::Stall::None;
    // A stream stall sets both flags, which is why failureText() looks at this one first.
    connection.streamUnlinked = connection.streamUnlinked || stall == PulseOutput::Stall::Stream;
    // For a failure that was no stall, why keeps what open() put there.
    if (stall == PulseOutput::Stall::Server)
        why = UserText::arg(
            UserText::translate("AudioConnection", "the sound server does not answer (no reply within %1)"),
            {waited()});
    else if (stall == PulseOutput::Stall::Stream)
        why = UserText::arg(UserText::translate("AudioConnection",
                                "the sound server took the stream but connected it to no output within %1"),
            {waited()});
    return false;
}

// Tries the device only after two checks that need no device: that ALSA's configuration has been
// read, and that the device does not lead back to a server already known to be silent. Both
// refusals still leave a reason in why.
bool connectAlsa(
    const AudioConfig &config, const AudioRoutes::Deadline &deadline, AudioConnection &connection, std::string &why)
{
    // After the sound server failed to answer, ALSA (which asks it while
    // reading its configuration) gets no further wait.
    if (!AlsaConfiguration::ready(connection.serverSilent ? AudioWait::Clock::now() : deadline())) {
        why = UserText::translate(
            "AudioConnection", "not tried: ALSA is waiting for the sound server, which does not answer");
        // Set even when no PulseAudio route ran before, so that the failure text names the sound
        // server as the cause.
        connection.serverSilent = true;
        return false;
    }
    // A device that does not go through the sound server is still tried after the server fell
    // silent.
    if (connection.serverSilent && AlsaConfiguration::goesThroughSoundServer(config.alsaDevice)) {
        why = UserText::translate("AudioConnection", "not tried: it plays through the same sound server");
        return false;
    }
    // Sink and error text travel back together as the call's result, so the callable writes to
    // nothing in this function's frame.
    struct Opened {
        std::unique_ptr<AlsaSink> sink;
        std::string error;
    };
    // The configuration is captured by value, so the callable holds no reference to the caller's.
    // The deadline is asked for again here, because the wait above may have used part of the time.
    auto opened = AudioWait::callUntil(deadline(), [c = config] {
        Opened result;
        result.sink
            = AlsaSink::open(c.alsaDevice, AudioConfig::preferredRate, c.alsaPeriodFrames, c.alsaPeriods, result.error);
        return result;
    });
    if (opened && opened->sink) {
        connection.alsa = std::move(opened->sink);
        return true;
    }
    // An empty result means that time ran out; a result without a sink means that the device
    // answered with an error, which is passed on.
    why = opened
        ? opened->error
        : UserText::arg(
            UserText::translate("AudioConnection", "the device does not answer (no reply within %1)"), {waited()});
    return false;
}

// Works as connectAlsa() does, but with no checks beforehand. The configuration is unnamed because
// no setting of it applies; it stays in the signature to fit Route::connect.
bool connectJack(
    const AudioConfig &, const AudioRoutes::Deadline &deadline, AudioConnection &connection, std::string &why)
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
    why = opened
        ? opened->error
        : UserText::arg(
            UserText::translate("AudioConnection", "the JACK server does not answer (no reply within %1)"), {waited()});
    return false;
}

// The routes to an audio output; AudioConfig::order says which are tried,
// in which order.
struct Route {
    Backend backend;
    // As the report of what was tried names it.
    std::string (*name)(const AudioConfig &config);
    // On true, the function has set its own pointer in connection; on false, it has left the
    // reason in why.
    bool (*connect)(const AudioConfig &config, const AudioRoutes::Deadline &deadline, AudioConnection &connection,
        std::string &why);
    // What the user can do when the server an output played through stops.
    const char *restartAdvice;
};

// Needs one row for each Backend value, since routeOf() relies on finding it. The advice is only
// marked for translation here and translated when asked for, so its context must stay the one
// restartAdvice() uses.
const Route routes[] = {
    {Backend::PulseAudio,
        [](const AudioConfig &) { return UserText::translate("AudioConnection", "PulseAudio (or PipeWire)"); },
        connectPulse,
        QT_TRANSLATE_NOOP(
            "AudioConnection", "Check that the desktop's sound server (PulseAudio or PipeWire) is running")},
    {Backend::Alsa,
        [](const AudioConfig &config) {
            return UserText::arg(UserText::translate("AudioConnection", "ALSA device \"%1\""), {config.alsaDevice});
        },
        connectAlsa,
        QT_TRANSLATE_NOOP("AudioConnection",
            "Check that the sound card (or the sound server behind the ALSA device) is still there and not held by "
            "another program")},
    {Backend::Jack, [](const AudioConfig &) -> std::string { return "JACK"; }, connectJack,
        QT_TRANSLATE_NOOP("AudioConnection",
            "Check that the JACK server is running (start it again, for example with QjackCtl or \"jack_control "
            "start\")")},
};

// The search result is dereferenced without a check: the backend must have a row in routes.
const Route &routeOf(Backend backend)
{
    return *std::find_if(
        std::begin(routes), std::end(routes), [backend](const Route &route) { return route.backend == backend; });
}

} // namespace

// Defaulted here rather than in the header, where the output classes are only declared: destroying
// or moving their unique_ptrs needs the complete types.
AudioConnection::AudioConnection() = default;
AudioConnection::~AudioConnection() = default;
AudioConnection::AudioConnection(AudioConnection &&) noexcept = default;
AudioConnection &AudioConnection::operator=(AudioConnection &&) noexcept = default;

AudioConnection AudioConnection::connect(const AudioConfig &config)
{
    AudioConnection connection;
    std::vector<AudioRoutes::Route> tries;
    for (const Backend backend : config.order) {
        const Route &route = routeOf(backend);
        // One entry is added per configured backend, so an index into tries is also an index into
        // config.order. The callable refers to locals of this function, so tries must not outlive
        // it; route refers to the static table.
        tries.push_back({route.name(config),
            [&config, &connection, &route](const AudioRoutes::Deadline &deadline, std::string &why) {
                return route.connect(config, deadline, connection, why);
            }});
    }
    AudioRoutes::Result result = AudioRoutes::connect(tries);
    // With the default order, index 1 gives Alsa. When nothing connected, route keeps its default
    // and says nothing; connected() tells the difference.
    if (result.connected)
        connection.route = config.order[*result.connected];
    // Also filled after a success, with the routes that failed before it.
    connection.tried = std::move(result.tried);
    return connection;
}

void AudioConnection::preload(const AudioConfig &config)
{
    if (std::find(config.order.begin(), config.order.end(), Backend::Alsa) != config.order.end())
        AlsaConfiguration::preload();
}

std::string AudioConnection::restartAdvice(Backend backend)
{
    return UserText::translate("AudioConnection", routeOf(backend).restartAdvice);
}

// At most one pointer is set, as the search ends at the first success. After start() has moved it
// out, this gives the preferred rate again.
double AudioConnection::sampleRate() const
{
    if (pulse)
        return pulse->sampleRate();
    if (alsa)
        return alsa->sampleRate();
    return jack ? jack->sampleRate() : AudioConfig::preferredRate;
}

// The PulseAudio and JACK outputs render by themselves once started, whereas an ALSA sink only
// takes blocks and needs a PlaybackThread to feed it. Ownership moves to the caller, so
// connected() is false afterwards and a second call returns null.
std::unique_ptr<AudioOutput> AudioConnection::start(SynthRenderer &renderer, const AudioConfig &config)
{
    if (pulse) {
        pulse->start(renderer, config.idleSeconds);
        return std::move(pulse);
    }
    if (alsa)
        return std::make_unique<PlaybackThread>(renderer, std::move(alsa), config.idleSeconds, config.realtime);
    if (jack)
        jack->start(renderer, config.idleSeconds);
    // Without any output this pointer is null, which is the result promised for that case.
    return std::move(jack);
}

// Picks the most specific cause known: an unlinked stream, then a silent server, then the general
// case. The order matters, because an unlinked stream sets serverSilent as well and would
// otherwise get the advice for a server that hangs.
std::string AudioConnection::failureText() const
{
    // What went wrong, the routes tried, what the user can do, and that the
    // synthesizer goes on looking by itself.
    const auto report = [this](const std::string &what, const std::string &advice) {
        return what + ReportText::lines(tried) + "\n" + advice + "\n"
            + UserText::translate("AudioConnection",
                "The built-in synthesizer stays open and connects to the audio output by itself as soon as one "
                "answers (it tries every second); the notes played meanwhile are not heard. To play through a MIDI "
                "port instead, choose it in Options.");
    };
    if (streamUnlinked)
        return report(UserText::translate("AudioConnection",
                          "The built-in synthesizer could not open an audio output: the sound server took its stream "
                          "but connected it to no output. Tried:"),
            UserText::translate("AudioConnection",
                "The sound server (PipeWire) took the stream but connected it to no output: is its session manager "
                "(WirePlumber) running? Start it (for example with \"systemctl --user start wireplumber\"), then "
                "restart the sound server if it still plays nothing."));
    if (serverSilent)
        return report(UserText::translate("AudioConnection",
                          "The built-in synthesizer could not open an audio output: the sound server does not "
                          "answer. Tried:"),
            UserText::translate("AudioConnection",
                "The sound server (PulseAudio or PipeWire) accepted the connection but gave no answer: it may be "
                "stopped or hanging. Restart it (for example with \"systemctl --user restart pipewire-pulse\" or "
                "\"pulseaudio -k\")."));
    return report(
        UserText::translate("AudioConnection", "The built-in synthesizer could not open an audio output. Tried:"),
        UserText::translate("AudioConnection",
            "Start your desktop's sound server (PulseAudio or PipeWire, for example with \"systemctl --user start "
            "pipewire-pulse\" or \"pulseaudio --start\"), or check that a sound card is present and not held by "
            "another program."));
}
