#include "app/TonveraApp.h"

TonveraApp::TonveraApp()
{
    boxes.setParent(&window);
}

void TonveraApp::start()
{
    // The SoundFont loads while the splash is on screen.
    synth.preload();
    window.MDIForm_Load();
}
