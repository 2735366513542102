#pragma once

#include <chrono>
#include <string>
#include <vector>

// The record sources of the sound server (over its PulseAudio protocol),
// read once: the server's default source first, then the others in its
// order, the monitors of its outputs last.
struct PulseSources {
    struct Source {
        std::string name; // the server's
        std::string description; // the one the desktop shows
        bool monitor = false; // what an output plays, not a microphone
    };
    enum class Empty {
        No, // there are sources
        NoServer, // no server runs, or it does not answer
        NoSource,
    };

    std::vector<Source> sources;
    Empty empty = Empty::NoServer;

    // Waits for the server until deadline at most; call off the GUI thread.
    static PulseSources read(std::chrono::steady_clock::time_point deadline);
};
