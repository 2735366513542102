#include "midi/synth/ReportText.h"

std::string ReportText::lines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += "\n  " + line;
    return text;
}

std::string ReportText::seconds(std::chrono::milliseconds time)
{
    const auto whole = time.count() / 1000;
    const auto tenths = (time.count() % 1000) / 100;
    return std::to_string(whole) + (tenths ? "." + std::to_string(tenths) : "") + " seconds";
}
