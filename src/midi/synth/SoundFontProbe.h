#pragma once

#include <fluidsynth.h>

#include <optional>
#include <string>

// What the process that checks a SoundFont does (see SoundFontCheck), and
// the test every SoundFont passes before it is played.
class SoundFontProbe {
public:
    // The process is the program itself, run as "PROGRAM --check-soundfont
    // PATH": it loads the file into a synthesizer without audio, every
    // sample read, plays a note of each instrument offline, prints one line
    // on standard output and ends with one of these statuses.
    static constexpr const char *option = "--check-soundfont";
    enum Status { Playable = 0, Unusable = 1, BadArguments = 2 };
    // The line starts with one of these; an unusable file's reason follows.
    static constexpr const char *playablePrefix = "playable: ";
    static constexpr const char *unusablePrefix = "unusable: ";

    // Whether the command line asks for the check.
    static bool asked(int argc, char *argv[]);
    // The check, when the command line asks for it: the exit status. To be
    // called first thing in main(), before anything else starts.
    static std::optional<int> runIfAsked(int argc, char *argv[]);
    // The check of one file: its line and its status.
    struct Outcome {
        Status status;
        std::string line;
    };
    static Outcome run(const std::string &path);

    // That FluidSynth could not load a file, with its reason (FluidSynth's
    // own words) where it gave one.
    static std::string notUsable(const std::string &reason);

    // Whether the synthesizer's SoundFont, just loaded, has the program (bank
    // 0) and a note of it sounds: empty, or why not. Leaves the synthesizer
    // in its power-on state at rate.
    static std::string playable(fluid_synth_t *synth, int program, double rate);
};
