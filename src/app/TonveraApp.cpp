#include "app/TonveraApp.h"

TonveraApp::TonveraApp()
{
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
