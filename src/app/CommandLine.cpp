/*
 * Reads the command line under a short-lived QCoreApplication and acts on it before the real
 * application object is made. parse() only decides: it fills an Outcome and prints nothing.
 * handle() does the rest: it prints the texts, passes on the SoundFont and the microphone, and
 * returns the status, which is empty when the start goes on.
 */
#include "app/CommandLine.h"

#include "app/DisplayCheck.h"
#include "app/Translations.h"
#include "app/UserGuide.h"
#include "midi/synth/SoundFontLocator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's own options, which QApplication takes from the command line after
// this parser has seen it: accepted here, and not listed in the help.
struct QtOption {
    const char *name;
    // Decides whether the argument after the option belongs to it. With false for "style", the
    // "fusion" of "-style fusion" would count as a positional argument and be refused.
    bool takesValue;
};

constexpr QtOption qtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"display", true},
    {"style", true},
    {"stylesheet", true},
    {"geometry", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"title", true},
    {"session", true},
    {"name", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

// Writes in the locale's encoding and flushes at once; an empty text writes nothing, so handle()
// can pass both texts without asking which is set.
void print(std::FILE *stream, const QString &text)
{
    if (text.isEmpty())
        return;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine::Outcome CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // -platform and the other options of Qt are written with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Ear training for musicians: notes, intervals, chords, scales and harmony."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption soundFont(QStringLiteral("soundfont"),
        QCoreApplication::translate(
            "CommandLine", "Play the built-in synthesizer with this SoundFont (as TONVERA_SOUNDFONT does)."),
        QCoreApplication::translate("CommandLine", "FILE"));
    parser.addOption(soundFont);
    const QCommandLineOption microphone(QStringLiteral("microphone"),
        QCoreApplication::translate("CommandLine",
            "Listen for sung answers on this record source of the sound server, or on its default source with "
            "'default' (as TONVERA_MICROPHONE does)."),
        QCoreApplication::translate("CommandLine", "SOURCE"));
    parser.addOption(microphone);
    for (const QtOption &qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        // The value name is what makes the parser expect a value; an option without one is a plain
        // switch.
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    Outcome outcome;
    const QString program = QCoreApplication::applicationName().toLower();
    // parse() reports an error through its result, where process() would print and exit by itself.
    // The Outcome can therefore carry the error text and the failure status back to the caller.
    if (!parser.parse(arguments)) {
        outcome.exitStatus = EXIT_FAILURE;
        outcome.error = QCoreApplication::translate("CommandLine", "%1: %2\nTry '%3 --help' for more information.\n")
                            .arg(program, parser.errorText(), program);
        return outcome;
    }
    // The program takes options only. This test comes before help and version, so "--help
    // song.mid" ends with the error and a failure status, not with the help.
    if (!parser.positionalArguments().isEmpty()) {
        outcome.exitStatus = EXIT_FAILURE;
        outcome.error = QCoreApplication::translate(
            "CommandLine", "%1: unexpected argument '%2'\nTry '%3 --help' for more information.\n")
                            .arg(program, parser.positionalArguments().constFirst(), program);
        return outcome;
    }
    // The parser's help-all is an option of its own, which the object from addHelpOption() does
    // not cover, so it is asked for by name. Both give the same text here, and help wins when
    // version is set too.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        outcome.exitStatus = EXIT_SUCCESS;
        outcome.output = parser.helpText()
            + QCoreApplication::translate("CommandLine",
                "\nEvery key of every window is listed in the manual page: man tonvera\n"
                "The user guide opens in Tonvera with F1 (Help > User guide), and is the file\n  %1\n")
                  .arg(UserGuide::path());
        return outcome;
    }
    if (parser.isSet(version)) {
        outcome.exitStatus = EXIT_SUCCESS;
        outcome.output = QStringLiteral("%1 %2\n").arg(
            QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        return outcome;
    }
    // value() is empty for an option that was not given, and the last value counts when it is
    // repeated: "--soundfont a.sf2 --soundfont b.sf2" yields b.sf2. exitStatus stays unset, which
    // tells the caller to carry on.
    outcome.soundFont = parser.value(soundFont);
    outcome.microphone = parser.value(microphone);
    return outcome;
}

std::optional<int> CommandLine::handle(int argc, char *argv[])
{
    // Declared outside the block because it must outlive the application object. The block ends
    // that object before handle() returns, since Qt allows only one at a time and the program
    // still has to make its own.
    Outcome outcome;
    {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Tonvera"));
        QCoreApplication::setApplicationVersion(QStringLiteral(TONVERA_VERSION));
        // Qt's own texts of the help (Usage, Options) follow with Qt's translation.
        Translations translations;
        // Must come before parse() and prepare(), which translate their texts as they run;
        // installed later, the translation would leave them in the source language.
        translations.install();
        outcome = parse(QCoreApplication::arguments());
        DisplayCheck::prepare();
    }
    print(stdout, outcome.output);
    print(stderr, outcome.error);
    // An empty value counts as not given, so "--soundfont=" chooses nothing.
    if (!outcome.soundFont.isEmpty())
        SoundFontLocator::chooseOnCommandLine(outcome.soundFont.toLocal8Bit().toStdString());
    // Replaces a value already in the environment, so the command line wins; without the option
    // the variable stays as it was.
    if (!outcome.microphone.isEmpty())
        qputenv(microphoneVariable, outcome.microphone.toLocal8Bit());
    return outcome.exitStatus;
}
