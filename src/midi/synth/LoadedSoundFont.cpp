#include "midi/synth/LoadedSoundFont.h"

#include "midi/message/MidiErrors.h"
#include "midi/synth/AudioConfig.h"
#include "midi/synth/ReportText.h"
#include "midi/synth/SoundFontLocator.h"

#include <cstdlib>
#include <utility>

LoadedSoundFont::LoadedSoundFont(
    std::vector<std::string> paths, int channels, int checkedProgram, std::chrono::milliseconds timeLimit)
    : candidates_(std::move(paths)), channels_(channels), checkedProgram_(checkedProgram), timeLimit_(timeLimit),
      result_(midierr::SynthFailed)
{
}

bool LoadedSoundFont::preload()
{
    if (started_)
        return false;
    started_ = true;
    startSearch();
    return true;
}

int LoadedSoundFont::load()
{
    started_ = true;
    if (result_ != midierr::Ok)
        search();
    return result_;
}

std::string LoadedSoundFont::path() const { return loaded_.load(std::memory_order_acquire) ? path_ : std::string(); }

void LoadedSoundFont::startSearch()
{
    if (search_ || searchFrom_ >= candidates_.size())
        return;
    search_ = std::make_unique<SoundFontLoad>(
        std::vector<std::string>(candidates_.begin() + static_cast<std::ptrdiff_t>(searchFrom_), candidates_.end()),
        AudioConfig::preferredRate, channels_, checkedProgram_);
}

// Waits for the search, each file at most timeLimit_: a file that takes
// longer is left loading on its thread, and the files after it are searched
// anew.
void LoadedSoundFont::search()
{
    if (!search_) {
        searchFrom_ = 0;
        report_.clear();
        slowFiles_.clear();
    }
    for (;;) {
        startSearch();
        if (!search_) {
            result_ = midierr::NoSoundFont;
            return;
        }
        const bool finished = search_->wait(timeLimit_);
        const std::vector<std::string> report = search_->report();
        report_.insert(report_.end(), report.begin(), report.end());
        if (finished)
            break;
        const std::size_t slow = searchFrom_ + search_->stuckAt();
        report_.push_back(candidates_[slow] + " (did not finish loading within " + ReportText::seconds(timeLimit_)
            + ": a slow or hung disk or network share, or a file another program holds)");
        slowFiles_.push_back(candidates_[slow]);
        search_.reset();
        searchFrom_ = slow + 1;
    }
    SoundFontLoad::Result result = search_->take();
    search_.reset();
    searchFrom_ = 0;
    if (result.synthFailed) {
        synthError_ = result.synthError;
        result_ = midierr::SynthFailed;
        return;
    }
    if (!result.synth) {
        result_ = midierr::NoSoundFont;
        return;
    }
    settings_ = std::move(result.settings);
    synth_ = std::move(result.synth);
    path_ = result.path;
    noteUserChoice(path_);
    loaded_.store(true, std::memory_order_release);
    result_ = midierr::Ok;
}

void LoadedSoundFont::noteUserChoice(const std::string &used)
{
    const char *chosen = std::getenv(SoundFontLocator::environmentVariable);
    const std::string &why = report_.empty() ? used : report_.front(); // the user's choice is tried first
    if (chosen && *chosen && used.rfind(chosen, 0) != 0 && why.rfind(chosen, 0) == 0) {
        notice_ = std::string("The SoundFont chosen with ") + SoundFontLocator::environmentVariable
            + " cannot be used: " + why + ".\nThe built-in synthesizer uses " + used + " instead.";
        return;
    }
    if (slowFiles_.empty())
        return;
    notice_ = "The built-in synthesizer gave up on a SoundFont that did not finish loading within "
        + ReportText::seconds(timeLimit_) + ":" + ReportText::lines(slowFiles_) + "\nIt uses " + used + " instead.";
}

std::string LoadedSoundFont::takeNotice() { return std::exchange(notice_, std::string()); }

std::string LoadedSoundFont::noSoundFontText() const
{
    return std::string("The built-in synthesizer found no General MIDI SoundFont. Looked for:")
        + ReportText::lines(report_)
        + "\nInstall one with \"sudo apt install timgm6mb-soundfont\" (small, quick to load) or "
          "\"sudo apt install fluid-soundfont-gm\" (larger, richer sound), then open the "
          "built-in synthesizer again in Options. To use another SoundFont, start Tonvera with "
          "the environment variable "
        + SoundFontLocator::environmentVariable + " set to the path of a .sf2 or .sf3 file.";
}
