/*
 * Both calls store the box first and then run the hook on the stored entry, so a hook already
 * finds its own box last in the list.
 */
#include "RecordingMessageBoxes.h"

void RecordingMessageBoxes::show(const std::string &text)
{
    boxes.push_back({text, {}, false});
    if (onShow)
        onShow(boxes.back());
}

bool RecordingMessageBoxes::askYesNo(const std::string &text, const std::string &title)
{
    boxes.push_back({text, title, true});
    if (onShow)
        onShow(boxes.back());
    // Read after the hook, so onShow can still choose the reply to this very question.
    return answer;
}

std::vector<std::string> RecordingMessageBoxes::texts() const
{
    std::vector<std::string> out;
    for (const Box &b : boxes)
        out.push_back(b.text);
    return out;
}
