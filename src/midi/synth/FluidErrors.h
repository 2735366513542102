#pragma once

#include <string>

// FluidSynth reports failures only through its process-wide log. This keeps
// the last error message of each thread, so that the call that failed can be
// explained to the user, and keeps FluidSynth and the SoundFont libraries
// under it (libinstpatch, which prints through GLib's log) quiet on the
// terminal, unless TONVERA_DEBUG_AUDIO is set (see LibraryMessages).
class FluidErrors {
public:
    // Routes FluidSynth's log here; safe to call more than once.
    static void install();
    // Forgets this thread's last error.
    static void clear();
    // This thread's last error since clear(), or empty.
    static std::string last();
    // Why FluidSynth could not load the file at path, in its own words: its
    // first error since clear() that does not merely name the file (the
    // user has been told which file it is), or empty.
    static std::string reasonFor(const std::string &path);
};
