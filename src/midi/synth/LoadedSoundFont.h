#pragma once

#include "midi/synth/FluidDelete.h"
#include "midi/synth/SoundFontCheck.h"
#include "midi/synth/SoundFontLoad.h"
#include "midi/synth/SoundFontLocator.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The SoundFont the built-in synthesizer plays, and the FluidSynth
// synthesizer that holds it: found by a search in the background
// (SoundFontLoad), loaded once and kept for the whole run. A file that
// takes longer than the time limit is left loading on its thread, and the
// files after it are searched anew. Used from one thread, except path().
class LoadedSoundFont {
public:
    // paths: the files to try, in order; channels: the FluidSynth channels
    // the synthesizer gets; checkedProgram: an instrument (bank 0) that must
    // sound; timeLimit: how long one file may take to load.
    LoadedSoundFont(
        std::vector<std::string> paths, int channels, int checkedProgram, std::chrono::milliseconds timeLimit);

    // Before the search starts: the check that reads a SoundFont from
    // anywhere (the user's choice, the user's folders) in a process of its
    // own before it is loaded here. Without one, every file is loaded here.
    void setCheck(std::shared_ptr<SoundFontCheck> check);

    // Starts the search in the background and returns at once; false when a
    // search was started (or the SoundFont loaded) before.
    bool preload();
    // Waits for the search, running it again after one that found nothing
    // (a SoundFont may have been installed since): 0 or a midierr code (no
    // SoundFont, FluidSynth failed).
    int load();

    // Once load() has succeeded.
    fluid_synth_t *synth() const { return synth_.get(); }
    // The file loaded, empty before; from any thread.
    std::string path() const;

    // What the user reads when no SoundFont could be loaded, and when
    // FluidSynth itself failed.
    std::string noSoundFontText() const;
    std::string synthError() const { return synthError_; }
    // Once, after the SoundFont has loaded: that the one the user chose (on
    // the command line, with TONVERA_SOUNDFONT) could not be used, or that
    // one was given up for taking too long; empty otherwise.
    std::string takeNotice();

private:
    void startSearch();
    void search();
    void noteUserChoice(const std::string &used);
    bool checked(std::size_t candidate) const;

    const std::vector<std::string> candidates_;
    const std::optional<SoundFontLocator::Choice> choice_;
    std::shared_ptr<SoundFontCheck> check_;
    const int channels_;
    const int checkedProgram_;
    const std::chrono::milliseconds timeLimit_;

    // Members go in the reverse order of their declaration: the synthesizer
    // before its settings.
    FluidSettingsHandle settings_;
    FluidSynthHandle synth_;
    int result_;
    std::vector<std::string> report_;
    std::string synthError_;
    std::string path_;
    std::atomic<bool> loaded_ {false}; // path_ may be read once this is set

    // The search under way, and the paths of the search left to try after
    // it; each file gets timeLimit_.
    std::unique_ptr<SoundFontLoad> search_;
    std::size_t searchFrom_ = 0;
    bool started_ = false;
    // Said once: the SoundFont the user chose could not be used, or one
    // was passed over for taking too long.
    std::string notice_;
    std::vector<std::string> slowFiles_;
};
