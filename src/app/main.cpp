#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/TonveraApp.h"
#include "app/Translations.h"
#include "midi/synth/SoundFontProbe.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // The check of a SoundFont, run by the program itself in a process of
    // its own (see SoundFontCheck): nothing else of the program starts.
    if (SoundFontProbe::asked(argc, argv))
        Translations::installForCheck();
    if (const std::optional<int> status = SoundFontProbe::runIfAsked(argc, argv))
        return *status;

    // Our JACK clients join a running server; they never start one.
    setenv("JACK_NO_START_SERVER", "1", 1);

    // --help and --version answer before anything needs a display.
    if (const std::optional<int> status = CommandLine::handle(argc, argv))
        return *status;

    DisplayCheck::begin();
    QApplication app(argc, argv);
    DisplayCheck::end();
    QApplication::setApplicationName("Tonvera");
    QApplication::setApplicationVersion(TONVERA_VERSION);
    QApplication::setDesktopFileName("tonvera");
    QApplication::setWindowIcon(QIcon(":/icons/tonvera.svg"));
    Translations translations;
    translations.install();

    TonveraApp tonvera;
    tonvera.start();
    return app.exec();
}
