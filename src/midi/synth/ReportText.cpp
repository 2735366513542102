/*
 * Builds two pieces of user-visible text: an indented list and a duration whose wording goes
 * through UserText.
 */
#include "midi/synth/ReportText.h"

#include "midi/audio/UserText.h"

std::string ReportText::lines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += "\n  " + line;
    return text;
}

std::string ReportText::seconds(std::chrono::milliseconds time)
{
    // Cut, not rounded: 1570 ms gives 1 and 5, while 1099 ms has no tenths and reads as one
    // second.
    const int whole = static_cast<int>(time.count() / 1000);
    const int tenths = static_cast<int>(time.count() % 1000 / 100);
    if (tenths == 0)
        return UserText::translate("ReportText", "%n second(s)", nullptr, whole);
    // The translation writes the language's decimal sign between the two.
    return UserText::arg(
        UserText::translate("ReportText", "%1.%2 seconds"), {std::to_string(whole), std::to_string(tenths)});
}
