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
    static std::vector<std::string> candidates(const std::string &userChoice,
                                               const std::string &dataHome);

    // candidates() with the values of this process's environment.
    static std::vector<std::string> fromEnvironment();

    static constexpr const char *environmentVariable = "TONVERA_SOUNDFONT";
};
