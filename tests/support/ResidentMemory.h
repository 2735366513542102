#pragma once

#include <fstream>
#include <string>

// This process's resident memory in kB (VmRSS), -1 where /proc does not
// tell.
inline long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}
