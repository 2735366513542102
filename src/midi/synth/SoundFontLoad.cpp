#include "midi/synth/SoundFontLoad.h"

#include "midi/audio/UserText.h"

#include "midi/synth/FluidErrors.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SoundFontProbe.h"

#include <fluidsynth.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Request {
    double rate;
    int channels;
    int program;
    // Set once the caller has left the search behind: a file that answered
    // that late may have changed or gone since, and is not played.
    const std::atomic<bool> *abandoned;
    std::shared_ptr<SoundFontCheck> check;
};

// One file: its reason, or an empty text with the result holding the
// synthesizer, made for the first file that gets that far.
std::string loadFile(const std::string &path, bool checked, const Request &request, SoundFontLoad::Result &result)
{
    if (const std::string problem = SoundFontLocator::problemWith(path); !problem.empty())
        return problem;
    if (checked && request.check) {
        if (const std::string problem = request.check->check(path, *request.abandoned); !problem.empty())
            return problem;
    }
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
            result.synthError = UserText::arg(UserText::translate("SoundFontLoad",
                                                  "FluidSynth could not create a synthesizer (%1). Reinstall the "
                                                  "package libfluidsynth3 and start Tonvera again."),
                {FluidErrors::last()});
            return result.synthError;
        }
    }
    FluidErrors::clear();
    // No channel gets an instrument yet: none is read before it is chosen.
    if (fluid_synth_sfload(result.synth.get(), path.c_str(), 0) == FLUID_FAILED) {
        return SoundFontProbe::notUsable(FluidErrors::reasonFor(path));
    }
    if (request.abandoned->load())
        return UserText::translate("SoundFontLoad", "given up");
    const std::string problem = SoundFontProbe::playable(result.synth.get(), request.program, request.rate);
    if (!problem.empty()) {
        // Its reset gave the SoundFont a new id.
        fluid_synth_sfunload(result.synth.get(), fluid_sfont_get_id(fluid_synth_get_sfont(result.synth.get(), 0)), 1);
        return problem;
    }
    result.path = path;
    return {};
}

// A path: its reason, or an empty text once the result holds a synthesizer.
std::string loadPath(const std::string &path, bool checked, const Request &request, SoundFontLoad::Result &result)
{
    if (!SoundFontLocator::isFolder(path))
        return loadFile(path, checked, request, result);
    const std::vector<std::string> files = SoundFontLocator::soundFontsIn(path);
    if (files.empty())
        return UserText::translate("SoundFontLoad", "a folder with no .sf2 or .sf3 file");
    std::string tried;
    for (const std::string &file : files) {
        const std::string why = loadFile(file, checked, request, result);
        if (why.empty() || result.synthFailed)
            return why;
        tried += (tried.empty() ? "" : "; ") + file + ": " + why;
    }
    return UserText::arg(
        UserText::translate("SoundFontLoad", "a folder; none of its SoundFonts can be used: %1"), {tried});
}

} // namespace

struct SoundFontLoad::Shared {
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::size_t current = 0;
    Clock::time_point started = Clock::now();
    std::chrono::milliseconds checkLimit {0}; // the current path's, if it is checked
    std::vector<std::string> report;
    bool finished = false;
    bool abandoned = false;
    std::atomic<bool> left {false}; // abandoned, for the thread without the lock
    Result result;
};

SoundFontLoad::SoundFontLoad(std::vector<std::string> paths, double sampleRate, int channels, int program,
    std::shared_ptr<SoundFontCheck> check, std::vector<bool> checked)
    : shared_(std::make_shared<Shared>())
{
    checked.resize(paths.size(), false);
    const std::chrono::milliseconds checkLimit = check ? check->limit() : std::chrono::milliseconds(0);
    // The thread owns what it touches: left behind, it frees its synthesizer
    // itself whenever the file finally answers (or never, at exit).
    std::thread([shared = shared_, paths = std::move(paths), checked = std::move(checked), checkLimit,
                    request = Request {sampleRate, channels, program, &shared_->left, std::move(check)}] {
        Result result;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            {
                const std::lock_guard<std::mutex> lock(shared->mutex);
                if (shared->abandoned)
                    return;
                shared->current = i;
                shared->started = Clock::now();
                shared->checkLimit = checked[i] ? checkLimit : std::chrono::milliseconds(0);
                shared->changed.notify_all();
            }
            const std::string why = loadPath(paths[i], checked[i], request, result);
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
        const bool moved = shared_->changed.wait_until(lock, shared_->started + limit + shared_->checkLimit,
            [&] { return shared_->finished || shared_->current != current; });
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
