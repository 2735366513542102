/*
 * Installs message handlers in ALSA and libjack that stay silent unless debugging is switched on,
 * and then write to stderr. ALSA's handler formats its arguments itself, while both of libjack's
 * go through print().
 */
#include "midi/audio/LibraryMessages.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

bool debugSwitch()
{
    const char *value = std::getenv(LibraryMessages::debugVariable);
    // Unset, empty and exactly "0" mean off; anything else, even "00", means on.
    return value && *value && std::strcmp(value, "0") != 0;
}

void alsaMessage(const char *file, int line, const char *function, int error, const char *format, ...)
{
    if (!LibraryMessages::debugging())
        return;
    // Longer messages are cut to 511 characters.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "ALSA: %s:%d (%s) %s%s%s\n", file ? file : "", line, function ? function : "", text,
        error ? ": " : "", error ? snd_strerror(error) : "");
}

} // namespace

void LibraryMessages::install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(&alsaMessage);
        jack_set_error_function(&LibraryMessages::jackError);
        jack_set_info_function(&LibraryMessages::jackInfo);
    });
}

bool LibraryMessages::debugging()
{
    // The environment is read at the first call only, so changing the variable later has no
    // effect.
    static const bool on = debugSwitch();
    return on;
}

void LibraryMessages::print(const char *library, const char *message)
{
    if (debugging() && message)
        std::fprintf(stderr, "%s: %s\n", library, message);
}

void LibraryMessages::jackError(const char *message) { print("JACK", message); }

void LibraryMessages::jackInfo(const char *message) { print("JACK", message); }
