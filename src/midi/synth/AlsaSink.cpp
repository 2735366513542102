/*
 * Plays interleaved stereo float audio on an ALSA device opened in non-blocking mode. open()
 * settles format, rate and buffer with the device before a sink exists; write() then queues frames
 * and, when the buffer is full, sleeps in poll() on the device together with an eventfd, through
 * which interrupt() ends the wait. nextFrameHeardNs() waits in the same way, then works out when
 * the next frame written will sound, and notes the delay beyond the buffer for latencySeconds().
 * After pause() the device needs resume() before it takes audio again.
 */
#include "midi/synth/AlsaSink.h"

#include "midi/audio/UserText.h"
#include "midi/synth/SynthRenderer.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

struct HwParamsDeleter {
    void operator()(snd_pcm_hw_params_t *p) const { snd_pcm_hw_params_free(p); }
};
struct SwParamsDeleter {
    void operator()(snd_pcm_sw_params_t *p) const { snd_pcm_sw_params_free(p); }
};

std::string alsaText(const std::string &what, int code) { return what + ": " + snd_strerror(code); }

// Float where the device takes it (no conversion, no dither), else 16 bit.
int chooseFormat(snd_pcm_t *pcm, snd_pcm_hw_params_t *hw, bool &s16)
{
    s16 = false;
    if (snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_FLOAT) == 0)
        return 0;
    s16 = true;
    return snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16);
}

// The hardware side: format, channels, rate and periods, as near to what
// was asked as the device allows.
bool configureHardware(
    snd_pcm_t *pcm, unsigned &rate, snd_pcm_uframes_t &period, snd_pcm_uframes_t &buffer, bool &s16, std::string &error)
{
    snd_pcm_hw_params_t *raw = nullptr;
    snd_pcm_hw_params_malloc(&raw);
    const std::unique_ptr<snd_pcm_hw_params_t, HwParamsDeleter> hw(raw);
    // Each step runs only if those before it succeeded, so code keeps the first error for the text
    // below.
    int code = snd_pcm_hw_params_any(pcm, hw.get());
    if (code >= 0)
        code = snd_pcm_hw_params_set_access(pcm, hw.get(), SND_PCM_ACCESS_RW_INTERLEAVED);
    if (code >= 0)
        code = chooseFormat(pcm, hw.get(), s16);
    if (code >= 0)
        code = snd_pcm_hw_params_set_channels(pcm, hw.get(), 2);
    // rate goes in as the wish and comes out as what the device will do; the sink reports that
    // value as its sample rate.
    if (code >= 0)
        code = snd_pcm_hw_params_set_rate_near(pcm, hw.get(), &rate, nullptr);
    if (code < 0) {
        error = alsaText(UserText::translate("AlsaSink", "no stereo playback at this rate"), code);
        return false;
    }
    code = snd_pcm_hw_params_set_period_size_near(pcm, hw.get(), &period, nullptr);
    if (code >= 0)
        code = snd_pcm_hw_params_set_buffer_size_near(pcm, hw.get(), &buffer);
    if (code >= 0)
        code = snd_pcm_hw_params(pcm, hw.get());
    if (code < 0) {
        error = alsaText(UserText::translate("AlsaSink", "the device refused its buffer settings"), code);
        return false;
    }
    // Reads back the sizes in force, which may differ from those asked for. The start threshold
    // and the latency are computed from them.
    snd_pcm_hw_params_get_period_size(hw.get(), &period, nullptr);
    snd_pcm_hw_params_get_buffer_size(hw.get(), &buffer);
    return true;
}

// Start once the buffer is full: after a pause the first note is rendered and
// queued at once, and playback never begins half empty.
bool configureSoftware(snd_pcm_t *pcm, snd_pcm_uframes_t period, snd_pcm_uframes_t buffer, std::string &error)
{
    snd_pcm_sw_params_t *raw = nullptr;
    snd_pcm_sw_params_malloc(&raw);
    const std::unique_ptr<snd_pcm_sw_params_t, SwParamsDeleter> sw(raw);
    int code = snd_pcm_sw_params_current(pcm, sw.get());
    if (code >= 0)
        code = snd_pcm_sw_params_set_start_threshold(pcm, sw.get(), buffer);
    // Lets poll() report the device ready once a whole period is free, rather than for every few
    // frames.
    if (code >= 0)
        code = snd_pcm_sw_params_set_avail_min(pcm, sw.get(), period);
    if (code >= 0)
        code = snd_pcm_sw_params(pcm, sw.get());
    if (code < 0) {
        error = alsaText(UserText::translate("AlsaSink", "the device refused its start settings"), code);
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<AlsaSink> AlsaSink::open(
    const std::string &device, double sampleRate, int periodFrames, int periods, std::string &error)
{
    snd_pcm_t *pcm = nullptr;
    // Non-blocking, so that a write waits in poll() and can be interrupted.
    const int code = snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (code < 0) {
        error = alsaText(UserText::translate("AlsaSink", "cannot open the device"), code);
        return nullptr;
    }
    unsigned rate = static_cast<unsigned>(std::lround(sampleRate));
    snd_pcm_uframes_t period = static_cast<snd_pcm_uframes_t>(periodFrames);
    snd_pcm_uframes_t buffer = period * static_cast<snd_pcm_uframes_t>(periods);
    bool s16 = false;
    // The order matters: the hardware step replaces period and buffer with the real sizes, which
    // the software step then uses. No sink owns pcm yet, so a failure must close it here.
    if (!configureHardware(pcm, rate, period, buffer, s16, error) || !configureSoftware(pcm, period, buffer, error)) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return std::unique_ptr<AlsaSink>(
        new AlsaSink(pcm, device, rate, static_cast<int>(period), static_cast<int>(buffer), s16));
}

AlsaSink::AlsaSink(snd_pcm_t *pcm, std::string device, double sampleRate, int periodFrames, int bufferFrames, bool s16)
    : pcm_(pcm), device_(std::move(device)), sampleRate_(sampleRate), periodFrames_(periodFrames),
      bufferFrames_(bufferFrames), s16_(s16), wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

AlsaSink::~AlsaSink()
{
    // Discards what is still queued instead of playing it out, so destruction doesn't wait for the
    // buffer.
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

std::string AlsaSink::name() const { return "ALSA (" + device_ + ")"; }

double AlsaSink::sampleRate() const { return sampleRate_; }

int AlsaSink::blockFrames() const { return periodFrames_; }

// With a buffer of 1024 frames, 232 more beyond it and a rate of 48000, this is 1256 / 48000,
// about 26 ms.
double AlsaSink::latencySeconds() const
{
    return static_cast<double>(bufferFrames_ + beyondBuffer_.load()) / sampleRate_;
}

std::int64_t AlsaSink::nextFrameHeardNs()
{
    snd_pcm_sframes_t room = 0;
    while (!interrupted_.load()) {
        room = snd_pcm_avail(pcm_);
        if (room < 0) {
            // A successful recovery leaves the device prepared but not running, so the next round
            // ends at the state test below.
            if (snd_pcm_recover(pcm_, static_cast<int>(room), 1) < 0)
                break; // write() reports it
            continue;
        }
        // A device that is not running plays nothing, so waiting for it to free a period could go
        // on without end.
        if (room >= periodFrames_ || snd_pcm_state(pcm_) != SND_PCM_STATE_RUNNING)
            break;
        waitForRoom();
    }
    const std::int64_t now = SynthRenderer::nowNs();
    // room is still negative if recovery failed; it then counts as 0, a full buffer.
    const long queued = bufferFrames_ - static_cast<long>(std::max<snd_pcm_sframes_t>(room, 0));
    snd_pcm_sframes_t delay = 0;
    // ALSA's delay also covers what lies behind the buffer. With a buffer of 1024 and room for
    // 256, 768 frames are queued; a delay of 1000 leaves 232 beyond. That figure is kept for the
    // times when the device is not running and can't be asked.
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_RUNNING && snd_pcm_delay(pcm_, &delay) == 0)
        beyondBuffer_.store(std::max(0L, static_cast<long>(delay) - queued));
    else
        delay = queued + beyondBuffer_.load(); // starts at once: the next writes fill the buffer
    return now + std::llround(static_cast<double>(delay) * 1e9 / sampleRate_);
}

bool AlsaSink::write(const float *interleaved, int frames)
{
    if (!s16_)
        return writeFrames(interleaved, frames, 2 * sizeof(float));
    converted_.resize(2 * static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < converted_.size(); ++i) {
        // Without the clamp, louder samples would not fit into 16 bits. 1.5 becomes 32767, and 0.5
        // becomes 16384.
        const float clipped = std::clamp(interleaved[i], -1.0f, 1.0f);
        converted_[i] = static_cast<short>(std::lround(clipped * 32767.0f));
    }
    return writeFrames(converted_.data(), frames, 2 * sizeof(short));
}

// Returns true when interrupted as well, with the remaining frames not written; false means that
// the device could not be recovered, and error() says why.
bool AlsaSink::writeFrames(const void *data, int frames, std::size_t frameBytes)
{
    const char *bytes = static_cast<const char *>(data);
    while (frames > 0 && !interrupted_.load()) {
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, bytes, static_cast<snd_pcm_uframes_t>(frames));
        if (written == -EAGAIN) {
            waitForRoom();
            continue;
        }
        if (written < 0) {
            // An underrun or a suspend: start again where we are.
            const int code = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
            if (code < 0) {
                error_ = alsaText(UserText::translate("AlsaSink", "the device stopped taking audio"), code);
                return false;
            }
            // bytes and frames have not moved, so the same audio is offered again.
            continue;
        }
        // The device may take only part: after 100 of 256 float frames, 8 bytes each, the data
        // moves on by 800 bytes and 156 frames remain.
        bytes += static_cast<std::size_t>(written) * frameBytes;
        frames -= static_cast<int>(written);
    }
    return true;
}

// Returns on room, on an interrupt or after the timeout without saying which, so callers loop and
// test again. The extra slot in fds is for wakeFd_.
void AlsaSink::waitForRoom()
{
    const int count = snd_pcm_poll_descriptors_count(pcm_);
    std::vector<pollfd> fds(static_cast<std::size_t>(std::max(count, 0)) + 1);
    const int used = snd_pcm_poll_descriptors(pcm_, fds.data(), static_cast<unsigned>(count));
    fds[static_cast<std::size_t>(used)] = pollfd {wakeFd_, POLLIN, 0};
    // A device that never gets ready is asked again now and then.
    poll(fds.data(), static_cast<nfds_t>(used + 1), 500);
}

void AlsaSink::interrupt()
{
    // The flag is set before the wake-up, so a woken thread finds it set. The eventfd is not read
    // after poll(), so it stays readable and also ends a wait that begins just after this call.
    interrupted_.store(true);
    eventfd_write(wakeFd_, 1);
}

// Throws away the queued frames, so the sound stops at once.
void AlsaSink::pause() { snd_pcm_drop(pcm_); }

// Only prepares the device; playback starts when writes have filled the buffer.
bool AlsaSink::resume()
{
    const int code = snd_pcm_prepare(pcm_);
    if (code < 0) {
        error_ = alsaText(UserText::translate("AlsaSink", "the device did not restart"), code);
        return false;
    }
    return true;
}

std::string AlsaSink::error() const { return error_; }
