#include "midi/ports/JackMessages.h"

#include "midi/audio/LibraryMessages.h"

#include <jack/jack.h>

namespace {

// The innermost JackMessages of this thread. A plain pointer: libjack may
// report from a real-time thread, where this must cost nothing.
thread_local JackMessages *current = nullptr;

} // namespace

JackMessages::JackMessages() : outer_(current)
{
    current = this;
    jack_set_error_function(&JackMessages::error);
    jack_set_info_function(&JackMessages::info);
}

JackMessages::~JackMessages() { current = outer_; }

void JackMessages::error(const char *message)
{
    if (current && message)
        current->lastError_ = message;
    LibraryMessages::jackError(message);
}

void JackMessages::info(const char *message) { LibraryMessages::jackInfo(message); }
