#pragma once

#include <QtGlobal>

// A start where no window can be opened (no X or Wayland display set, or one
// that cannot be reached) ends with one line on the terminal naming DISPLAY
// and WAYLAND_DISPLAY, and exit status 1, instead of the platform plugin's
// messages and an abort.
class DisplayCheck {
public:
    // Before the application object is made: exits at once when no display
    // is set and no other platform was chosen (QT_QPA_PLATFORM), and
    // otherwise watches the platform's start-up.
    static void begin();
    // Once the application object exists.
    static void end();

    // The line in the user's language, made while a translator can still be
    // loaded (the command line's own application object): the platform
    // gives up inside the application's constructor.
    static void prepare();

    static constexpr const char *message = QT_TRANSLATE_NOOP("DisplayCheck",
        "Tonvera needs a graphical desktop: no display could be opened (DISPLAY=\"%1\", "
        "WAYLAND_DISPLAY=\"%2\"). Start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.");
};
