/*
 * Reads ALSA's configuration on a detached thread and lets callers wait for the end of that read
 * up to a deadline. The flag in the shared State passes the result across under its mutex, and
 * ready() starts the read itself if preload() was not called before.
 */
#include "midi/audio/AlsaConfiguration.h"

#include "midi/audio/LibraryMessages.h"

#include <alsa/asoundlib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

struct State {
    std::once_flag started;
    std::mutex mutex;
    std::condition_variable done;
    bool read = false;
};

State &state()
{
    static State *shared = new State; // outlives a reader still waiting at exit
    return *shared;
}

std::string stringOf(snd_config_t *node, const char *key)
{
    snd_config_t *child = nullptr;
    const char *value = nullptr;
    if (snd_config_search(node, key, &child) < 0 || snd_config_get_string(child, &value) < 0 || !value)
        return {};
    return value;
}

} // namespace

void AlsaConfiguration::preload()
{
    State &s = state();
    std::call_once(s.started, [&s] {
        // Installed before the thread starts, so that messages from the read itself already reach
        // our handler.
        LibraryMessages::install();
        std::thread([&s] {
            snd_config_update();
            // Locked only after the slow read, so that waiting callers can still give up at their
            // deadline.
            const std::lock_guard<std::mutex> lock(s.mutex);
            s.read = true;
            s.done.notify_all();
        }).detach();
    });
}

bool AlsaConfiguration::ready(std::chrono::steady_clock::time_point deadline)
{
    preload();
    State &s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    return s.done.wait_until(lock, deadline, [&s] { return s.read; });
}

bool AlsaConfiguration::ready() { return ready(std::chrono::steady_clock::now()); }

bool AlsaConfiguration::goesThroughSoundServer(const std::string &name)
{
    snd_config_t *definition = nullptr;
    if (snd_config_search_definition(snd_config, "pcm", name.c_str(), &definition) < 0)
        return false;
    // Copied out as a string, because deleting the definition frees the text inside it.
    const std::string type = stringOf(definition, "type");
    snd_config_delete(definition);
    return type == "pulse";
}
