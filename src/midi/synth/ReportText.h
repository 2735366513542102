#pragma once

#include <chrono>
#include <string>
#include <vector>

// Pieces of the texts the built-in synthesizer shows the user about what it
// tried.
class ReportText {
public:
    // Each line on a line of its own, indented, after what comes before.
    static std::string lines(const std::vector<std::string> &lines);
    // E.g. "1 second", "2 seconds", "1.5 seconds", in the user's language.
    static std::string seconds(std::chrono::milliseconds time);
};
