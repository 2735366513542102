#pragma once

#include "midi/synth/FluidDelete.h"
#include "midi/synth/SoundFontCheck.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// The search for a SoundFont, run on a thread of its own: the paths are
// tried in order, each read into a synthesizer of the thread's, until one
// loads and sounds. A file that never opens (a hung network mount, a file
// another program holds) then holds only that thread: the caller waits for
// each file until a time limit and, past it, leaves the thread behind with
// its synthesizer and goes on with a search of the paths after that file.
// A folder stands for its .sf2 and .sf3 files, tried in name order. A path
// marked for it is first read by a process of its own (SoundFontCheck): it
// then has the check's time limit more.
class SoundFontLoad {
public:
    using Clock = std::chrono::steady_clock;

    struct Result {
        // Set once a SoundFont is loaded and sounds; the synthesizer is then
        // the caller's. Declared in this order so that the synthesizer goes
        // before its settings.
        FluidSettingsHandle settings;
        FluidSynthHandle synth;
        std::string path; // the file loaded (one of a folder's files)
        bool synthFailed = false; // FluidSynth itself could not start
        std::string synthError;
    };

    // Starts the search at once. channels: the FluidSynth channels the
    // synthesizer gets; program: an instrument (bank 0) that must sound;
    // checked: for each path, whether check reads it first.
    SoundFontLoad(std::vector<std::string> paths, double sampleRate, int channels, int program,
        std::shared_ptr<SoundFontCheck> check = nullptr, std::vector<bool> checked = {});
    ~SoundFontLoad();
    SoundFontLoad(const SoundFontLoad &) = delete;
    SoundFontLoad &operator=(const SoundFontLoad &) = delete;

    // Waits until the search has finished (true), or until one file has
    // been loading for longer than limit, and a checked one for longer than
    // limit and the check's limit (false; stuckAt() names it).
    bool wait(std::chrono::milliseconds limit);
    // The index of the path being loaded.
    std::size_t stuckAt() const;
    // One line per path given up so far, in order: the path and the reason.
    std::vector<std::string> report() const;
    // The result of a finished search; once.
    Result take();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};
