/*
 * Asks the sound server, over a PulseAudio context of its own, how much audio it holds and how
 * late its devices run, and gathers the answers in milliseconds. The constructor blocks until the
 * context is ready or has failed; context_ is set only when ready, and without it sample() does
 * nothing. sample() sends two list requests, whose callbacks run on the mainloop's thread and add
 * to figures_ under lock_, which figures() and forget() take too.
 */
#include "ServerView.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/thread-mainloop.h>

#include <cstring>

namespace {

// Dropping the reference does not cancel the request: its callbacks still come. A request that
// could not be made is null.
void release(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

ServerView::ServerView(std::string application) : application_(std::move(application))
{
    loop_ = pa_threaded_mainloop_new();
    if (!loop_ || pa_threaded_mainloop_start(loop_) < 0)
        return;
    pa_threaded_mainloop_lock(loop_);
    pa_context *context = pa_context_new(pa_threaded_mainloop_get_api(loop_), "server view");
    pa_context_set_state_callback(context, &ServerView::contextChanged, loop_);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0)
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state))
                break;
            // Gives up the mainloop lock while it sleeps, so that contextChanged() can run and
            // wake it for another look at the state.
            pa_threaded_mainloop_wait(loop_);
        }
    if (pa_context_get_state(context) == PA_CONTEXT_READY)
        context_ = context;
    else
        pa_context_unref(context);
    pa_threaded_mainloop_unlock(loop_);
}

ServerView::~ServerView()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    // Has to follow the unlock: stopping waits for the loop's thread, which may need the lock to
    // finish.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void ServerView::contextChanged(pa_context *, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

void ServerView::sample()
{
    if (!context_)
        return;
    pa_threaded_mainloop_lock(loop_);
    release(pa_context_get_sink_input_info_list(
        context_,
        [](pa_context *, const pa_sink_input_info *info, int eol, void *self) {
            auto *view = static_cast<ServerView *>(self);
            // A non-zero eol marks the list's end or a failure, with no stream to read.
            if (eol || !info || info->corked)
                return;
            const char *name = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_NAME);
            if (!name || view->application_ != name)
                return;
            const std::lock_guard<std::mutex> locked(view->lock_);
            view->figures_.queueMs.add(static_cast<double>(info->buffer_usec) / 1000.0);
            view->figures_.sinkMs.add(static_cast<double>(info->sink_usec) / 1000.0);
        },
        this));
    // Not filtered by application: every uncorked recording stream counts.
    release(pa_context_get_source_output_info_list(
        context_,
        [](pa_context *, const pa_source_output_info *info, int eol, void *self) {
            auto *view = static_cast<ServerView *>(self);
            if (eol || !info || info->corked)
                return;
            const std::lock_guard<std::mutex> locked(view->lock_);
            view->figures_.recordMs.add(static_cast<double>(info->buffer_usec + info->source_usec) / 1000.0);
        },
        this));
    pa_threaded_mainloop_unlock(loop_);
}

void ServerView::forget()
{
    const std::lock_guard<std::mutex> locked(lock_);
    figures_ = {};
}

ServerView::Figures ServerView::figures() const
{
    const std::lock_guard<std::mutex> locked(lock_);
    return figures_;
}
