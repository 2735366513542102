/*
 * Installs process-wide log handlers that store FluidSynth's panics and errors as text for the
 * thread they are raised on, and drop its warnings, information and debug output.
 */
#include "midi/synth/FluidErrors.h"

#include "midi/audio/LibraryMessages.h"

#include <fluidsynth.h>
#include <glib.h>

#include <mutex>

namespace {

// One per thread, so an error raised on another thread can't overwrite the one being explained.
thread_local std::string lastError;

// A later error replaces an earlier one. Without clear() before a call, last() may return an older
// failure.
void keepError(int, const char *message, void *) { lastError = message ? message : ""; }

void ignore(int, const char *, void *) {}

// FluidSynth's SoundFont libraries (libinstpatch, GLib) print their warnings
// and failed checks through GLib's log, on the terminal.
void glibMessage(const gchar *domain, GLogLevelFlags, const gchar *message, gpointer)
{
    if (!LibraryMessages::debugging() || !message)
        return;
    const std::string text = std::string(domain ? domain : "") + (domain ? ": " : "") + message;
    LibraryMessages::print("GLib", text.c_str());
}

} // namespace

void FluidErrors::install()
{
    // Threads that call at the same time wait here until the handlers are set.
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_PANIC, keepError, nullptr);
        fluid_set_log_function(FLUID_ERR, keepError, nullptr);
        fluid_set_log_function(FLUID_WARN, ignore, nullptr);
        fluid_set_log_function(FLUID_INFO, ignore, nullptr);
        fluid_set_log_function(FLUID_DBG, ignore, nullptr);
        g_log_set_default_handler(glibMessage, nullptr);
    });
}

void FluidErrors::clear() { lastError.clear(); }

std::string FluidErrors::last() { return lastError; }
