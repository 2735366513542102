#include "midi/synth/FluidErrors.h"

#include "midi/audio/LibraryMessages.h"

#include <fluidsynth.h>
#include <glib.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// A failed load logs the cause first, then the steps that gave up because
// of it ("Failed to load SoundFont \"...\""); a damaged file may log a
// line per sample, of which the first few tell enough.
constexpr std::size_t keptErrors = 16;
thread_local std::vector<std::string> errors;

void keepError(int, const char *message, void *)
{
    if (errors.size() == keptErrors)
        errors.pop_back();
    errors.emplace_back(message ? message : "");
}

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

void FluidErrors::clear() { errors.clear(); }

std::string FluidErrors::last() { return errors.empty() ? std::string() : errors.back(); }

std::string FluidErrors::reasonFor(const std::string &path)
{
    const auto cause = std::find_if(errors.begin(), errors.end(),
        [&](const std::string &error) { return !error.empty() && error.find(path) == std::string::npos; });
    return cause == errors.end() ? std::string() : *cause;
}
