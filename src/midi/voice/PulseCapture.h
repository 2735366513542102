#pragma once

#include "midi/voice/VoiceEvent.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VoiceAnalysis;
struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// A record stream of the sound server over its PulseAudio protocol
// (PulseAudio itself, or PipeWire's pulse server), read in small fragments
// on the client library's thread, where the pitch is tracked and the notes
// sung are found (VoiceAnalysis); what it finds waits in events() for the
// GUI thread, which wake() tells. Nothing of the signal is kept beyond the
// analysis window.
//
// Everything after start() happens on that thread, the connection
// included, so that no call waits for the server. A source that goes away,
// a server that ends, or a stream the server refuses, is one Failed event,
// with failure() saying why; the capture then stays silent.
class PulseCapture {
public:
    // The fragment the server hands over: about 5 ms at 48 kHz, so that a
    // note is found within a hop of its reading.
    static constexpr int fragmentFrames = 256;
    // Heard readings for the view are let through at most this often.
    static constexpr std::int64_t heardIntervalNs = 33'000'000;

    // source: a source's name; empty for the server's default source, which
    // the stream follows when it changes. wake: called on the capture's
    // thread after events were added. Null, with error set, when the
    // client library cannot start.
    static std::unique_ptr<PulseCapture> start(
        const std::string &source, std::function<void()> wake, std::string &error);
    ~PulseCapture();
    PulseCapture(const PulseCapture &) = delete;
    PulseCapture &operator=(const PulseCapture &) = delete;

    VoiceQueue &events() { return events_; }
    // Once a Failed event has been taken.
    std::string failure() const;

    // From any thread; in force from the next fragment.
    void setToleranceCents(int cents) { tolerance_.store(cents); }
    void setSensitivity(int sensitivity) { sensitivity_.store(sensitivity); }

    // The stream's rate once it runs (the source's own), else 0.
    double sampleRate() const { return sampleRate_.load(); }
    // The client library's thread (its kernel id), for CPU figures; 0 until
    // it has run.
    long threadId() const { return threadId_.load(); }
    // Events let go because the GUI thread had not taken the ones before.
    std::uint64_t dropped() const { return dropped_.load(); }

private:
    PulseCapture(std::string source, std::function<void()> wake);
    bool connect(std::string &error);
    void openStream();
    void read();
    void push(const VoiceEvent &event);
    void fail(const std::string &why);
    void shutDown();
    static void contextChanged(pa_context *, void *self);
    static void streamChanged(pa_stream *, void *self);
    static void dataReady(pa_stream *, std::size_t, void *self);

    std::string source_;
    std::function<void()> wake_;
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    // The client thread's alone, from the stream's start.
    std::unique_ptr<VoiceAnalysis> analysis_;
    std::vector<VoiceEvent> found_;
    std::int64_t lastHeardNs_ = 0;
    int toleranceSeen_ = -1;
    int sensitivitySeen_ = -1;
    bool stopping_ = false; // with the lock held
    VoiceQueue events_;
    std::atomic<int> tolerance_ {50};
    std::atomic<int> sensitivity_ {50};
    std::atomic<double> sampleRate_ {0};
    std::atomic<long> threadId_ {0};
    std::atomic<std::uint64_t> dropped_ {0};
    std::string failure_; // written once, before the Failed event
    std::atomic<bool> failed_ {false};
};
