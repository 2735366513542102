#include "exercises/notes/AnswerGroup.h"

#include <algorithm>

bool AnswerGroup::enter(int key, int notecount)
{
    answerkeys[static_cast<std::size_t>(std::min(answerpos, maxNotes - 1))] = key;
    ++answerpos;
    if (answerpos < std::min(notecount, maxNotes))
        return false;
    answerpos = 0;
    return true;
}

bool AnswerGroup::matches(const std::vector<int> &questnotes, int notecount) const
{
    const int count = std::min(notecount, maxNotes);
    if (static_cast<int>(questnotes.size()) < count)
        return false;
    for (int k = 0; k < count; ++k)
        if (questnotes[static_cast<std::size_t>(k)] % 12 != answerkeys[static_cast<std::size_t>(k)])
            return false;
    return true;
}
