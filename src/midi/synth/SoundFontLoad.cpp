#include "midi/synth/SoundFontLoad.h"

#include "midi/synth/FluidErrors.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SynthMessages.h"
#include "midi/synth/SynthRenderer.h"

#include <fluidsynth.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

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

// FluidSynth 2.3 empties its reverb and chorus only through this call,
// deprecated for being unsafe while audio runs: no audio runs here.
void resetRate(fluid_synth_t *synth, double rate)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    fluid_synth_set_sample_rate(synth, static_cast<float>(rate));
#pragma GCC diagnostic pop
}

// Plays a note of the program offline and returns the synthesizer to its
// power-on state afterwards.
bool canSound(fluid_synth_t *synth, int program, double rate)
{
    fluid_synth_bank_select(synth, 0, 0);
    fluid_synth_program_change(synth, 0, program);
    fluid_synth_noteon(synth, 0, 60, 100);
    std::vector<float> block(2 * static_cast<std::size_t>(checkFrames));
    fluid_synth_write_float(synth, checkFrames, block.data(), 0, 2, block.data(), 1, 2);
    const bool sounds = rms(block) > audibleRms;
    fluid_synth_all_sounds_off(synth, -1);
    SynthMessages::reset(synth);
    resetRate(synth, rate);
    // FluidSynth stops the cut voice at its next block: rendered here, or the
    // first note played would start on the voice's state, with a step.
    static_assert(checkFrames % SynthRenderer::blockFrames == 0);
    fluid_synth_write_float(synth, SynthRenderer::blockFrames, block.data(), 0, 2, block.data(), 1, 2);
    return sounds;
}

struct Request {
    double rate;
    int channels;
    int program;
    // Set once the caller has left the search behind: a file that answered
    // that late may have changed or gone since, and is not played.
    const std::atomic<bool> *abandoned;
};

// One file: its reason, or an empty text with the result holding the
// synthesizer, made for the first file that gets that far.
std::string loadFile(const std::string &path, const Request &request, SoundFontLoad::Result &result)
{
    if (const std::string problem = SoundFontLocator::problemWith(path); !problem.empty())
        return problem;
    if (!result.synth) {
        result.settings.reset(new_fluid_settings());
        if (result.settings) {
            fluid_settings_t *settings = result.settings.get();
            fluid_settings_setnum(settings, "synth.sample-rate", request.rate);
            // Only the samples of the instruments selected on some channel are
            // read into memory; the rest of the SoundFont stays on disk.
            fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
            fluid_settings_setint(settings, "synth.midi-channels", request.channels);
            result.synth.reset(new_fluid_synth(settings));
        }
        if (!result.synth) {
            result.synthFailed = true;
            result.synthError = "FluidSynth could not create a synthesizer (" + FluidErrors::last()
                + "). Reinstall the package libfluidsynth3 and start Tonvera again.";
            return result.synthError;
        }
    }
    FluidErrors::clear();
    // No channel gets an instrument yet: none is read before it is chosen.
    if (fluid_synth_sfload(result.synth.get(), path.c_str(), 0) == FLUID_FAILED)
        return "not a usable SoundFont: " + FluidErrors::last();
    if (request.abandoned->load())
        return "given up";
    if (!canSound(result.synth.get(), request.program, request.rate)) {
        // Its reset gave the SoundFont a new id.
        fluid_synth_sfunload(result.synth.get(), fluid_sfont_get_id(fluid_synth_get_sfont(result.synth.get(), 0)), 1);
        return "loads, but its instrument " + std::to_string(request.program + 1)
            + " plays no sound: the file may be damaged";
    }
    result.path = path;
    return {};
}

// A path: its reason, or an empty text once the result holds a synthesizer.
std::string loadPath(const std::string &path, const Request &request, SoundFontLoad::Result &result)
{
    const std::string problem = loadFile(path, request, result);
    if (problem != "a folder")
        return problem;
    const std::vector<std::string> files = SoundFontLocator::soundFontsIn(path);
    if (files.empty())
        return "a folder with no .sf2 or .sf3 file";
    std::string tried;
    for (const std::string &file : files) {
        const std::string why = loadFile(file, request, result);
        if (why.empty() || result.synthFailed)
            return why;
        tried += (tried.empty() ? "" : "; ") + file + ": " + why;
    }
    return "a folder; none of its SoundFonts can be used: " + tried;
}

} // namespace

struct SoundFontLoad::Shared {
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::size_t current = 0;
    Clock::time_point started = Clock::now();
    std::vector<std::string> report;
    bool finished = false;
    bool abandoned = false;
    std::atomic<bool> left {false}; // abandoned, for the thread without the lock
    Result result;
};

SoundFontLoad::SoundFontLoad(std::vector<std::string> paths, double sampleRate, int channels, int program)
    : shared_(std::make_shared<Shared>())
{
    // The thread owns what it touches: left behind, it frees its synthesizer
    // itself whenever the file finally answers (or never, at exit).
    std::thread([shared = shared_, paths = std::move(paths),
                    request = Request {sampleRate, channels, program, &shared_->left}] {
        Result result;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            {
                const std::lock_guard<std::mutex> lock(shared->mutex);
                if (shared->abandoned)
                    return;
                shared->current = i;
                shared->started = Clock::now();
                shared->changed.notify_all();
            }
            const std::string why = loadPath(paths[i], request, result);
            const std::lock_guard<std::mutex> lock(shared->mutex);
            if (why.empty() || result.synthFailed)
                break;
            shared->report.push_back(paths[i] + " (" + why + ")");
        }
        if (result.path.empty()) { // nothing usable: no synthesizer to hand over
            result.synth.reset();
            result.settings.reset();
        }
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->result = std::move(result);
        shared->finished = true;
        shared->changed.notify_all();
    }).detach();
}

SoundFontLoad::~SoundFontLoad()
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->abandoned = true;
    shared_->left.store(true);
}

bool SoundFontLoad::wait(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(shared_->mutex);
    for (;;) {
        if (shared_->finished)
            return true;
        const std::size_t current = shared_->current;
        const bool moved = shared_->changed.wait_until(
            lock, shared_->started + limit, [&] { return shared_->finished || shared_->current != current; });
        if (!moved)
            return false;
    }
}

std::size_t SoundFontLoad::stuckAt() const
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->current;
}

std::vector<std::string> SoundFontLoad::report() const
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->report;
}

SoundFontLoad::Result SoundFontLoad::take()
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return std::move(shared_->result);
}
