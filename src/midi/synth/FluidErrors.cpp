#include "midi/synth/FluidErrors.h"

#include <fluidsynth.h>

#include <mutex>

namespace {

thread_local std::string lastError;

void keepError(int, const char *message, void *)
{
    lastError = message ? message : "";
}

void ignore(int, const char *, void *) {}

} // namespace

void FluidErrors::install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_PANIC, keepError, nullptr);
        fluid_set_log_function(FLUID_ERR, keepError, nullptr);
        fluid_set_log_function(FLUID_WARN, ignore, nullptr);
        fluid_set_log_function(FLUID_INFO, ignore, nullptr);
        fluid_set_log_function(FLUID_DBG, ignore, nullptr);
    });
}

void FluidErrors::clear()
{
    lastError.clear();
}

std::string FluidErrors::last()
{
    return lastError;
}
