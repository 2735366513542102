#include "app/TonveraApp.h"

#include "app/ChildSoundFontCheck.h"
#include "app/CommandLine.h"

#include <QCoreApplication>

#include <memory>

TonveraApp::TonveraApp()
{
    // The program checks SoundFonts with itself: its main() runs the check
    // when asked (SoundFontProbe::runIfAsked).
    synth.setSoundFontCheck(std::make_shared<ChildSoundFontCheck>(QCoreApplication::applicationFilePath()));
    boxes.setParent(&window);
    exercises.listenTo(input);
    exercises.listenTo(microphone);
    window.setInput(&input);
    window.setMicrophone(&microphone);
}

void TonveraApp::start()
{
    // The SoundFont loads while the splash is on screen.
    synth.preload();
    input.start();
    const QString chosen = qEnvironmentVariable(CommandLine::microphoneVariable);
    if (!chosen.isEmpty())
        microphone.setSource(chosen);
    window.MDIForm_Load();
}
