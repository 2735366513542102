#include "WakeLateness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

std::string firstLine(const std::filesystem::path &file)
{
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

// The parent's id from /proc/PID/stat (after the name in parentheses).
long parentOf(const std::filesystem::path &process)
{
    const std::string stat = firstLine(process / "stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    char state = 0;
    long parent = -1;
    return std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &parent) == 2 ? parent : -1;
}

// Nanoseconds spent waiting on a run queue so far; -1 once the thread is gone.
long long waitedNs(const std::string &schedstat)
{
    std::ifstream file(schedstat);
    long long onCpu = 0, waited = -1;
    if (!(file >> onCpu >> waited))
        return -1;
    return waited;
}

} // namespace

WakeLateness::WakeLateness()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const auto add = [this](const fs::path &task, const std::string &as) {
        threads_.push_back({as + " " + firstLine(task / "comm"), (task / "schedstat").string()});
    };
    // The synthesizer's client thread is the newest of the PulseAudio client
    // threads: the recording and the other stream start first.
    long newest = -1;
    for (const auto &task : fs::directory_iterator("/proc/self/task", error))
        if (firstLine(task.path() / "comm") == "threaded-ml")
            newest = std::max(newest, std::stol(task.path().filename().string()));
    if (newest > 0)
        add(fs::path("/proc/self/task") / std::to_string(newest), "our");
    // PipeWire mixes in its daemon's data thread, and its pulse service
    // passes our audio on: both are the server here.
    for (const char *name : {"pulseaudio", "pipewire", "pipewire-pulse"})
        if (const long server = childNamed(name); server > 0)
            for (const auto &task : fs::directory_iterator(fs::path("/proc") / std::to_string(server) / "task", error))
                add(task.path(), "server's");
    sampler_ = std::thread(&WakeLateness::run, this);
}

long WakeLateness::childNamed(const std::string &name)
{
    std::error_code error;
    for (const auto &process : std::filesystem::directory_iterator("/proc", error))
        if (firstLine(process.path() / "comm") == name && parentOf(process.path()) == getpid())
            return std::stol(process.path().filename().string());
    return -1;
}

long WakeLateness::serverPid()
{
    const long pulseAudio = childNamed("pulseaudio");
    return pulseAudio > 0 ? pulseAudio : childNamed("pipewire-pulse");
}

WakeLateness::~WakeLateness() { stop(); }

std::vector<WakeLateness::Thread> WakeLateness::stop()
{
    stopping_.store(true);
    if (sampler_.joinable())
        sampler_.join();
    return threads_;
}

// The kernel adds a wait when the thread gets its CPU: each step between two
// samples is the wait (or waits) that ended meanwhile.
void WakeLateness::run()
{
    std::vector<long long> last;
    for (const Thread &thread : threads_)
        last.push_back(waitedNs(thread.path));
    while (!stopping_.load()) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        for (std::size_t i = 0; i < threads_.size(); ++i) {
            const long long now = waitedNs(threads_[i].path);
            if (now < 0 || last[i] < 0)
                continue;
            const double ms = static_cast<double>(now - last[i]) / 1e6;
            last[i] = now;
            Thread &thread = threads_[i];
            thread.worstMs = std::max(thread.worstMs, ms);
            thread.over2ms += ms > 2.0;
            thread.over4ms += ms > 4.0;
        }
    }
}
