#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line: --help and --version answer and end the
// program before anything needs a display; --soundfont FILE names the
// SoundFont as TONVERA_SOUNDFONT does, --microphone SOURCE the record
// source answers are sung into as TONVERA_MICROPHONE does. Qt's own options
// (-platform, -style, ...) pass through to the application.
class CommandLine {
public:
    struct Outcome {
        // Set when the program ends here, with this status.
        std::optional<int> exitStatus;
        QString output; // for standard output
        QString error; // for standard error
        QString soundFont;
        QString microphone;
    };

    // The environment variable that names the microphone at start; the
    // command line's choice is handed on through it.
    static constexpr const char *microphoneVariable = "TONVERA_MICROPHONE";

    // Needs a QCoreApplication for the program's name and version.
    static Outcome parse(const QStringList &arguments);

    // Parses argv under a QCoreApplication of its own (no display), prints
    // what the outcome says and applies --soundfont and --microphone. Returns the exit
    // status when the program is to end at once.
    static std::optional<int> handle(int argc, char *argv[]);
};
