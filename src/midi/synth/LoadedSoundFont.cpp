/*
 * Works through a list of candidate files in a background search and keeps the synthesizer,
 * settings and path that the search brings back. preload() only starts the search; load() joins
 * it, or starts one, and waits for the outcome. When a file exceeds the time limit, its search
 * object is given up and a new one takes the files after it, from searchFrom_ on. The reasons
 * gathered on the way go into report_, from which the user's texts are built. After a success
 * nothing is searched again, so the synthesizer and path_ stay as they are.
 */
#include "midi/synth/LoadedSoundFont.h"

#include "midi/audio/UserText.h"
#include "midi/message/MidiErrors.h"
#include "midi/synth/AudioConfig.h"
#include "midi/synth/ReportText.h"
#include "midi/synth/SoundFontLocator.h"

#include <utility>

// result_ starts as a failure so that the first load() searches.
LoadedSoundFont::LoadedSoundFont(
    std::vector<std::string> paths, int channels, int checkedProgram, std::chrono::milliseconds timeLimit)
    : candidates_(std::move(paths)), choice_(SoundFontLocator::userChoice()), channels_(channels),
      checkedProgram_(checkedProgram), timeLimit_(timeLimit), result_(midierr::SynthFailed)
{
}

// Each search gets check_ when it is created, so a check set after preload() misses the search
// already under way.
void LoadedSoundFont::setCheck(std::shared_ptr<SoundFontCheck> check) { check_ = std::move(check); }

// The distributions' own files are trusted as the rest of the system is;
// the user's choice is checked even when it names one of them.
bool LoadedSoundFont::checked(std::size_t candidate) const
{
    const std::string &path = candidates_[candidate];
    // Only the first candidate can count as the user's choice: a system file named there and again
    // further down is checked in the first place only.
    return check_
        && ((candidate == 0 && choice_ && choice_->path == path) || !SoundFontLocator::isSystemSoundFont(path));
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
    // A failure is not final: each further call searches again until one succeeds.
    if (result_ != midierr::Ok)
        search();
    return result_;
}

// The acquire pairs with the release in search(): a thread that sees loaded_ set also sees the
// whole of path_.
std::string LoadedSoundFont::path() const { return loaded_.load(std::memory_order_acquire) ? path_ : std::string(); }

void LoadedSoundFont::startSearch()
{
    // With no file left search_ stays null, which search() takes as "no SoundFont".
    if (search_ || searchFrom_ >= candidates_.size())
        return;
    // The flags count from searchFrom_: with 5 candidates and searchFrom_ at 2, the three flags
    // are for candidates 2, 3 and 4.
    std::vector<bool> checks;
    for (std::size_t i = searchFrom_; i < candidates_.size(); ++i)
        checks.push_back(checked(i));
    search_ = std::make_unique<SoundFontLoad>(
        std::vector<std::string>(candidates_.begin() + static_cast<std::ptrdiff_t>(searchFrom_), candidates_.end()),
        AudioConfig::preferredRate, channels_, checkedProgram_, check_, std::move(checks));
}

// Waits for the search, each file at most timeLimit_: a file that takes
// longer is left loading on its thread, and the files after it are searched
// anew.
void LoadedSoundFont::search()
{
    // A search begun by preload() is carried on. Otherwise all starts afresh: after a search that
    // ran out of files, searchFrom_ would still point past the end.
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
        // stuckAt() counts from this search's first file: with searchFrom_ at 2, a 1 means
        // candidate 3, and the next search begins at 4.
        const std::size_t slow = searchFrom_ + search_->stuckAt();
        const std::chrono::milliseconds limit
            = timeLimit_ + (checked(slow) ? check_->limit() : std::chrono::milliseconds(0));
        // The entry starts with the path, because noteUserChoice() recognizes the user's file by
        // that prefix.
        report_.push_back(candidates_[slow] + " ("
            + UserText::arg(UserText::translate("LoadedSoundFont",
                                "did not finish loading within %1: a slow or hung disk or network share, or a file "
                                "another program holds"),
                {ReportText::seconds(limit)})
            + ")");
        slowFiles_.push_back(candidates_[slow]);
        // startSearch() does nothing while search_ is set, so it must be cleared before the next
        // round.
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
    // Set last: from here on other threads may read path_.
    loaded_.store(true, std::memory_order_release);
    result_ = midierr::Ok;
}

void LoadedSoundFont::noteUserChoice(const std::string &used)
{
    const std::string &why = report_.empty() ? used : report_.front(); // the user's choice is tried first
    // Each rfind(..., 0) tests for a prefix. If "/a/x.sf2" was chosen, "/b/y.sf2" is used and the
    // report begins "/a/x.sf2 (did not", the notice is given. With an empty report, why equals
    // used and the two tests exclude each other.
    if (choice_ && used.rfind(choice_->path, 0) != 0 && why.rfind(choice_->path, 0) == 0) {
        if (choice_->origin == SoundFontLocator::Origin::CommandLine)
            notice_ = UserText::arg(UserText::translate("LoadedSoundFont",
                                        "The SoundFont chosen on the command line (--soundfont) cannot be used: "
                                        "%1.\nThe built-in synthesizer uses %2 instead."),
                {why, used});
        else
            notice_ = UserText::arg(UserText::translate("LoadedSoundFont",
                                        "The SoundFont chosen with the environment variable %1 cannot be used: "
                                        "%2.\nThe built-in synthesizer uses %3 instead."),
                {SoundFontLocator::environmentVariable, why, used});
        return;
    }
    if (slowFiles_.empty())
        return;
    notice_ = UserText::arg(UserText::translate("LoadedSoundFont",
                                "The built-in synthesizer gave up on a SoundFont that did not finish loading within "
                                "%1:%2\nIt uses %3 instead."),
        {ReportText::seconds(timeLimit_), ReportText::lines(slowFiles_), used});
}

std::string LoadedSoundFont::takeNotice() { return std::exchange(notice_, std::string()); }

std::string LoadedSoundFont::noSoundFontText() const
{
    return UserText::arg(UserText::translate("LoadedSoundFont",
                             "The built-in synthesizer found no General MIDI SoundFont. Looked for:%1\nInstall one "
                             "with \"sudo apt install timgm6mb-soundfont\" (small, quick to load) or \"sudo apt "
                             "install fluid-soundfont-gm\" (larger, richer sound), then open the built-in "
                             "synthesizer again in Options. To use another SoundFont, start Tonvera with --soundfont "
                             "and the path of a .sf2 or .sf3 file, or with the environment variable %2 set to that "
                             "path."),
        {ReportText::lines(report_), SoundFontLocator::environmentVariable});
}
