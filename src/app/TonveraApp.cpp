#include "app/TonveraApp.h"

#include "app/ChildSoundFontCheck.h"

#include <QCoreApplication>

#include <memory>

TonveraApp::TonveraApp()
{
    // The program checks SoundFonts with itself: its main() runs the check
    // when asked (SoundFontProbe::runIfAsked).
    synth.setSoundFontCheck(std::make_shared<ChildSoundFontCheck>(QCoreApplication::applicationFilePath()));
    boxes.setParent(&window);
    exercises.listenTo(input);
    window.setInput(&input);
}

void TonveraApp::start()
{
    // The SoundFont loads while the splash is on screen.
    synth.preload();
    input.start();
    window.MDIForm_Load();
}
