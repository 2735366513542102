#pragma once

#include <string>
#include <vector>

// Where a Linux desktop keeps its General MIDI SoundFonts.
class SoundFontLocator {
public:
    // The files to try, best first: the user's choice (userChoice, from
    // TONVERA_SOUNDFONT), the distributions' default and well-known files,
    // then every .sf2/.sf3 in the user's SoundFont folders under dataHome
    // (XDG_DATA_HOME, usually ~/.local/share). A folder without SoundFonts
    // is listed as the folder itself, so that a report names it.
    static std::vector<std::string> candidates(const std::string &userChoice, const std::string &dataHome);

    // candidates() with the values of this process's environment.
    static std::vector<std::string> fromEnvironment();

    // The .sf2 and .sf3 files of a folder, in name order.
    static std::vector<std::string> soundFontsIn(const std::string &folder);

    // What keeps a path from being read as a SoundFont file, checked without
    // waiting for anything (a named pipe with no writer or a device would
    // hold the open that reads it): empty for a regular file that can be
    // read and starts as a RIFF file, else the reason ("not found", "cannot
    // be read: permission denied", "a named pipe, not a file", ...). A
    // folder is reported as "a folder".
    static std::string problemWith(const std::string &path);

    static constexpr const char *environmentVariable = "TONVERA_SOUNDFONT";
};
