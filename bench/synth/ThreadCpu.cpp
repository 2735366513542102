/*
 * Reads each thread's CPU time from /proc and sums it on request.
 */
#include "ThreadCpu.h"

#include <filesystem>
#include <fstream>

ThreadCpu::Sample ThreadCpu::sample()
{
    Sample result;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        std::uint64_t onCpu = 0;
        // A thread may end between being listed and being read; it is left out.
        if (!(stat >> onCpu))
            continue;
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        result[std::stol(task.path().filename().string())] = {name, onCpu};
    }
    return result;
}

std::uint64_t ThreadCpu::nanoseconds(long except)
{
    // Only threads alive now count, so an ended thread's time leaves the total.
    std::uint64_t total = 0;
    for (const auto &[id, thread] : sample())
        if (id != except)
            total += thread.second;
    return total;
}
