#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// How long chosen threads waited for a CPU once woken, from the kernel's
// scheduler statistics (the run-queue wait it adds up per thread), sampled
// every half millisecond on a thread of its own: an audio thread that waits
// longer than its buffer lasts runs dry. Watches the synthesizer's PulseAudio
// client thread and the private PulseAudio server's main thread (which
// passes the sink's requests for data on to the clients, and their data
// back) and its sink thread, as found when it starts.
class WakeLateness {
public:
    WakeLateness();
    ~WakeLateness();
    WakeLateness(const WakeLateness &) = delete;
    WakeLateness &operator=(const WakeLateness &) = delete;

    struct Thread {
        std::string name;
        std::string path; // its schedstat
        double worstMs = 0.0;
        int over2ms = 0;
        int over4ms = 0;
    };
    // Stops sampling.
    std::vector<Thread> stop();

    // The private server this process started that speaks to its clients
    // (PulseAudio, or PipeWire's pulse service), or -1.
    static long serverPid();

private:
    static long childNamed(const std::string &name);
    void run();

    std::vector<Thread> threads_;
    std::atomic<bool> stopping_ {false};
    std::thread sampler_;
};
