#pragma once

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

    static constexpr const char *message
        = "Tonvera needs a graphical desktop: no display could be opened (DISPLAY=\"%s\", "
          "WAYLAND_DISPLAY=\"%s\"). Start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.\n";
};
