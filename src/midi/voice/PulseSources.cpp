/*
 * Asks the sound server for its default source and its list of sources, blocking the calling
 * thread until both answers are in, something fails or the deadline passes. read() steps a main
 * loop of its own by hand; the callbacks run only inside that stepping, on the same thread, so the
 * Reading they share needs no lock. Unless both answers arrived whole, the caller gets the default
 * result: no sources and Empty::NoServer.
 */
#include "midi/voice/PulseSources.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>

#include <algorithm>

namespace {

struct Reading {
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    std::string defaultName;
    std::vector<PulseSources::Source> sources;
    int pending = 0; // answers not yet in
    bool failed = false;
};

void serverTold(pa_context *, const pa_server_info *info, void *data)
{
    auto *reading = static_cast<Reading *>(data);
    if (info && info->default_source_name)
        reading->defaultName = info->default_source_name;
    --reading->pending;
}

// Called for each source with last at 0, then once more with last nonzero to close the list:
// positive at its end, negative on an error. Only the closing call counts as the answer.
void sourceTold(pa_context *, const pa_source_info *info, int last, void *data)
{
    auto *reading = static_cast<Reading *>(data);
    if (last) {
        reading->failed = reading->failed || last < 0;
        --reading->pending;
        return;
    }
    if (info)
        reading->sources.push_back({info->name, info->description ? info->description : info->name,
            info->monitor_of_sink != PA_INVALID_INDEX});
}

// Both requests are made before the first is counted, yet pending cannot drop below zero: no
// callback runs until the loop is next dispatched.
void ask(Reading &reading)
{
    for (pa_operation *operation : {pa_context_get_server_info(reading.context, &serverTold, &reading),
             pa_context_get_source_info_list(reading.context, &sourceTold, &reading)}) {
        if (!operation) {
            reading.failed = true;
            continue;
        }
        ++reading.pending;
        pa_operation_unref(operation);
    }
}

} // namespace

PulseSources PulseSources::read(std::chrono::steady_clock::time_point deadline)
{
    PulseSources result;
    Reading reading;
    reading.loop = pa_mainloop_new();
    if (!reading.loop)
        return result;
    reading.context = pa_context_new(pa_mainloop_get_api(reading.loop), "Tonvera");
    bool asked = false;
    if (reading.context && pa_context_connect(reading.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        while (!reading.failed && std::chrono::steady_clock::now() < deadline) {
            const pa_context_state_t state = pa_context_get_state(reading.context);
            if (!PA_CONTEXT_IS_GOOD(state)) {
                reading.failed = true;
                break;
            }
            if (state == PA_CONTEXT_READY && !asked) {
                ask(reading);
                asked = true;
            }
            if (asked && reading.pending == 0)
                break;
            // One poll at most a tenth of a second, so that the deadline
            // holds with a server that stopped answering.
            pa_mainloop_prepare(reading.loop, 100'000);
            pa_mainloop_poll(reading.loop);
            pa_mainloop_dispatch(reading.loop);
        }
    }
    const bool answered = asked && reading.pending == 0 && !reading.failed;
    // The context works through the loop's API, so it has to go before the loop does.
    if (reading.context) {
        pa_context_disconnect(reading.context);
        pa_context_unref(reading.context);
    }
    pa_mainloop_free(reading.loop);
    if (!answered)
        return result;
    // The default first, the monitors last, else as the server lists them.
    std::stable_sort(reading.sources.begin(), reading.sources.end(), [&](const Source &a, const Source &b) {
        // With b as the default, the list a (a monitor), b, c becomes b, c, a. A monitor that is
        // itself the default still comes first.
        const auto rank = [&](const Source &source) {
            return source.name == reading.defaultName ? 0 : source.monitor ? 2 : 1;
        };
        return rank(a) < rank(b);
    });
    result.sources = std::move(reading.sources);
    result.empty = result.sources.empty() ? Empty::NoSource : Empty::No;
    return result;
}
