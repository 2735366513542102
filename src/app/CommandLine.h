#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line: --help and --version answer and end the
// program before anything needs a display; --soundfont FILE names the
// SoundFont as TONVERA_SOUNDFONT does. Qt's own options (-platform, -style,
// ...) pass through to the application.
class CommandLine {
public:
    struct Outcome {
        // Set when the program ends here, with this status.
        std::optional<int> exitStatus;
        QString output; // for standard output
        QString error; // for standard error
        QString soundFont;
    };

    // Needs a QCoreApplication for the program's name and version.
    static Outcome parse(const QStringList &arguments);

    // Parses argv under a QCoreApplication of its own (no display), prints
    // what the outcome says and applies --soundfont. Returns the exit
    // status when the program is to end at once.
    static std::optional<int> handle(int argc, char *argv[]);
};
