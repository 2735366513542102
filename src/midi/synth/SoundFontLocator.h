#pragma once

#include <optional>
#include <string>
#include <vector>

// Where a Linux desktop keeps its General MIDI SoundFonts.
class SoundFontLocator {
public:
    // The files to try, best first: the user's choice (userChoice), the
    // distributions' default and well-known files,
    // then every .sf2/.sf3 in the user's SoundFont folders under dataHome
    // (XDG_DATA_HOME, usually ~/.local/share). A folder without SoundFonts
    // is listed as the folder itself, so that a report names it.
    static std::vector<std::string> candidates(const std::string &userChoice, const std::string &dataHome);

    // candidates() with the user's choice and this process's environment.
    static std::vector<std::string> fromEnvironment();

    // Where the user named a SoundFont, for the messages about it.
    enum class Origin { CommandLine, Environment };
    struct Choice {
        std::string path;
        Origin origin;
    };
    // The SoundFont given with --soundfont; set once at start-up, before the
    // synthesizer is made. It goes before TONVERA_SOUNDFONT.
    static void chooseOnCommandLine(const std::string &path);
    // The SoundFont the user chose, if any: on the command line, else with
    // TONVERA_SOUNDFONT.
    static std::optional<Choice> userChoice();

    // Whether the path is one of the SoundFonts the distributions install
    // (a package's file, not one from anywhere).
    static bool isSystemSoundFont(const std::string &path);

    // The .sf2 and .sf3 files of a folder, in name order.
    static std::vector<std::string> soundFontsIn(const std::string &folder);

    // What keeps a path from being read as a SoundFont file, checked without
    // waiting for anything (a named pipe with no writer or a device would
    // hold the open that reads it): empty for a regular file that can be
    // read and starts as a RIFF file, else the reason in the user's words
    // ("not found", "cannot be read: permission denied", "a named pipe, not
    // a file", "a folder", ...).
    static std::string problemWith(const std::string &path);
    // Whether the path is a folder (or a link to one).
    static bool isFolder(const std::string &path);

    static constexpr const char *environmentVariable = "TONVERA_SOUNDFONT";
};
