#pragma once

// ALSA and libjack print their errors and notices on the terminal, many of
// them about nothing the user must act on (no sound card, no JACK server
// while the device list is taken); what matters reaches the user in our own
// messages. install() routes both libraries to handlers of ours that drop
// them, unless the environment variable TONVERA_DEBUG_AUDIO is set (to
// anything but 0), in which case they go to stderr, marked with the library.
class LibraryMessages {
public:
    static constexpr const char *debugVariable = "TONVERA_DEBUG_AUDIO";

    // Once per process; safe from any thread.
    static void install();
    static bool debugging();
    // Prints one message of a library when debugging.
    static void print(const char *library, const char *message);
    // libjack's handlers, for code that sets its own functions for a while
    // and forwards to these.
    static void jackError(const char *message);
    static void jackInfo(const char *message);
};
