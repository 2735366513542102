#pragma once

#include "Series.h"

#include <mutex>
#include <string>

struct pa_context;
struct pa_threaded_mainloop;

// The sound server's own account of where a stream's time goes, asked over
// its introspection on a connection of our own, so that the program measured
// is not touched: for the playback streams of one application, what the
// server still holds of it (buffer_usec: its queue, and in PipeWire's pulse
// service the quantum it has taken) and the sink's latency beyond it
// (sink_usec); for the recording streams, the monitor's own delay before a
// frame reaches the recorder (buffer_usec + source_usec). Each sample() asks
// once without waiting; the answers are gathered as they come.
class ServerView {
public:
    explicit ServerView(std::string application);
    ~ServerView();
    ServerView(const ServerView &) = delete;
    ServerView &operator=(const ServerView &) = delete;

    bool running() const { return context_ != nullptr; }
    void sample();
    // Drops what was gathered so far.
    void forget();

    struct Figures {
        Series queueMs; // the stream's data the server holds
        Series sinkMs; // the sink's latency beyond it
        Series recordMs; // the monitor's delay to the recorder
    };
    Figures figures() const;

private:
    static void contextChanged(pa_context *context, void *self);

    std::string application_;
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    mutable std::mutex lock_;
    Figures figures_;
};
